#pragma once

#include "engine/assets/Json.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The older message model, in JSON. The game does not use it.
namespace solvarin::legacy {

class ArrayObject;
class JsonObjectCustom;

/// A string's content, or any other value as JSON text.
std::string TextOf(const Json& value);

Json ToJson(std::string_view text);
Json ToJson(const ArrayObject& list);
inline Json ToJson(const Json& value) {
    return value;
}

template <class Number>
    requires std::is_arithmetic_v<Number>
Json ToJson(Number number) {
    return Json::Parse(fmt::to_string(number));
}

template <class T>
Json ToJson(const std::vector<T>& list) {
    std::vector<std::string> elements;
    for (const T& element : list) {
        elements.push_back(ToJson(element).Dump());
    }
    return Json::Parse(fmt::format("[{}]", fmt::join(elements, ",")));
}

/// The typed getters of the three containers below. `Where` is what names a value: a key, or nothing for a cursor.
/// A value may also be given as a string that holds its JSON text. A missing or unfit value throws `JsonError`.
template <class... Where>
class JsonGetters {
public:
    virtual ~JsonGetters() = default;

    virtual Json GetObject(Where... where) const = 0;

    template <class T>
    T GetClass(Where... where) const {
        return Json::Parse(GetString(where...)).template As<T>();
    }
    template <class T>
    std::vector<T> GetClassArray(Where... where) const {
        return GetClass<std::vector<T>>(where...);
    }
    template <class T>
    std::vector<std::vector<T>> GetClassArrayJagged(Where... where) const {
        return GetClassArray<std::vector<T>>(where...);
    }
    /// Like `GetClassArrayJagged`, but every row must have the same length.
    template <class T>
    std::vector<std::vector<T>> GetClassArrayMatrix(Where... where) const {
        auto rows = GetClassArrayJagged<T>(where...);
        for (const auto& row : rows) {
            if (row.size() != rows.front().size()) {
                throw JsonError("rows of different lengths");
            }
        }
        return rows;
    }

    std::string GetString(Where... where) const { return TextOf(GetObject(where...)); }
    int32_t GetInt(Where... where) const { return GetClass<int32_t>(where...); }
    int64_t GetLong(Where... where) const { return GetClass<int64_t>(where...); }
    float GetFloat(Where... where) const { return GetClass<float>(where...); }
    double GetDouble(Where... where) const { return GetClass<double>(where...); }
    bool GetBool(Where... where) const {
        const std::string text = GetString(where...);
        return text == "true" || (text != "false" && Json::Parse(text).As<double>() != 0);
    }

    auto GetIntArray(Where... where) const { return GetClassArray<int32_t>(where...); }
    auto GetLongArray(Where... where) const { return GetClassArray<int64_t>(where...); }
    auto GetFloatArray(Where... where) const { return GetClassArray<float>(where...); }
    auto GetDoubleArray(Where... where) const { return GetClassArray<double>(where...); }
    auto GetStringArray(Where... where) const { return GetClassArray<std::string>(where...); }
    auto GetBoolArray(Where... where) const { return GetClassArray<bool>(where...); }
    auto GetObjectArray(Where... where) const { return GetClassArray<Json>(where...); }
    auto GetJsonArray(Where... where) const { return ToJson(GetObjectArray(where...)); }

    ArrayObject GetArrayObject(Where... where) const;
    JsonObjectCustom GetJsonObjectCustom(Where... where) const;
};

/// A list of mixed values. Writing and reading share one cursor, so a list is read back through its text.
class ArrayObject : public JsonGetters<> {
public:
    ArrayObject() = default;
    /// From `{"data": {"0": ..., "1": ...}}`; any other text gives an empty list.
    explicit ArrayObject(std::string_view json);

    template <class T>
    void Add(const T& value) {
        data[i++] = ToJson(value);
    }
    Json GetObject() const override;
    bool ConstainsKey(int32_t position) const { return data.contains(position); }

    mutable int32_t i = 0;
    std::map<int32_t, Json> data;
};

/// A JSON object that is read by key.
class JsonObjectCustom : public JsonGetters<std::string_view> {
public:
    explicit JsonObjectCustom(Json object) : _jo(std::move(object)) {}
    static JsonObjectCustom From(std::string_view json) { return JsonObjectCustom(Json::Parse(json)); }

    Json GetObject(std::string_view key) const override;

private:
    Json _jo;
};

/// A command with named values.
class Message : public JsonGetters<std::string_view> {
public:
    using Data = std::map<std::string, Json>;

    explicit Message(int32_t messageCode, int32_t messageType = -1, Data values = {})
        : code(messageCode), type(messageType), data(std::move(values)) {}
    /// From `{"code": ..., "data": {...}}`; any other text leaves the defaults.
    explicit Message(std::string_view json);

    void SetCode(int32_t value) { code = value; }
    void SetType(int32_t value) { type = value; }

    /// Throws `JsonError` if the key is taken.
    template <class T>
    void Put(const std::string& key, const T& value) {
        if (!data.emplace(key, ToJson(value)).second) {
            throw JsonError("the key is taken: " + key);
        }
    }

    bool ConstainsKey(std::string_view key) const { return data.contains(std::string(key)); }
    Json GetObject(std::string_view key) const override;
    /// A value as it stood in the parsed text.
    Json GetJsonToken(std::string_view key) const { return JsonObjectCustom(_parsedData).GetObject(key); }

    using JsonGetters::GetClass;
    /// All values of the parsed text as one record.
    template <class T>
    T GetClass() const {
        return _parsedData.As<T>();
    }

    int32_t code = -1;
    int32_t type = -1;
    Data data;

private:
    Json _parsedData;
};

template <class... Where>
ArrayObject JsonGetters<Where...>::GetArrayObject(Where... where) const {
    return ArrayObject(GetString(where...));
}

template <class... Where>
JsonObjectCustom JsonGetters<Where...>::GetJsonObjectCustom(Where... where) const {
    return JsonObjectCustom::From(GetString(where...));
}

} // namespace solvarin::legacy
