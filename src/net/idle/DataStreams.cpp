/*
 * Converts between values and big-endian bytes. Input reads all go through Take, which checks the
 * length and moves the position. Output integers go through WriteBits, and floating-point values
 * are first recast to integers with the same bits. The text writers split their text into UTF-16
 * units first, while readUTF returns its bytes unconverted.
 */
#include "net/idle/DataStreams.hpp"

#include "engine/base/Log.hpp"
#include "engine/text/Utf8.hpp"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace solvarin::legacy {
namespace {

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t letter = Utf8::Next(text, position);
        if (letter < 0x10000) {
            units += static_cast<char16_t>(letter);
        } else {
            // Builds a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper bits give D83D,
            // and its low ten bits, 0x200, give DE00.
            units += static_cast<char16_t>(0xD800 + ((letter - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (letter & 0x3FF));
        }
    }
    return units;
}

} // namespace

std::size_t DataInputStream::read(std::span<char> target) {
    const std::size_t count = std::min(target.size(), _bytes.size() - _position);
    readFully(target.first(count));
    return count;
}

void DataInputStream::readFully(std::span<char> target) {
    std::ranges::copy(Take(target.size()), target.begin());
}

float DataInputStream::readFloat() {
    return std::bit_cast<float>(readInt());
}

double DataInputStream::readDouble() {
    return std::bit_cast<double>(readLong());
}

std::string DataInputStream::readUTF() {
    // If the text is cut short, the two count bytes are already consumed when this throws.
    return std::string(Take(readUnsignedShort()));
}

std::string_view DataInputStream::Take(std::size_t count) {
    // _position never passes the size, so the subtraction cannot wrap, whereas adding count to the
    // position could. A failed check leaves the position unchanged.
    if (count > _bytes.size() - _position) {
        throw std::out_of_range("end of stream");
    }
    _position += count;
    return std::string_view(_bytes).substr(_position - count, count);
}

uint64_t DataInputStream::ReadBits(std::size_t size) {
    uint64_t bits = 0;
    for (const char byte : Take(size)) {
        // The cast prevents sign extension: bytes 01 FF give 0x1FF, but a signed char FF would set
        // all the higher bits.
        bits = bits << 8 | static_cast<uint8_t>(byte);
    }
    return bits;
}

void DataOutputStream::write(std::string_view bytes) {
    _bytes += bytes;
    IncCount(bytes.size());
}

void DataOutputStream::writeFloat(float value) {
    writeInt(std::bit_cast<int32_t>(value));
}

void DataOutputStream::writeDouble(double value) {
    writeLong(std::bit_cast<int64_t>(value));
}

void DataOutputStream::writeBytes(std::string_view text) {
    for (const char16_t unit : ToUtf16(text)) {
        // WriteBits keeps only the low byte, so U+1EA5 is written as A5.
        writeByte(unit);
    }
}

void DataOutputStream::writeChars(std::string_view text) {
    for (const char16_t unit : ToUtf16(text)) {
        writeChar(unit);
    }
}

int32_t DataOutputStream::writeUTF(std::string_view text) {
    DataOutputStream encoded;
    for (const char16_t unit : ToUtf16(text)) {
        // Zero is kept out of the one-byte form and becomes C0 80. Surrogates are encoded singly
        // in three bytes each, D83D as ED A0 BD, so a pair takes six bytes.
        if (unit >= 1 && unit < 0x80) {
            encoded.writeByte(unit);
            continue;
        }
        if (unit < 0x800) {
            encoded.writeByte(0xC0 | unit >> 6);
        } else {
            encoded.writeByte(0xE0 | unit >> 12);
            encoded.writeByte(0x80 | (unit >> 6 & 0x3F));
        }
        encoded.writeByte(0x80 | (unit & 0x3F));
    }
    // The limit is on encoded bytes, not letters, and is tested before anything is appended. An
    // empty text returns 2 for its count, so 0 always means failure.
    if (encoded.GetSize() > std::numeric_limits<uint16_t>::max()) {
        Log::Error("Encoded string is too long: {} bytes", encoded.GetSize());
        return 0;
    }
    DataOutputStream counted;
    counted.writeShort(encoded.GetSize());
    counted.write(encoded.Bytes());
    _bytes += counted.Bytes();
    return counted.GetSize();
}

void DataOutputStream::IncCount(std::size_t count) {
    const std::size_t room = std::numeric_limits<int32_t>::max() - _written;
    _written += static_cast<int32_t>(std::min(count, room));
}

void DataOutputStream::WriteBits(uint64_t bits, std::size_t size) {
    // Highest byte first: 0x0102 in two bytes gives 01 02. Negative values arrive sign-extended
    // and lose only their upper bytes, so -2 gives FF FE.
    for (std::size_t byte = size; byte-- > 0;) {
        _bytes += static_cast<char>(bits >> (8 * byte));
    }
    IncCount(size);
}

} // namespace solvarin::legacy
