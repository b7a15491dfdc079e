#include "protocol/records/ChatRecords.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"

// Chat on every channel. Nobody here belongs to a guild, so guild and party lines reach only their writer.
namespace solvarin::sandbox {
namespace {

constexpr std::size_t LongestText = 150;
constexpr int64_t WorldLinePrice = 1; ///< in diamonds, as the client warns

// The channels of a message, as the client numbers them.
enum : int32_t { World = 1, Nearby = 2, Private = 3, Guild = 4, System = 5, Party = 6 };

void Relay(Session& session, const ChatPB& said) {
    if (said.Content.empty() || said.Content.size() > 4 * LongestText) {
        return;
    }
    const Character& me = session.Me();
    const ChatPB line{.playerId = me.Id(),
                      .nameChat = me.main.Name,
                      .Type = said.Type,
                      .Content = said.Content,
                      .targetId = said.Type == Private ? said.targetId : 0,
                      .characterId = me.main.Type};
    switch (said.Type) {
        case World:
            if (!Bag::Take(session.game, session.Me(), Currency::Diamond, WorldLinePrice)) {
                return;
            }
            session.game.SendToAll(CMDClient::CHAT, line);
            break;
        case Nearby:
            if (session.room) {
                session.game.SendToRoom(*session.room, CMDClient::CHAT, line);
            }
            break;
        case Private:
            session.Send(CMDClient::CHAT, line);
            if (said.targetId != me.Id()) {
                session.game.SendTo(said.targetId, CMDClient::CHAT, line);
            }
            break;
        case Guild:
        case Party:
            session.Send(CMDClient::CHAT, line);
            break;
        default:
            // Only the server speaks on the system channel.
            break;
    }
}

} // namespace

void AddChatRules(Rules& rules) {
    rules.On(Request::SendChat, Relay);
}

} // namespace solvarin::sandbox
