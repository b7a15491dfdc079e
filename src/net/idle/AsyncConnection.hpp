#pragma once

#include "net/NetConnectionState.hpp"
#include "protocol/Frames.hpp"
#include "protocol/Socket.hpp"

#include <functional>
#include <string>

namespace solvarin::legacy {

/// The frame routines of the older connection.
namespace SocketPackageManager {

inline constexpr std::size_t PACKAGE_LEN = NetConstants::HEAD_DATA_LEN;

std::string GeneratePackage(int32_t code, int32_t type, std::string_view body);
/// Four bytes in the machine's own order; -1 for any other count.
int32_t bytes4ToInt(std::string_view bytes);

} // namespace SocketPackageManager

/// Combines each byte with the key's byte at the same position, by exclusive or. No frame passes through it.
std::string Xor(std::string bytes, std::string_view key = "Solvarin");

/// The older connection, which has no threads: its owner steps it once a frame. The game does not use it.
class AsyncConnection {
public:
    static constexpr std::chrono::milliseconds Default_TimeOut{4000};

    void StartConnect(const EndPoint& server);
    /// False when there was no socket.
    bool CloseConnect();

    /// Advances the attempt and reads what has arrived. True when all of it was consumed.
    bool Step(std::chrono::duration<float> frameTime);

    void SendMsg(int32_t code, int32_t type, std::string_view body);

    bool IsConnected() const { return _NetState == NetConnectionState::CONNECTED; }
    NetConnectionState GetNetState() const { return _NetState; }

    /// Told once whether the attempt succeeded.
    std::function<void(bool)> Del;
    /// Given each whole frame; without it frames are dropped.
    std::function<void(const ServerFrame&)> Unpack;

private:
    void StepAttempt(std::chrono::duration<float> frameTime);
    void Report(NetConnectionState outcome);
    bool ReadAvailable();

    Socket _Socket;
    DataBuffer _Buffer;
    NetConnectionState _NetState = NetConnectionState::NIL;
    std::chrono::duration<float> _CostTime{};
};

} // namespace solvarin::legacy
