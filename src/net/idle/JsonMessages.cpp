/*
 * Builds and reads JSON messages and lists on top of the Json parser. The writers compose JSON
 * text and parse it back, and the getters look values up through GetObject, which throws JsonError
 * for a missing one. The text constructors of ArrayObject and Message catch that error, log it and
 * keep the defaults.
 */
#include "net/idle/JsonMessages.hpp"

#include "engine/base/Log.hpp"
#include "net/idle/MessageCodes.hpp"

namespace solvarin::legacy {
namespace {

template <class Map>
Json Require(const Map& values, const typename Map::key_type& key) {
    const auto found = values.find(key);
    if (found == values.end()) {
        throw JsonError(fmt::format("no value for {}", key));
    }
    return found->second;
}

} // namespace

std::string TextOf(const Json& value) {
    std::string text = value.Dump();
    // Only a dumped string starts with a quote, so the number 5 stays the text 5.
    return text.starts_with('"') ? value.As<std::string>() : text;
}

Json ToJson(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        // These characters would break the literal. Without the unsigned cast, UTF-8 bytes from
        // 0x80 up could be negative and be escaped too.
        if (letter == '"' || letter == '\\' || static_cast<unsigned char>(letter) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            quoted += letter;
        }
    }
    return Json::Parse(quoted + '"');
}

Json ToJson(const ArrayObject& list) {
    std::vector<std::string> members;
    for (const auto& [position, value] : list.data) {
        members.push_back(fmt::format(R"("{}":{})", position, value.Dump()));
    }
    // Doubled braces are literal ones in fmt. The result has the shape that ArrayObject's text
    // constructor reads.
    return Json::Parse(fmt::format(R"({{"{}":{{{}}}}})", Key::DATA, fmt::join(members, ",")));
}

ArrayObject::ArrayObject(std::string_view json) {
    try {
        data = Json::Parse(json)[Key::DATA].As<decltype(data)>();
    } catch (const JsonError& error) {
        Log::Warning("Not a list: {}", error.what());
    }
}

Json ArrayObject::GetObject() const {
    // The cursor advances even when the lookup throws.
    return Require(data, i++);
}

Json JsonObjectCustom::GetObject(std::string_view key) const {
    Json value = _jo[key];
    if (value.IsNull()) {
        throw JsonError(fmt::format("no value for {}", key));
    }
    return value;
}

Message::Message(std::string_view json) {
    try {
        const JsonObjectCustom message = JsonObjectCustom::From(json);
        const int32_t parsedCode = message.GetInt(Key::CODE);
        const Json values = message.GetObject(Key::DATA);
        data = values.As<Data>();
        // Assigned only after the values have converted, so unfit data leaves code at -1.
        code = parsedCode;
        _parsedData = values;
    } catch (const JsonError& error) {
        Log::Warning("Not a message: {}", error.what());
    }
}

Json Message::GetObject(std::string_view key) const {
    return Require(data, std::string(key));
}

} // namespace solvarin::legacy
