/*
 * Runs one connection as a state machine that advances at the start of a frame. Connect opens a
 * Connection and notes the time; OnFrameStart then polls the attempt, lets MessageCenter drain the
 * messages and looks for a loss. Sending and taking work only in CONNECTED, and in that state
 * _connection is always set.
 */
#include "net/SocketManager.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Time.hpp"
#include "net/Connection.hpp"

#include <system_error>

namespace solvarin {
namespace {

constexpr int64_t ConnectTimeoutMs = 5000;

} // namespace

SocketManager::SocketManager() {
    Engine::Current().On(Phase::Input).Add(this, &SocketManager::OnFrameStart);
}

// Defined here because destroying the unique_ptr needs the complete Connection, which the header
// only declares.
SocketManager::~SocketManager() = default;

void SocketManager::Connect(const std::string& ip, int port) {
    if (_NetState == NetConnectionState::CONNECTING) {
        return;
    }
    Close();
    try {
        _connection = std::make_unique<Connection>(ip, port, Connection::Pacing{.lockstep = _lockstep});
        _NetState = NetConnectionState::CONNECTING;
        _attemptStartMs = Time::NowMs();
    } catch (const std::system_error& error) {
        Log::Warning("Cannot start connecting: {}", error.what());
        _NetState = NetConnectionState::CONNECTFAILED;
    }
}

void SocketManager::Close() {
    End(NetConnectionState::NIL);
    _wasLost = false;
}

std::string SocketManager::GeneratePackage(int32_t target, int32_t type, std::string_view data) {
    return ClientFrame{{target, type}, std::string(data)}.ToBytes();
}

void SocketManager::SendMsgBase(std::string_view frame) {
    if (IsConnceted()) {
        _connection->Send(frame);
    }
}

std::optional<NetResponse> SocketManager::TakeMessage() {
    return IsConnceted() ? _connection->Take() : std::nullopt;
}

void SocketManager::OnFrameStart() {
    if (_NetState == NetConnectionState::CONNECTING) {
        WatchAttempt();
    }
    // Draining comes before the loss check, so messages that arrived before a loss are still
    // handled. If some remain, HasMessages puts the loss off to a later frame.
    Service<MessageCenter>().Drain(*this);
    if (IsConnceted() && _connection->GetStatus() == Connection::Status::Lost && !_connection->HasMessages()) {
        End(NetConnectionState::NIL);
        // Set before the event, so a handler that calls Connect or Close clears it for good.
        _wasLost = true;
        lost();
    }
}

void SocketManager::WatchAttempt() {
    switch (_connection->GetStatus()) {
        case Connection::Status::Up:
        // A connection that came up and dropped between two frames is still announced as
        // connected; OnFrameStart then drains it and raises lost in the right order.
        case Connection::Status::Lost:
            _NetState = NetConnectionState::CONNECTED;
            connected();
            break;
        case Connection::Status::Unstarted:
            End(NetConnectionState::CONNECTFAILED);
            connectFailed();
            break;
        case Connection::Status::Refused:
            End(NetConnectionState::NIL);
            connectFailed();
            break;
        case Connection::Status::Connecting:
            if (Time::NowMs() - _attemptStartMs > ConnectTimeoutMs) {
                // The state must leave CONNECTING before the event, or a handler's call to Connect
                // would be ignored. An attempt aged exactly 5000 ms still waits; 5001 ms ends it.
                End(NetConnectionState::CONNECTFAILED);
                if (CanvasNotice* notice = CanvasNotice::Instance()) {
                    notice->ShowTextNotice(LostNotice);
                }
                timedOut();
            }
            break;
    }
}

void SocketManager::End(NetConnectionState state) {
    _connection.reset();
    _NetState = state;
}

} // namespace solvarin
