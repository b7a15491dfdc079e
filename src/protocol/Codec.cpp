/*
 * Converts records to and from the protobuf wire format, guided by a Schema at run time. Encode
 * walks a record's fields and hands each value that is not a default to Write, which recurses
 * through lists, maps and nested records. Decoder mirrors this with Read and counts what the
 * record comes to hold. ToText follows the same walk to print a record. Values travel as void
 * pointers, so a schema must be passed with the object it describes; nothing checks that they
 * match.
 */
#include "protocol/Codec.hpp"

#include "protocol/Schema.hpp"

#include <fmt/format.h>
#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include <algorithm>
#include <limits>
#include <vector>

namespace solvarin::Codec {
namespace {

using Kind = Schema::Kind;
using WireType = protozero::pbf_wire_type;

// Protobuf sends a map as repeated small messages, with the key as field 1 and the value as field
// 2.
constexpr uint32_t MapKeyTag = 1;
constexpr uint32_t MapValueTag = 2;

// Two bytes on the wire can make an element of hundreds in memory, and a map's look-up is linear.
constexpr std::size_t MaxElementsPerBody = 200'000;
constexpr std::size_t MaxMapEntries = 8192;

template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

bool IsInteger(const Schema& type) {
    return type.kind == Kind::Int32 || type.kind == Kind::Int64;
}

// Widens with the sign, so an int32 of -1 goes out as the int64 -1, which is also how protobuf
// writes it.
int64_t IntegerOf(const Schema& type, const void* value) {
    return type.kind == Kind::Int32 ? As<int32_t>(value) : As<int64_t>(value);
}

// A number too large for an int32 keeps its low 32 bits: 4294967301 is stored as 5.
void SetInteger(const Schema& type, void* value, int64_t number) {
    if (type.kind == Kind::Int32) {
        *static_cast<int32_t*>(value) = static_cast<int32_t>(number);
    } else {
        *static_cast<int64_t*>(value) = number;
    }
}

// Decides what Encode leaves out. A record never counts as default, so a nested one is sent even
// when it has nothing in it.
bool IsDefault(const Schema& type, const void* value) {
    switch (type.kind) {
        case Kind::Int32:
        case Kind::Int64:
            return IntegerOf(type, value) == 0;
        case Kind::Bool:
            return !As<bool>(value);
        case Kind::Float:
            return As<float>(value) == 0;
        case Kind::String:
            return As<std::string>(value).empty();
        case Kind::Record:
            return false;
        default:
            return type.size(value) == 0;
    }
}

void Write(protozero::pbf_writer& out, uint32_t tag, const Schema& type, const void* value);

void WriteElements(protozero::pbf_writer& out, uint32_t tag, const Schema& type, const void* container) {
    const Schema& element = *type.element;
    const std::size_t count = type.size(container);
    if (IsInteger(element)) {
        // Integers share one length-delimited field, which `packed` closes when it goes out of
        // scope on return.
        protozero::packed_field_int64 packed(out, tag);
        for (std::size_t i = 0; i < count; ++i) {
            packed.add_element(IntegerOf(element, type.at(container, i)));
        }
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Elements bypass the default test, since dropping an empty string from a list would shift
        // the ones after it.
        Write(out, tag, element, type.at(container, i));
    }
}

void WriteEntries(protozero::pbf_writer& out, uint32_t tag, const Schema& type, const void* map) {
    for (std::size_t i = 0; i < type.size(map); ++i) {
        // The entry's length is filled in when `entry` is destroyed at the end of each round,
        // which must happen before `out` is written to again.
        protozero::pbf_writer entry(out, tag);
        entry.add_int64(MapKeyTag, type.keyAt(map, i));
        Write(entry, MapValueTag, *type.element, type.at(map, i));
    }
}

void Write(protozero::pbf_writer& out, uint32_t tag, const Schema& type, const void* value) {
    switch (type.kind) {
        case Kind::Int32:
        case Kind::Int64:
            return out.add_int64(tag, IntegerOf(type, value));
        case Kind::Bool:
            return out.add_bool(tag, As<bool>(value));
        case Kind::Float:
            return out.add_float(tag, As<float>(value));
        case Kind::String:
            return out.add_string(tag, As<std::string>(value));
        case Kind::Record:
            // Not a nested writer: that would leave out a record that is present but empty.
            return out.add_message(tag, Encode(type, value));
        case Kind::Optional:
        case Kind::List:
            return WriteElements(out, tag, type, value);
        case Kind::Map:
            return WriteEntries(out, tag, type, value);
    }
}

/// Reads one body. Throws `protozero::exception` at the first thing that is wrong with it, or once what the record
/// holds would pass its limit.
class Decoder {
public:
    explicit Decoder(std::size_t mostBytes) : _mostBytes(mostBytes) {}

    std::size_t Bytes() const { return _bytes; }

    void ReadBody(std::string_view bytes, const Schema& type, void* record) {
        // The outermost record counts too, so a limit smaller than the record itself fails before
        // any field is read.
        Hold(type.bytes);
        ReadRecord(protozero::pbf_reader(bytes.data(), bytes.size()), type, record);
    }

private:
    // Fields may come in any order, and unknown tags are skipped. Members that the body does not
    // mention keep their values, and a nested record sent twice is read into the same object.
    void ReadRecord(protozero::pbf_reader in, const Schema& type, void* record) {
        while (in.next()) {
            const auto field = std::ranges::find(type.fields, in.tag(), &FieldSchema::tag);
            if (field == type.fields.end()) {
                in.skip();
            } else {
                Read(in, *field->type, field->In(record));
            }
        }
    }

    static void Require(bool condition) {
        if (!condition) {
            throw protozero::exception();
        }
    }

    static int64_t ReadVarint(protozero::pbf_reader& in) {
        // Checked here so that a field of the wrong type ends in an exception, because protozero
        // itself merely asserts the wire type.
        Require(in.wire_type() == WireType::varint);
        return in.get_int64();
    }

    static protozero::data_view ReadBytes(protozero::pbf_reader& in) {
        Require(in.wire_type() == WireType::length_delimited);
        return in.get_view();
    }

    void Hold(std::size_t bytes) {
        // Adds before it checks, so after a failure the count may pass the limit: 90 held plus 20
        // under a limit of 100 leaves 110. Nothing is given back when a value is overwritten.
        _bytes += bytes;
        Require(_bytes <= _mostBytes);
    }

    void* Add(const Schema& type, void* container, int64_t key = 0) {
        // One count for the whole body, nested lists included: element 200,000 passes and the next
        // one throws before it is added.
        Require(++_elements <= MaxElementsPerBody);
        // An optional's value lies inside its record; a list's elements and a map's entries are a block of their own.
        if (type.kind != Kind::Optional) {
            Hold(type.element->bytes + (type.key ? type.key->bytes : 0));
        }
        return type.add(container, key);
    }

    void Read(protozero::pbf_reader& in, const Schema& type, void* value) {
        switch (type.kind) {
            case Kind::Int32:
            case Kind::Int64:
                return SetInteger(type, value, ReadVarint(in));
            case Kind::Bool:
                *static_cast<bool*>(value) = ReadVarint(in) != 0;
                return;
            case Kind::Float:
                Require(in.wire_type() == WireType::fixed32);
                *static_cast<float*>(value) = in.get_float();
                return;
            case Kind::String: {
                const protozero::data_view text = ReadBytes(in);
                // Counted before the copy, so a text over the limit is refused without allocating
                // room for it.
                Hold(text.size());
                *static_cast<std::string*>(value) = text.to_string();
                return;
            }
            case Kind::Record:
                return ReadRecord(protozero::pbf_reader(ReadBytes(in)), type, value);
            case Kind::Optional:
            case Kind::List:
                return ReadElements(in, type, value);
            case Kind::Map:
                return ReadEntry(protozero::pbf_reader(ReadBytes(in)), type, value);
        }
    }

    void ReadElements(protozero::pbf_reader& in, const Schema& type, void* container) {
        const Schema& element = *type.element;
        // Accepts integers both packed and one per field; a lone varint takes the other branch and
        // adds one element.
        if (IsInteger(element) && in.wire_type() == WireType::length_delimited) {
            for (const int64_t number : in.get_packed_int64()) {
                SetInteger(element, Add(type, container), number);
            }
        } else {
            Read(in, element, Add(type, container));
        }
    }

    void ReadEntry(protozero::pbf_reader entry, const Schema& type, void* map) {
        // The key may follow the value, so it gets a pass of its own.
        int64_t key = 0;
        // Works on a copy of the reader, which leaves `entry` at its start for the value. The last
        // key wins, and a missing key counts as 0.
        for (protozero::pbf_reader keys = entry; keys.next(MapKeyTag);) {
            key = ReadVarint(keys);
        }
        void* value = Add(type, map, key);
        // Checks the map's size after the addition, so it holds 8193 entries at the moment of the
        // throw.
        Require(type.size(map) <= MaxMapEntries);
        while (entry.next(MapValueTag)) {
            Read(entry, *type.element, value);
        }
    }

    const std::size_t _mostBytes;
    std::size_t _elements = 0;
    std::size_t _bytes = 0;
};

std::string ValueToText(const Schema& type, const void* value) {
    switch (type.kind) {
        case Kind::Int32:
        case Kind::Int64:
            return fmt::to_string(IntegerOf(type, value));
        case Kind::Bool:
            return fmt::to_string(As<bool>(value));
        case Kind::Float:
            return fmt::to_string(As<float>(value));
        case Kind::String:
            // The debug format puts the text in quotes and escapes control characters, so one
            // value stays on one line.
            return fmt::format("{:?}", As<std::string>(value));
        case Kind::Record:
            return ToText(type, value);
        case Kind::Optional:
            return ToText(*type.element, type.at(value, 0));
        default:
            break;
    }
    std::vector<std::string> elements;
    for (std::size_t i = 0; i < type.size(value); ++i) {
        const std::string element = ValueToText(*type.element, type.at(value, i));
        // A map with 1 to 5 and 2 to 7 prints as "[1: 5, 2: 7]", a list of the same values as "[5,
        // 7]".
        elements.push_back(type.kind == Kind::Map ? fmt::format("{}: {}", type.keyAt(value, i), element) : element);
    }
    return fmt::format("[{}]", fmt::join(elements, ", "));
}

} // namespace

std::string Encode(const Schema& schema, const void* record) {
    std::string bytes;
    protozero::pbf_writer out(bytes);
    for (const FieldSchema& field : schema.fields) {
        // A record whose fields are all at their defaults becomes an empty string.
        if (!IsDefault(*field.type, field.In(record))) {
            Write(out, field.tag, *field.type, field.In(record));
        }
    }
    return bytes;
}

bool Decode(const Schema& schema, std::string_view bytes, void* record) {
    // Lifts the byte limit alone; the caps on elements and map entries still apply.
    return DecodeAtMost(schema, bytes, record, std::numeric_limits<std::size_t>::max()).isWhole;
}

Decoded DecodeAtMost(const Schema& schema, std::string_view bytes, void* record, std::size_t mostBytes) {
    Decoder decoder(mostBytes);
    try {
        decoder.ReadBody(bytes, schema, record);
        return {.isWhole = true, .bytes = decoder.Bytes()};
    } catch (const protozero::exception&) {
        // The record keeps what was read before the error, so the caller must not take it for a
        // whole one.
        return {.isWhole = false, .bytes = decoder.Bytes()};
    }
}

std::string ToText(const Schema& schema, const void* record) {
    std::vector<std::string> members;
    for (const FieldSchema& field : schema.fields) {
        if (!IsDefault(*field.type, field.In(record))) {
            members.push_back(fmt::format("{}: {}", field.name, ValueToText(*field.type, field.In(record))));
        }
    }
    // Doubled braces print as single ones, giving for example {id: 5}.
    return fmt::format("{{{}}}", fmt::join(members, ", "));
}

std::string EncodeBareInt(int32_t value) {
    std::string bytes;
    // Written even when it is 0, as the bytes 08 00, where Encode would leave the field out.
    protozero::pbf_writer(bytes).add_int32(1, value);
    return bytes;
}

} // namespace solvarin::Codec
