#pragma once

#include "net/HandlerTable.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace solvarin {

class SocketManager;

/// One decoded server message on its way to the main thread.
struct NetResponse {
    int32_t id = -1;
    std::shared_ptr<const void> response; ///< the record of `id`, or null
};

/// The service that decodes server messages and runs their handlers, at the start of each frame.
class MessageCenter {
public:
    /// Filled once, when the client starts.
    HandlerTable& Handlers() { return _handlers; }

    /// Decodes a payload as the record of `id`; none when it does not decode. Safe on any thread.
    static std::optional<NetResponse> Parse(int32_t id, std::string_view payload);

    /// Handles the waiting messages. A handler that throws loses its message and leaves the rest for the next frame.
    void Drain(SocketManager& source) const;

private:
    HandlerTable _handlers;
};

} // namespace solvarin
