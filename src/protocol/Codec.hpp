#pragma once

#include "protocol/RecordsFwd.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Records to Protocol Buffers bytes and back. Pure functions, safe on any thread.
namespace solvarin::Codec {

std::string Encode(const Schema& schema, const void* record);

/// Fills a fresh record. False when the bytes are cut short, give a declared tag the wrong wire type, or hold
/// absurdly many elements.
bool Decode(const Schema& schema, std::string_view bytes, void* record);

struct Decoded {
    bool isWhole = false;
    /// What the record holds in memory, near enough: itself, the blocks of its lists and maps, and the letters of its
    /// strings, at every depth. Of a record that is not whole, as far as it came.
    std::size_t bytes = 0;
};

/// Decodes as `Decode` does, and gives up once the record would hold more than `mostBytes`: two bytes on the wire can
/// make an element of hundreds.
Decoded DecodeAtMost(const Schema& schema, std::string_view bytes, void* record, std::size_t mostBytes);

/// The members that are not at their defaults, as text: `{Key: 3, Value: "abc"}`.
std::string ToText(const Schema& schema, const void* record);

/// A number as field 1, written even when it is 0.
std::string EncodeBareInt(int32_t value);

template <WireRecord Record>
std::string Encode(const Record& record) {
    return Encode(SchemaOf(&record), &record);
}

template <WireRecord Record>
std::optional<Record> Decode(std::string_view bytes) {
    Record record;
    if (!Decode(SchemaOf(&record), bytes, &record)) {
        return std::nullopt;
    }
    return record;
}

template <WireRecord Record>
std::string ToText(const Record& record) {
    return ToText(SchemaOf(&record), &record);
}

} // namespace solvarin::Codec
