#include "protocol/Schema.hpp"

#include "protocol/Records.hpp"

#include <array>
#include <type_traits>
#include <utility>

namespace solvarin {
namespace {

using Kind = Schema::Kind;

constexpr int HighestTag = 40;

template <class T>
struct Described;

template <Kind kind, class T>
struct DescribedScalar {
    static constexpr Schema schema{.kind = kind, .bytes = sizeof(T)};
};

// clang-format off
template <> struct Described<int32_t> : DescribedScalar<Kind::Int32, int32_t> {};
template <> struct Described<int64_t> : DescribedScalar<Kind::Int64, int64_t> {};
template <> struct Described<bool> : DescribedScalar<Kind::Bool, bool> {};
template <> struct Described<float> : DescribedScalar<Kind::Float, float> {};
template <> struct Described<std::string> : DescribedScalar<Kind::String, std::string> {};
// clang-format on

template <class T>
struct Described<std::optional<T>> {
    using Optional = std::optional<T>;

    static constexpr Schema schema{
        .kind = Kind::Optional,
        .bytes = sizeof(Optional),
        .element = &Described<T>::schema,
        .size = [](const void* self) -> std::size_t { return static_cast<const Optional*>(self)->has_value(); },
        .at = [](const void* self, std::size_t) -> const void* { return &**static_cast<const Optional*>(self); },
        .add = [](void* self, int64_t) -> void* {
            auto& optional = *static_cast<Optional*>(self);
            return optional ? &*optional : &optional.emplace();
        }};
};

template <class T>
struct Described<std::vector<T>> {
    using List = std::vector<T>;

    static constexpr Schema schema{
        .kind = Kind::List,
        .bytes = sizeof(List),
        .element = &Described<T>::schema,
        .size = [](const void* self) { return static_cast<const List*>(self)->size(); },
        .at = [](const void* self, std::size_t i) -> const void* { return &(*static_cast<const List*>(self))[i]; },
        .add = [](void* self, int64_t) -> void* { return &static_cast<List*>(self)->emplace_back(); }};
};

template <class Key, class Value>
struct Described<OrderedMap<Key, Value>> {
    using Map = OrderedMap<Key, Value>;

    static const auto& Entry(const void* self, std::size_t i) { return static_cast<const Map*>(self)->begin()[i]; }

    static constexpr Schema schema{
        .kind = Kind::Map,
        .bytes = sizeof(Map),
        .element = &Described<Value>::schema,
        .size = [](const void* self) { return static_cast<const Map*>(self)->size(); },
        .at = [](const void* self, std::size_t i) -> const void* { return &Entry(self, i).second; },
        .add = [](void* self, int64_t key) -> void* { return &(*static_cast<Map*>(self))[static_cast<Key>(key)]; },
        .key = &Described<Key>::schema,
        .keyAt = [](const void* self, std::size_t i) -> int64_t { return Entry(self, i).first; }};
};

template <class Record>
struct FieldDescriber {
    template <auto member>
    constexpr FieldSchema operator()(uint32_t tag, std::string_view name) const {
        using Member = std::remove_cvref_t<decltype(std::declval<Record>().*member)>;
        return {tag, name, &Described<Member>::schema,
                [](void* record) -> void* { return &(static_cast<Record*>(record)->*member); }};
    }
};

template <class Record, int tag>
concept HasTag = requires { Record::template Describe<Record>(FieldTag<tag>{}, FieldDescriber<Record>{}); };

template <class Record, int... tags>
constexpr auto CollectFields(std::integer_sequence<int, tags...>) {
    std::array<FieldSchema, (HasTag<Record, tags> + ...)> fields{};
    auto next = fields.begin();
    const auto collect = [&]<int tag>(FieldTag<tag> selector) {
        if constexpr (HasTag<Record, tag>) {
            *next++ = Record::template Describe<Record>(selector, FieldDescriber<Record>{});
        }
    };
    (collect(FieldTag<tags>{}), ...);
    return fields;
}

template <class Record>
constexpr std::string_view RecordName;

#define SOLVARIN_NAME_RECORD(Name, ...) \
    template <>                         \
    constexpr std::string_view RecordName<Name> = #Name;
SOLVARIN_RECORDS(SOLVARIN_NAME_RECORD)

template <class Record>
struct Described {
    static constexpr auto fields = CollectFields<Record>(std::make_integer_sequence<int, HighestTag + 1>{});

    static std::shared_ptr<void> Create() {
        // One deleter type for all records keeps the shared pointer's machinery to a single instantiation.
        return {static_cast<void*>(new Record), +[](void* record) { delete static_cast<Record*>(record); }};
    }

    static constexpr Schema schema{
        .kind = Kind::Record, .bytes = sizeof(Record), .name = RecordName<Record>, .fields = fields, .create = Create};
};

} // namespace

#define SOLVARIN_DEFINE_SCHEMA(Name, ...) \
    const Schema& SchemaOf(const Name*) { \
        return Described<Name>::schema;   \
    }
SOLVARIN_RECORDS(SOLVARIN_DEFINE_SCHEMA)

const Schema& SchemaOf(const NoRecord*) {
    static constexpr Schema Empty{.kind = Kind::Record, .name = "NoRecord"};
    return Empty;
}

std::span<const Schema* const> AllRecords() {
#define SOLVARIN_LIST_SCHEMA(Name, ...) &Described<Name>::schema,
    static constexpr const Schema* Records[] = {SOLVARIN_RECORDS(SOLVARIN_LIST_SCHEMA)};
    return Records;
}

} // namespace solvarin
