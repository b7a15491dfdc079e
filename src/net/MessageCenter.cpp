#include "net/MessageCenter.hpp"

#include "engine/base/Log.hpp"
#include "net/SocketManager.hpp"
#include "protocol/Codec.hpp"
#include "protocol/Schema.hpp"

#include <chrono>

namespace solvarin {
namespace {

/// A server that never stops talking must not stop the frames: what is left waits for the next one.
constexpr int MaxMessagesPerFrame = 10'000;
constexpr auto MaxHandlingPerFrame = std::chrono::milliseconds(20);
/// Reading the clock costs more than most handlers.
constexpr int MessagesBetweenLooksAtTheClock = 16;

} // namespace

std::optional<NetResponse> MessageCenter::Parse(int32_t id, std::string_view payload) {
    const MessageInfo* message = FindMessage(id);
    if (payload.empty() || !message || !message->record) {
        return NetResponse{id};
    }
    auto record = message->record->create();
    if (!Codec::Decode(*message->record, payload, record.get())) {
        return std::nullopt;
    }
    return NetResponse{id, std::move(record)};
}

void MessageCenter::Drain(SocketManager& source) const {
    const auto start = std::chrono::steady_clock::now();
    for (int handled = 0; handled < MaxMessagesPerFrame; ++handled) {
        if (handled % MessagesBetweenLooksAtTheClock == MessagesBetweenLooksAtTheClock - 1 &&
            std::chrono::steady_clock::now() - start > MaxHandlingPerFrame) {
            return;
        }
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
    }
}

} // namespace solvarin
