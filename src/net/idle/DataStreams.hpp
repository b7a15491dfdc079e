#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace solvarin::legacy {

/// Reads big-endian values from bytes. Reading past the end throws `std::out_of_range`.
class DataInputStream {
public:
    explicit DataInputStream(std::string bytes = {}) : _bytes(std::move(bytes)) {}

    /// Reads what is available, and returns how much that was.
    std::size_t read(std::span<char> target);
    void readFully(std::span<char> target);

    int8_t readByte() { return static_cast<int8_t>(ReadBits(1)); }
    bool readBoolean() { return ReadBits(1) != 0; }
    int16_t readShort() { return static_cast<int16_t>(ReadBits(2)); }
    uint16_t readUnsignedShort() { return static_cast<uint16_t>(ReadBits(2)); }
    int32_t readInt() { return static_cast<int32_t>(ReadBits(4)); }
    int64_t readLong() { return static_cast<int64_t>(ReadBits(8)); }
    float readFloat();
    double readDouble();
    /// A 16-bit byte count, then that much UTF-8.
    std::string readUTF();

    void Close() { _position = _bytes.size(); }

private:
    std::string_view Take(std::size_t count);
    uint64_t ReadBits(std::size_t size);

    std::string _bytes;
    std::size_t _position = 0;
};

/// Writes big-endian values to bytes.
class DataOutputStream {
public:
    void write(std::string_view bytes);
    void writeByte(int32_t value) { WriteBits(value, 1); }
    void writeBoolean(bool value) { WriteBits(value, 1); }
    void writeShort(int32_t value) { WriteBits(value, 2); }
    void writeChar(char16_t value) { WriteBits(value, 2); }
    void writeInt(int32_t value) { WriteBits(value, 4); }
    void writeLong(int64_t value) { WriteBits(value, 8); }
    void writeFloat(float value);
    void writeDouble(double value);

    /// The low byte of each UTF-16 unit of a UTF-8 text.
    void writeBytes(std::string_view text);
    /// Both bytes of each UTF-16 unit.
    void writeChars(std::string_view text);
    /// A 16-bit byte count, then each UTF-16 unit encoded by itself. Returns the bytes written, 0 for too long a
    /// text; they do not count towards `GetSize`.
    int32_t writeUTF(std::string_view text);

    int32_t GetSize() const { return _written; }
    /// The count stops at the largest int32.
    void IncCount(std::size_t count);

    const std::string& Bytes() const { return _bytes; }

private:
    void WriteBits(uint64_t bits, std::size_t size);

    std::string _bytes;
    int32_t _written = 0;
};

namespace CommunicationUtils {

/// All that was written, as text; empty for any encoding but "UTF-8".
inline std::string StreamToString(const DataOutputStream& stream, std::string_view encoding) {
    return encoding == "UTF-8" ? stream.Bytes() : std::string();
}

} // namespace CommunicationUtils
} // namespace solvarin::legacy
