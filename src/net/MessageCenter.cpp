#include "net/MessageCenter.hpp"

#include "engine/base/Log.hpp"
#include "net/SocketManager.hpp"
#include "protocol/Codec.hpp"
#include "protocol/Schema.hpp"

namespace solvarin {
namespace {

/// A server that never stops talking must not stop the frames.
constexpr int MaxMessagesPerFrame = 10'000;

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
    for (int handled = 0; handled < MaxMessagesPerFrame; ++handled) {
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
