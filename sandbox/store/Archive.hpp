#pragma once

#include "protocol/RecordsFwd.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace solvarin::sandbox {

/// Saves state as JSON or loads it, through one function for both directions:
///
///     void Persist(Archive& archive) {
///         archive("name", name);
///         archive("members", members);
///     }
///
/// It takes numbers, enums, strings, wire records, anything with `Persist`, and optionals, vectors and maps of those.
/// A key that the file lacks leaves its value as it was.
class Archive {
public:
    using Visit = std::function<void(Archive&)>;

    static std::string Save(const Visit& visit);
    /// Throws if the text is no JSON or a value does not fit.
    static void Load(std::string_view text, const Visit& visit);

    bool IsLoading() const { return _loading; }

    template <class T>
    void operator()(std::string_view key, T& value) {
        if (auto member = Member(key)) {
            member->Transfer(value);
        }
    }

    template <class T>
    void Transfer(T& value) {
        if constexpr (WireRecord<T>) {
            if (_loading) {
                value = {};
            }
            TransferValue(SchemaOf(&value), &value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            value = static_cast<T>(Integer(static_cast<int64_t>(value)));
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(Real(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            Text(value);
        } else if constexpr (requires { value.Persist(*this); }) {
            value.Persist(*this);
        } else if constexpr (requires { value.has_value(); }) {
            if (_loading || value) {
                Transfer(value ? *value : value.emplace());
            }
        } else if constexpr (requires { typename T::mapped_type; }) {
            TransferMap(value);
        } else {
            value.resize(Count(value.size()));
            for (std::size_t i = 0; i < value.size(); ++i) {
                Element(i).Transfer(value[i]);
            }
        }
    }

    /// An object whose members are kept as JSON texts, for readers that come later.
    void TransferRaw(std::map<std::string, std::string>& members);

private:
    Archive(void* node, bool loading) : _node(node), _loading(loading) {}

    template <class Map>
    void TransferMap(Map& map) {
        auto saved = map.begin();
        if (_loading) {
            map.clear();
        }
        for (std::size_t i = 0, count = Count(map.size()); i < count; ++i) {
            auto key = _loading ? typename Map::key_type{} : (saved++)->first;
            Element(i).Element(0).Transfer(key);
            Element(i).Element(1).Transfer(map[key]);
        }
    }

    std::optional<Archive> Member(std::string_view key);
    Archive Element(std::size_t index);
    /// Each returns what is in the file: the argument when saving.
    std::size_t Count(std::size_t count);
    int64_t Integer(int64_t value);
    double Real(double value);
    void Text(std::string& value);
    void TransferValue(const Schema& type, void* value);

    void* _node; ///< a value of the JSON document
    bool _loading;
};

/// Holds one object of each type that is asked for, so that a request family keeps its state in its own file.
/// A type names itself with `static constexpr std::string_view Name`; if it has `Persist`, it is saved.
class StateBag {
public:
    template <class T>
    T& Get() {
        if (const auto found = _slots.find(T::Name); found != _slots.end()) {
            return *static_cast<T*>(found->second.object.get());
        }
        const auto object = std::make_shared<T>();
        Archive::Visit persist;
        if constexpr (requires(Archive& archive) { object->Persist(archive); }) {
            persist = [state = object.get()](Archive& archive) { state->Persist(archive); };
        }
        Adopt(T::Name, {object, persist});
        return *object;
    }

    void Persist(Archive& archive);

private:
    struct Slot {
        std::shared_ptr<void> object;
        Archive::Visit persist;
    };

    void Adopt(std::string_view name, const Slot& slot);

    std::map<std::string_view, Slot> _slots;
    std::map<std::string, std::string> _saved;
};

} // namespace solvarin::sandbox
