/*
 * Parses a text into one shared, immutable tree and hands out `Json` handles that point into it. A
 * handle taken from an object or array shares ownership of the whole document, so it outlives the
 * handle it came from. The templates in the header end in the conversions at the bottom of this
 * file. A value that does not fit fails in `Require`, and its `JsonError` gains one key of its
 * path at each `Field` it passes on the way out.
 */
#include "engine/assets/Json.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace solvarin {
namespace {

using Value = nlohmann::ordered_json;

/// Deeper nesting is refused, because copying and printing a value recurse.
constexpr int MaxDepth = 64;

// An empty pointer reads as null, so a default `Json` and an absent member need no node.
const Value& ValueOf(const std::shared_ptr<const void>& node) {
    static const Value null;
    return node ? *static_cast<const Value*>(node.get()) : null;
}

/// Numbers that were written in quotes count as numbers.
template <class T>
bool ParseQuoted(const Value& value, T& number) {
    if (!value.is_string()) {
        return false;
    }
    const auto& text = value.get_ref<const std::string&>();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text: "12" gives 12, while "12px", " 12" and "" are
    // refused.
    return error == std::errc() && end == text.data() + text.size();
}

// Runs during parsing, so a deep text is stopped before its tree is complete. `JsonError` is no
// exception of the library and passes through `Parse` unchanged.
bool LimitDepth(int depth, Value::parse_event_t, Value&) {
    if (depth > MaxDepth) {
        throw JsonError("nested too deeply");
    }
    return true;
}

} // namespace

Json Json::Parse(std::string_view text) {
    try {
        return Json(std::make_shared<const Value>(Value::parse(text, LimitDepth)));
    } catch (const Value::exception& error) {
        throw JsonError(error.what());
    }
}

bool Json::IsNull() const {
    return ValueOf(_node).is_null();
}

bool Json::IsObject() const {
    return ValueOf(_node).is_object();
}

bool Json::IsArray() const {
    return ValueOf(_node).is_array();
}

Json Json::operator[](std::string_view key) const {
    Require(IsObject(), "an object");
    for (const auto& [name, member] : ValueOf(_node).get_ref<const Value::object_t&>()) {
        if (name == key) {
            // The pointer addresses the member but shares the document's reference count.
            return Json({_node, &member});
        }
    }
    return {};
}

std::vector<Json> Json::Elements() const {
    Require(IsArray(), "an array");
    std::vector<Json> elements;
    for (const Value& element : ValueOf(_node)) {
        elements.push_back(Json({_node, &element}));
    }
    return elements;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    Require(IsObject(), "an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& [name, member] : ValueOf(_node).get_ref<const Value::object_t&>()) {
        members.emplace_back(name, Json({_node, &member}));
    }
    return members;
}

std::string Json::Dump() const {
    // Bytes that are not UTF-8 are replaced; the library's default is to throw.
    return ValueOf(_node).dump(-1, ' ', false, Value::error_handler_t::replace);
}

Json Json::FromText(std::string_view text) {
    // Wraps the text without parsing it, so that a map's key "12" can be read as the integer 12.
    return Json(std::make_shared<const Value>(text));
}

std::string_view Json::TakeKey(std::string_view& keys) {
    // From "id, name" this takes "id" and leaves ", name", whose separators the next call skips. A
    // key must be left.
    keys.remove_prefix(keys.find_first_not_of(", "));
    const std::string_view key = keys.substr(0, keys.find_first_of(", "));
    keys.remove_prefix(key.size());
    return key;
}

void Json::ThrowWithin(std::string_view key, const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", key, error.what()));
}

void Json::Require(bool fits, std::string_view expected) const {
    if (!fits) {
        throw JsonError(fmt::format("expected {}, found {}", expected, ValueOf(_node).type_name()));
    }
}

bool Json::Boolean() const {
    const Value& value = ValueOf(_node);
    // Anything else must be a whole number, plain or quoted: 2 is true, "0" is false, and "true"
    // in quotes throws.
    return value.is_boolean() ? value.get<bool>() : Integer() != 0;
}

std::int64_t Json::Integer() const {
    constexpr double Limit = 0x1p63;
    const Value& value = ValueOf(_node);
    if (value.is_number_unsigned()) {
        Require(std::in_range<std::int64_t>(value.get<std::uint64_t>()), "a smaller number");
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        // The largest int64 has no exact double, so the bound is 2^63 itself, excluded. 3.0 passes
        // as 3; 3.5 is refused.
        Require(std::abs(number) < Limit && std::trunc(number) == number, "a whole number");
    } else if (!value.is_number()) {
        std::int64_t number = 0;
        Require(ParseQuoted(value, number), "a whole number");
        return number;
    }
    return value.get<std::int64_t>();
}

double Json::Number() const {
    const Value& value = ValueOf(_node);
    double number = 0;
    if (value.is_number()) {
        number = value.get<double>();
    } else {
        Require(ParseQuoted(value, number), "a number");
    }
    // Keeps the cast to `float` in `Read` within range. It also refuses the quoted "inf" and "nan"
    // that `from_chars` accepts.
    Require(std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number");
    return number;
}

std::string Json::Text() const {
    const Value& value = ValueOf(_node);
    Require(value.is_primitive(), "a text");
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace solvarin
