/*
 * Turns payloads into records and passes them to the handlers. Parse touches no shared state of
 * the class and is called on the connection's receive thread; Drain later takes the results from
 * the socket manager one by one and dispatches them within the time budget.
 */
#include "net/MessageCenter.hpp"

#include "engine/base/Log.hpp"
#include "net/SocketManager.hpp"
#include "protocol/Codec.hpp"
#include "protocol/Schema.hpp"

namespace solvarin {

std::optional<NetResponse> MessageCenter::Parse(int32_t id, std::string_view payload) {
    const MessageInfo* message = FindMessage(id);
    // An empty payload, an unknown id or a message without a record type still yields a message,
    // with a null record, so handlers that accept none can run.
    if (payload.empty() || !message || !message->record) {
        return NetResponse{id};
    }
    auto record = message->record->create();
    const Codec::Decoded decoded = Codec::DecodeAtMost(*message->record, payload, record.get(), MaxRecordBytes);
    if (!decoded.isWhole) {
        if (decoded.bytes > MaxRecordBytes) {
            Log::Warning("Message {} would hold more than {} MiB once decoded", id, MaxRecordBytes >> 20);
        }
        return std::nullopt;
    }
    return NetResponse{id, std::move(record), decoded.bytes};
}

void MessageCenter::Drain(SocketManager& source) const {
    using Clock = std::chrono::steady_clock;
    // The real clock: the engine's stands still within a frame.
    const Clock::time_point end = _budget == Unbounded ? Clock::time_point::max() : Clock::now() + _budget;
    // The time is checked after each message, so a single slow handler can overrun the budget but
    // is never interrupted.
    do {
        const std::optional<NetResponse> message = source.TakeMessage();
        if (!message) {
            return;
        }
        try {
            _handlers.Dispatch(message->id, message->response.get());
        } catch (...) {
            Log::CurrentException(fmt::format("the handler of message {}", message->id));
            return;
        }
    } while (Clock::now() < end);
}

} // namespace solvarin
