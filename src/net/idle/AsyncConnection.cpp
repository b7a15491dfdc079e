/*
 * Drives a socket without threads: StartConnect opens it, and Step advances the attempt, then
 * reads what is ready and hands whole frames to Unpack. SendMsg writes in the calling thread and
 * may block it. A system error while reading or sending leaves DISCONNECTED with the socket still
 * held until CloseConnect, whereas a ProtocolError closes it at once.
 */
#include "net/idle/AsyncConnection.hpp"

#include "engine/base/Log.hpp"

#include <array>
#include <cstring>
#include <system_error>

namespace solvarin::legacy {

using namespace std::chrono_literals;

std::string SocketPackageManager::GeneratePackage(int32_t code, int32_t type, std::string_view body) {
    return ClientFrame{{code, type}, std::string(body)}.ToBytes();
}

int32_t SocketPackageManager::bytes4ToInt(std::string_view bytes) {
    int32_t value = -1;
    if (bytes.size() == PACKAGE_LEN) {
        std::memcpy(&value, bytes.data(), PACKAGE_LEN);
    }
    return value;
}

std::string Xor(std::string bytes, std::string_view key) {
    // The key repeats: with a 3-byte key, byte 4 meets key byte 1. An empty key changes nothing,
    // and testing for it keeps the modulo from dividing by zero.
    for (std::size_t i = 0; i < bytes.size() && !key.empty(); ++i) {
        bytes[i] ^= key[i % key.size()];
    }
    return bytes;
}

void AsyncConnection::StartConnect(const EndPoint& server) {
    if (IsConnected()) {
        return;
    }
    // Reached during an attempt too, so a second call abandons the first attempt and starts over.
    CloseConnect();
    try {
        _Socket = Socket::StartConnect(server);
        _CostTime = {};
        _NetState = NetConnectionState::CONNECTING;
    } catch (const std::system_error& error) {
        Log::Error("Connect Error! Exception:{}", error.what());
        _NetState = NetConnectionState::CONNECTFAILED;
    }
}

bool AsyncConnection::CloseConnect() {
    // Without a socket the state is left alone, so CONNECTFAILED outlasts a close that follows a
    // timeout.
    if (!_Socket) {
        return false;
    }
    _Socket = {};
    _Buffer = {};
    _NetState = NetConnectionState::NIL;
    Log::Info("socket closed!");
    return true;
}

bool AsyncConnection::Step(std::chrono::duration<float> frameTime) {
    if (_NetState == NetConnectionState::CONNECTING) {
        StepAttempt(frameTime);
    }
    try {
        return IsConnected() && ReadAvailable();
    } catch (const ProtocolError&) {
        CloseConnect();
    } catch (const std::system_error& error) {
        Log::Error("Recv Data Error! Exception:{}", error.what());
        _NetState = NetConnectionState::DISCONNECTED;
    }
    return false;
}

void AsyncConnection::SendMsg(int32_t code, int32_t type, std::string_view body) {
    if (!IsConnected()) {
        return;
    }
    try {
        const std::string frame = SocketPackageManager::GeneratePackage(code, type, body);
        // Write may take only part of the frame, so the sent prefix is dropped and the rest waits
        // for room again. The time limit applies to each wait, not to the whole frame.
        for (std::string_view rest = frame; !rest.empty(); rest.remove_prefix(_Socket.Write(rest))) {
            if (!_Socket.Await(Socket::Ready::ToWrite, Default_TimeOut)) {
                throw std::system_error(std::make_error_code(std::errc::timed_out));
            }
        }
    } catch (const std::system_error& error) {
        Log::Error("Send Msg Error! Exception:{}", error.what());
        _NetState = NetConnectionState::DISCONNECTED;
    }
}

void AsyncConnection::StepAttempt(std::chrono::duration<float> frameTime) {
    _CostTime += frameTime;
    // Time is the sum of the caller's frame times: at 0.5 s a step, the eighth step gives up. This
    // test comes first, so a socket that turns ready in that same step still counts as failed.
    if (_CostTime >= Default_TimeOut) {
        _Socket = {};
        Log::Error("Ket noi may chu khong thanh cong!");
        // A failed non-blocking connect can also turn writable, so a peer port is required as
        // proof of success.
        Report(NetConnectionState::CONNECTFAILED);
    } else if (_Socket.Await(Socket::Ready::ToWrite, 0ms) && _Socket.Peer().Port() != 0) {
        Report(NetConnectionState::CONNECTED);
    }
}

void AsyncConnection::Report(NetConnectionState outcome) {
    _NetState = outcome;
    if (Del) {
        Del(IsConnected());
    }
}

bool AsyncConnection::ReadAvailable() {
    std::array<char, 4096> buffer;
    while (const auto bytes = _Socket.Read(buffer)) {
        if (bytes->empty()) {
            return true;
        }
        _Buffer.AddBuffer(*bytes);
        // One read may hold several frames or only part of one; the unfinished part stays in
        // _Buffer for the next read.
        while (const auto frame = _Buffer.GetData()) {
            if (Unpack) {
                Unpack(*frame);
            }
        }
    }
    _NetState = NetConnectionState::DISCONNECTED;
    return false;
}

} // namespace solvarin::legacy
