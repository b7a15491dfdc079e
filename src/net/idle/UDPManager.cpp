/*
 * Exchanges datagrams with one remote end point, using a different format in each direction. An
 * outgoing call fills a binary `MessageUDP`, which `SendMessage` passes to the `UDPManager`
 * service for framing and sending, so the service has to be provided before any of the
 * `SendDataUDP` functions is called. Incoming datagrams are read in the engine's input phase,
 * parsed as text split by semicolons and raised through `DataReceived`.
 */
#include "net/idle/UDPManager.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"

#include <array>
#include <charconv>
#include <initializer_list>
#include <limits>

namespace solvarin::legacy {
namespace {

// The largest length that the 16-bit field in front of the body can state, 65535; the receive
// buffer has the same size.
constexpr std::size_t MaxBodySize = std::numeric_limits<uint16_t>::max();
// Bounds the work of one frame, so that a steady stream of datagrams cannot keep `Receive` in its
// loop.
constexpr int MaxDatagramsPerFrame = 256;

// The body is the player id followed by the numbers in list order: `UpdatePos(id, 5, 7)` writes
// id, 5, 7. The order is the only thing that tells the numbers apart.
void SendNumbers(CODEUDP code, std::string_view playerId, std::initializer_list<int32_t> numbers) {
    MessageUDP message(code);
    message.writeUTF(playerId);
    for (const int32_t number : numbers) {
        message.writeInt(number);
    }
    SendDataUDP::SendMessage(message);
}

} // namespace

std::string MessageUDP::toByteArray() const {
    // The length must be checked before it is written as a short. An empty result can only mean
    // failure, because even an empty body gets a code and a length in front of it.
    if (Bytes().size() > MaxBodySize) {
        Log::Error("A datagram cannot hold {} bytes", Bytes().size());
        return {};
    }
    DataOutputStream datagram;
    datagram.writeByte(static_cast<int32_t>(code));
    datagram.writeShort(static_cast<int32_t>(Bytes().size()));
    datagram.write(Bytes());
    return datagram.Bytes();
}

std::optional<MessageUDPReceived> MessageUDPReceived::Parse(std::string_view text) {
    MessageUDPReceived message;
    std::string_view field = text.substr(0, text.find(';'));
    const auto [end, error] = std::from_chars(field.begin(), field.end(), message.code);
    // Both checks are needed: "300" fails as out of range for 8 bits, while "3a" parses as 3 but
    // leaves a character over. Empty text fails too.
    if (error != std::errc() || end != field.end()) {
        return std::nullopt;
    }
    // For "3;10;;x" the code is 3, `param1` is "10", `param2` is present but empty, `param3` is
    // "x" and `param4` stays unset. Anything after a fourth parameter is dropped.
    for (auto* param : {&message.param1, &message.param2, &message.param3, &message.param4}) {
        // A field as long as the remaining text has no separator after it, so it was the last one.
        // Without this stop, `remove_prefix` would run past the end.
        if (field.size() == text.size()) {
            break;
        }
        text.remove_prefix(field.size() + 1);
        field = text.substr(0, text.find(';'));
        *param = field;
    }
    return message;
}

UDPManager::UDPManager(const std::string& remoteAddress, int remotePort)
    : _remoteEP(EndPoint::Parse(remoteAddress, remotePort).value()),
      _sendClient(Socket::BindDatagrams(EndPoint::Parse("0.0.0.0", 0).value())) {
    Engine::Current().On(Phase::Input).Add(this, &UDPManager::Receive);
}

void UDPManager::SendData(const MessageUDP& message) const {
    // A message that is too long is dropped whole, never cut short.
    if (const std::string datagram = message.toByteArray(); !datagram.empty()) {
        _sendClient.SendTo(_remoteEP, datagram);
    }
}

void UDPManager::Receive() {
    std::array<char, MaxBodySize> buffer;
    EndPoint sender;
    for (int count = 0; count < MaxDatagramsPerFrame; ++count) {
        const auto text = _sendClient.ReadFrom(sender, buffer);
        if (!text) {
            return;
        }
        // Datagrams from other senders are not parsed, yet they count towards the limit per frame,
        // as do those that fail to parse.
        if (const auto message = sender == _remoteEP ? MessageUDPReceived::Parse(*text) : std::nullopt) {
            DataReceived(*message);
        }
    }
}

void SendDataUDP::SendMessage(const MessageUDP& message) {
    Service<UDPManager>().SendData(message);
}

void SendDataUDP::Login(std::string_view playerId, std::string_view tokenUDP) {
    MessageUDP message(CODEUDP::LOGIN);
    message.writeUTF(playerId);
    message.writeUTF(tokenUDP);
    SendMessage(message);
}

void SendDataUDP::UpdateMove(std::string_view playerId, int32_t s) {
    SendNumbers(CODEUDP::UPDATE_MOVE, playerId, {s});
}

void SendDataUDP::UpdatePos(std::string_view playerId, int32_t x, int32_t y) {
    SendNumbers(CODEUDP::UPDATE_POS, playerId, {x, y});
}

void SendDataUDP::UpdatePosStatic(std::string_view playerId, int32_t x, int32_t y) {
    SendNumbers(CODEUDP::UPDATE_POS_STATIC, playerId, {x, y});
}

} // namespace solvarin::legacy
