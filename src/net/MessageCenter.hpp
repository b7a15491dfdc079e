#pragma once

#include "net/HandlerTable.hpp"

#include <chrono>
#include <cstddef>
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
    std::size_t bytes = 0;                ///< what the record holds in memory, near enough
};

/// The service that decodes server messages and runs their handlers, at the start of each frame.
class MessageCenter {
public:
    /// No message may hold more once decoded than the largest frame carries: a server's list of blank records
    /// would otherwise cost a hundred times its length.
    static constexpr std::size_t MaxRecordBytes = 16 << 20;
    /// A frame of 60 Hz. What a frame's handlers leave waiting goes on in the next, in order.
    static constexpr std::chrono::milliseconds HandlingBudget{16};

    /// Filled once, when the client starts.
    HandlerTable& Handlers() { return _handlers; }

    /// Decodes a payload as the record of `id`; none when it does not decode, or would hold more than
    /// `MaxRecordBytes`. Safe on any thread.
    static std::optional<NetResponse> Parse(int32_t id, std::string_view payload);

    /// Handles the waiting messages, one at least and then as many as the budget allows. A handler that throws loses
    /// its message and leaves the rest for the next frame.
    void Drain(SocketManager& source) const;

    /// How long a frame may handle messages; `HandlingBudget` until set. A run that must play the same in every
    /// process, whatever the machine's speed, handles all that has come in each frame with `Unbounded`.
    void SetBudget(std::chrono::microseconds budget) { _budget = budget; }
    static constexpr std::chrono::microseconds Unbounded = std::chrono::microseconds::max();

private:
    HandlerTable _handlers;
    std::chrono::microseconds _budget = HandlingBudget;
};

} // namespace solvarin
