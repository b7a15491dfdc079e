#pragma once

#include "engine/base/Event.hpp"
#include "net/NetConnectionState.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace solvarin {

class Connection;
struct NetResponse;

/// The service that holds the one connection to the game server. Main thread only; its state changes and its events
/// are raised at the start of a frame. Nothing ever reconnects by itself.
class SocketManager : public Object {
public:
    /// The toast of an attempt that timed out, and of a connection lost in the world.
    static constexpr std::string_view LostNotice = "Mất kết nối đến máy chủ";

    SocketManager();
    ~SocketManager() override;

    /// Closes any open connection and starts an attempt. Ignored while one is under way.
    void Connect(const std::string& ip, int port);

    /// Ends the connection or attempt and forgets what was queued either way. Raises nothing; a handler may call it.
    void Close();

    bool IsConnceted() const { return _NetState == NetConnectionState::CONNECTED; }
    NetConnectionState NetState() const { return _NetState; }

    /// True from a loss until the next `Connect` or `Close`, for a world that was still loading when it happened.
    bool WasLost() const { return _wasLost; }

    static std::string GeneratePackage(int32_t target, int32_t type, std::string_view data = {});

    /// Queues a whole frame, or drops it while the connection is down.
    void SendMsgBase(std::string_view frame);

    /// The oldest message that has not been handled.
    std::optional<NetResponse> TakeMessage();

    /// For a harness: later connections send only at `Connection::Flush`.
    void SetLockstep(bool lockstep) { _lockstep = lockstep; }
    /// For a harness; null when there is neither a connection nor an attempt.
    Connection* CurrentConnection() const { return _connection.get(); }

    /// The connection is up; raised before its first message.
    Event<> connected;
    /// The attempt was refused, or the host has no address; then `NetState` is `CONNECTFAILED`.
    Event<> connectFailed;
    /// The attempt was given up after 5 s; the player has been told.
    Event<> timedOut;
    /// The connection ended by anything but `Close`; raised after its last message.
    Event<> lost;

private:
    void OnFrameStart();
    void WatchAttempt();
    void End(NetConnectionState state);

    std::unique_ptr<Connection> _connection;
    NetConnectionState _NetState = NetConnectionState::NIL;
    int64_t _attemptStartMs = 0;
    bool _wasLost = false;
    bool _lockstep = false;
};

} // namespace solvarin
