#pragma once

#include "engine/base/Event.hpp"
#include "net/idle/DataStreams.hpp"
#include "protocol/Socket.hpp"

#include <optional>
#include <string>

/// The UDP side channel. The game does not use it.
namespace solvarin::legacy {

enum class CODEUDP : int8_t { LOGIN = 1, UPDATE_MOVE, UPDATE_POS, UPDATE_POS_STATIC, CHAT_WORLD };

/// A datagram to write, or received bytes to read.
class MessageUDP : public DataInputStream, public DataOutputStream {
public:
    explicit MessageUDP(CODEUDP messageCode, std::string received = {})
        : DataInputStream(std::move(received)), code(messageCode) {}

    /// The code, the body's 16-bit length and the body; empty when the body is too long for that.
    std::string toByteArray() const;

    bool operator==(const MessageUDP& other) const { return code == other.code; }

    CODEUDP code;
};

/// A received datagram: a code and up to four parameters, separated by ";".
struct MessageUDPReceived {
    /// None unless the text begins with a signed 8-bit number.
    static std::optional<MessageUDPReceived> Parse(std::string_view text);

    int8_t code = 0;
    std::optional<std::string> param1, param2, param3, param4;
};

/// The service that exchanges datagrams with one remote end point; provide it to the engine to open the channel.
class UDPManager : public Object {
public:
    static constexpr int RemotePort = 9999;

    /// Throws if `remoteAddress` is no IPv4 address, or no socket can be bound.
    explicit UDPManager(const std::string& remoteAddress, int remotePort = RemotePort);

    void SendData(const MessageUDP& message) const;

    /// Raised at the start of a frame for each datagram that came from the remote end point.
    Event<MessageUDPReceived> DataReceived;

private:
    void Receive();

    EndPoint _remoteEP;
    Socket _sendClient;
};

/// Each sends one datagram through the `UDPManager`.
namespace SendDataUDP {

void SendMessage(const MessageUDP& message);
void Login(std::string_view playerId, std::string_view tokenUDP);
void UpdateMove(std::string_view playerId, int32_t s);
void UpdatePos(std::string_view playerId, int32_t x, int32_t y);
void UpdatePosStatic(std::string_view playerId, int32_t x, int32_t y);

} // namespace SendDataUDP
} // namespace solvarin::legacy
