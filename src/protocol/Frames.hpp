#pragma once

#include "protocol/RequestIds.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace solvarin {

namespace NetConstants {
/// The width of each header field: a big-endian int32.
inline constexpr std::size_t HEAD_DATA_LEN = 4;
/// A longer frame is taken for a corrupt stream.
inline constexpr int32_t MaxFrameLength = 16 * 1024 * 1024;
} // namespace NetConstants

/// Client to server: payload length, code, type, payload.
struct ClientFrame {
    RequestPair request;
    std::string payload;

    std::string ToBytes() const;
};

/// Server to client: length of what follows, message id, payload.
struct ServerFrame {
    int32_t id = 0;
    std::string payload;

    std::string ToBytes() const;
};

/// The stream cannot be cut into frames any more.
struct ProtocolError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Gathers the bytes of a stream and cuts whole frames off its front, in amortised linear time.
class DataBuffer {
public:
    void AddBuffer(std::string_view bytes);

    /// The next frame from a server, once all of it has arrived. Throws `ProtocolError` on an impossible length.
    std::optional<ServerFrame> GetData();

    /// The same for a frame from a client.
    std::optional<ClientFrame> GetRequest();

    /// True while part of a frame is held, waiting for the rest.
    bool HasPart() const { return _consumed < _buff.size(); }

private:
    std::optional<std::string_view> Cut(int32_t minLength, std::size_t uncounted);

    std::string _buff;
    std::size_t _consumed = 0;
};

} // namespace solvarin
