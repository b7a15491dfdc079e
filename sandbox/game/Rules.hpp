#pragma once

#include "engine/base/Log.hpp"
#include "protocol/Codec.hpp"
#include "protocol/RequestIds.hpp"

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace solvarin::sandbox {

class Game;
class Session;
struct Character;
struct Kill;

/// Runs every hook of a list; one that throws is logged.
template <class Hooks, class... Args>
void RunHooks(const Hooks& hooks, Args&... args) {
    for (const auto& hook : hooks) {
        Guarded("a rule of the sandbox", [&] { hook(args...); });
    }
}

/// What the request families have registered: their answers, and their share in the game's events.
/// Everything runs in the order it was added; what throws is logged and the game goes on.
class Rules {
public:
    /// Answers a request from a player who is in the game: `handler(Session&, const Record&)`, or
    /// `handler(Session&)`. Where requests share a pair, every handler whose record fits the body runs.
    template <class Record, class Handler>
    void On(RequestId<Record> request, Handler handler) {
        _answers.emplace(request, Answer{Typed<Record>(handler), true});
    }

    /// The same for a client that need not have logged in.
    template <class Record, class Handler>
    void OnAnyone(RequestId<Record> request, Handler handler) {
        _answers.emplace(request, Answer{Typed<Record>(handler), false});
    }

    /// What a stack of the bag does when it is used. The player holds `count`; the handler takes what it spends.
    using ItemUse = std::function<void(Session&, int32_t itemId, int32_t count)>;
    void OnUse(int32_t firstItem, int32_t lastItem, const ItemUse& use);
    /// Null for an item that does nothing.
    const ItemUse* FindUse(int32_t itemId) const;

    bool Answers(RequestPair request) const { return _answers.contains(request); }
    void Dispatch(Session& session, RequestPair request, std::string_view body) const;

    /// A character has just been made: give it what it starts with.
    std::vector<std::function<void(Game&, Character&)>> onNewCharacter;
    /// The login record is about to be sent: add what `Character` does not hold.
    std::vector<std::function<void(Session&, LoginInfoPB&)>> onLogin;
    /// The record of a map that the player is joining is about to be sent: add to it.
    std::vector<std::function<void(Session&, InfoMapToPlayerJoinPB&)>> onJoin;
    /// The player has been sent the map, and its room has been told.
    std::vector<std::function<void(Session&)>> onArrive;
    /// The player is leaving its room, for another or for good.
    std::vector<std::function<void(Session&)>> onDepart;
    /// Add to what others see of a character.
    std::vector<std::function<void(Game&, Character&, OtherCharacterPB&)>> onDescribe;
    /// A player, or its disciple, has killed a monster (world/Stage.hpp).
    std::vector<std::function<void(Session&, const Kill&)>> onKill;
    /// A player has picked a drop up.
    std::vector<std::function<void(Session&, const BattleDropItemPB&)>> onPickUp;
    /// A player has died.
    std::vector<std::function<void(Session&)>> onDeath;
    /// A player has reached a higher level.
    std::vector<std::function<void(Session&)>> onLevelUp;
    /// A player is leaving the game; the session still has its character and room.
    std::vector<std::function<void(Session&)>> onLeave;
    /// Every `Game::TickMs`.
    std::vector<std::function<void(Game&)>> onTick;

private:
    using RawHandler = std::function<void(Session&, std::string_view body)>;

    struct Answer {
        RawHandler handler;
        bool needsCharacter;
    };

    template <class Record, class Handler>
    static RawHandler Typed(Handler handler) {
        return [handler](Session& session, [[maybe_unused]] std::string_view body) {
            if constexpr (requires { handler(session); }) {
                handler(session);
            } else if (const auto record = Codec::Decode<Record>(body)) {
                handler(session, *record);
            }
        };
    }

    std::multimap<RequestPair, Answer> _answers;
    std::map<int32_t, ItemUse> _uses;
};

/// Registers every request family (requests/Families.cpp).
void AddAllFamilies(Rules& rules);

} // namespace solvarin::sandbox
