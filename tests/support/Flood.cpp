/*
 * Pours made-up news on the first player of a sandbox at a steady rate. The constructor runs
 * `Quieten` on the sandbox, then each `Feed` turns the rate into whole messages for its frame,
 * which `SendOne` builds one by one. The running number of messages goes into their ids, names or
 * texts, so that no two of a kind are alike.
 */
#include "tests/support/Flood.hpp"

#include "protocol/records/ChatRecords.hpp"
#include "protocol/records/MapRecords.hpp"
#include "sandbox/Sandbox.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Stage.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

// In the server's hundredths of a unit: the first village's ground, round the place where a new character stands.
constexpr std::int32_t Floor = 300;
constexpr std::int32_t Left = 1200;
constexpr std::int32_t Width = 1600;
constexpr std::int32_t WorldChannel = 1;
constexpr std::int32_t PlainNotice = 1;
constexpr std::int32_t CharacterTypes = 5;

} // namespace

Flood::Flood(sandbox::Sandbox& server, Kind kind, int perSecond) : _server(server), _kind(kind), _perSecond(perSecond) {
    _server.Run(sandbox::Quieten);
}

int Flood::Feed() {
    return _server.Run([this](sandbox::Game& game) {
        // Needs a player in the game already: the first one gets all the messages.
        sandbox::Session& me = *game.Players().front();
        int sent = 0;
        // What falls short of a whole message stays as credit. At 120 a second, the first three
        // calls send 2, 2 and 3 messages and leave 20, 40 and 10.
        for (_credit += _perSecond; _credit >= FeedsPerSecond; _credit -= FeedsPerSecond) {
            SendOne(me);
            ++sent;
        }
        return sent;
    });
}

void Flood::SendOne(sandbox::Session& me) {
    const std::int64_t n = _sent++;
    switch (_kind) {
        case Kind::Joins:
            me.Send(CMDClient::PLAYER_JOIN_ROOM, {.Id = FirstStrangerId + n,
                                                  .Name = fmt::format("Khách{}", n),
                                                  .Type = static_cast<std::int32_t>(1 + n % CharacterTypes),
                                                  .Level = 10,
                                                  .Cx = Left + static_cast<std::int32_t>(n * 37 % Width),
                                                  .Cy = Floor,
                                                  .currentHp = 100,
                                                  .maxHp = 100,
                                                  .currentSpeed = 1000});
            break;
        case Kind::WorldChat:
            me.Send(CMDClient::CHAT, {.playerId = FirstStrangerId + n % 1000,
                                      .nameChat = fmt::format("Khách{}", n % 1000),
                                      .Type = WorldChannel,
                                      .Content = fmt::format("Ai đi phó bản không? Lần thứ {}", n)});
            break;
        case Kind::Notices:
            if (n % 2 == 0) {
                me.Send(CMDClient::SERVER_NOTICE,
                        {.messId = PlainNotice, .subMesses = {fmt::format("Thông báo thứ {}", n)}});
            } else {
                me.Send(CMDClient::SERVER_NOTICE_RUNTEXT, {fmt::format("Sự kiện thứ {} sắp bắt đầu", n)});
            }
            break;
    }
}

} // namespace solvarin
