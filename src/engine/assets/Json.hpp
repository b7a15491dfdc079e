#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Inside a record, lists the fields that are read from JSON; their names are the keys.
///
///     struct EnemyInfo {
///         int id = 0;
///         std::string name;
///         JSON_FIELDS(id, name)
///     };
///
/// A record whose keys differ from its names writes `void ReadJson(const Json& json)` itself, with `json.Field`.
#define JSON_FIELDS(...)                            \
    void ReadJson(const ::solvarin::Json& json) {   \
        json.ReadFields(#__VA_ARGS__, __VA_ARGS__); \
    }

/// The same list as a statement, for a `ReadJson` that is defined out of line.
#define JSON_READ(json, ...) (json).ReadFields(#__VA_ARGS__, __VA_ARGS__)

namespace solvarin {

/// Text that is not JSON, or a value that does not fit its field.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read-only JSON value; cheap to copy. It reads into numbers, enums, bools, strings, vectors, optionals, maps and
/// records. Unknown keys are ignored, and an absent or null value leaves its field as it was.
class Json {
public:
    /// Null.
    Json() = default;

    /// Throws `JsonError`.
    static Json Parse(std::string_view text);

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;

    /// The member of an object; null when it is absent. Throws if this is no object.
    Json operator[](std::string_view key) const;
    /// Throws if this is no array.
    std::vector<Json> Elements() const;
    /// In the order written. Throws if this is no object.
    std::vector<std::pair<std::string, Json>> Members() const;
    /// This value as JSON text.
    std::string Dump() const;

    /// Throws `JsonError` if the value does not fit `T`.
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    template <class T>
    void Field(std::string_view key, T& field) const {
        try {
            (*this)[key].Read(field);
        } catch (const JsonError& error) {
            ThrowWithin(key, error);
        }
    }

    /// `keys` holds one name for each field, separated by commas.
    template <class... Fields>
    void ReadFields(std::string_view keys, Fields&... fields) const {
        (Field(TakeKey(keys), fields), ...);
    }

    template <class T>
    void Read(T& value) const {
        if (IsNull()) {
            return;
        }
        if constexpr (std::is_same_v<T, Json>) {
            value = *this;
        } else if constexpr (std::is_same_v<T, bool>) {
            value = Boolean();
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(As<std::underlying_type_t<T>>());
        } else if constexpr (std::is_integral_v<T>) {
            const std::int64_t number = Integer();
            Require(std::in_range<T>(number), "a smaller number");
            value = static_cast<T>(number);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(Number());
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = Text();
        } else if constexpr (requires { value.ReadJson(*this); }) {
            value.ReadJson(*this);
        } else if constexpr (requires { typename T::mapped_type; }) {
            for (const auto& [key, member] : Members()) {
                member.Read(value[FromText(key).template As<typename T::key_type>()]);
            }
        } else if constexpr (requires { value.has_value(); }) {
            value = As<typename T::value_type>();
        } else {
            value.clear();
            const std::vector<Json> elements = Elements();
            // Catalogues are read once and kept: with no room to spare.
            if constexpr (requires { value.reserve(elements.size()); }) {
                value.reserve(elements.size());
            }
            for (const Json& element : elements) {
                value.push_back(element.As<typename T::value_type>());
            }
        }
    }

private:
    explicit Json(std::shared_ptr<const void> node) : _node(std::move(node)) {}

    static Json FromText(std::string_view text);
    static std::string_view TakeKey(std::string_view& keys);
    [[noreturn]] static void ThrowWithin(std::string_view key, const JsonError& error);

    void Require(bool fits, std::string_view expected) const;
    bool Boolean() const;
    std::int64_t Integer() const;
    double Number() const;
    std::string Text() const;

    /// Points at the value and keeps its whole document alive.
    std::shared_ptr<const void> _node;
};

/// Reads an untrusted text, such as a web reply; none when it is not a `T`.
template <class T>
std::optional<T> TryParseJson(std::string_view text) {
    try {
        const Json json = Json::Parse(text);
        return json.IsNull() ? std::nullopt : std::optional<T>(json.As<T>());
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace solvarin
