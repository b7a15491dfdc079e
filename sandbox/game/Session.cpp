/*
 * Turns notices and records into frames and appends their bytes to the session's outbox, where
 * SendRaw is the one gate that every send passes.
 */
#include "sandbox/game/Session.hpp"

#include "protocol/Frames.hpp"
#include "protocol/records/ChatRecords.hpp"

namespace solvarin::sandbox {
namespace {

/// The row of "message_info" whose text is its one argument.
constexpr int32_t PlainNotice = 1;

} // namespace

Character& Session::Me() const {
    if (!character) {
        throw std::logic_error("the session has no character");
    }
    return *character;
}

void Session::SendFrame(int32_t id, std::string payload) {
    SendRaw(ServerFrame{id, std::move(payload)}.ToBytes());
}

void Session::SendRaw(std::string_view bytes) {
    // Once an ending is set, further sends are dropped without a sign, so a last message must be
    // sent before ending is assigned.
    if (!muted && ending == Ending::None) {
        outbox += bytes;
        bytesSent += bytes.size();
    }
}

void Session::Notice(std::string_view text, Failure failure) {
    Send(CMDClient::SERVER_NOTICE,
         {.errorCode = static_cast<int32_t>(failure), .messId = PlainNotice, .subMesses = {std::string(text)}});
}

} // namespace solvarin::sandbox
