#include "protocol/Frames.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

using NetConstants::HEAD_DATA_LEN;

void AppendInt(std::string& bytes, int32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>(value >> shift));
    }
}

int32_t TakeInt(std::string_view& bytes) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(0, HEAD_DATA_LEN)) {
        value = value << 8 | static_cast<uint8_t>(byte);
    }
    bytes.remove_prefix(HEAD_DATA_LEN);
    return static_cast<int32_t>(value);
}

} // namespace

std::string ClientFrame::ToBytes() const {
    std::string bytes;
    AppendInt(bytes, static_cast<int32_t>(payload.size()));
    AppendInt(bytes, request.code);
    AppendInt(bytes, request.type);
    return bytes += payload;
}

std::string ServerFrame::ToBytes() const {
    std::string bytes;
    AppendInt(bytes, static_cast<int32_t>(HEAD_DATA_LEN + payload.size()));
    AppendInt(bytes, id);
    return bytes += payload;
}

void DataBuffer::AddBuffer(std::string_view bytes) {
    // Moving the rest forward only once it is the smaller half pays for the move with the bytes consumed.
    if (_consumed > _buff.size() / 2) {
        _buff.erase(0, _consumed);
        _consumed = 0;
    }
    _buff += bytes;
}

std::optional<ServerFrame> DataBuffer::GetData() {
    auto body = Cut(HEAD_DATA_LEN, 0);
    if (!body) {
        return std::nullopt;
    }
    const int32_t id = TakeInt(*body);
    return ServerFrame{id, std::string(*body)};
}

std::optional<ClientFrame> DataBuffer::GetRequest() {
    auto body = Cut(0, 2 * HEAD_DATA_LEN);
    if (!body) {
        return std::nullopt;
    }
    const int32_t code = TakeInt(*body);
    const int32_t type = TakeInt(*body);
    return ClientFrame{{code, type}, std::string(*body)};
}

/// Returns what follows the length field: as many bytes as it counts, and `uncounted` more.
std::optional<std::string_view> DataBuffer::Cut(int32_t minLength, std::size_t uncounted) {
    std::string_view held = std::string_view(_buff).substr(_consumed);
    if (held.size() < HEAD_DATA_LEN) {
        return std::nullopt;
    }
    const int32_t length = TakeInt(held);
    if (length < minLength || length > NetConstants::MaxFrameLength) {
        throw ProtocolError(fmt::format("impossible frame length {}", length));
    }
    const std::size_t size = static_cast<std::size_t>(length) + uncounted;
    if (held.size() < size) {
        return std::nullopt;
    }
    _consumed += HEAD_DATA_LEN + size;
    return held.substr(0, size);
}

} // namespace solvarin
