/*
 * Puts the client alone into an emptied room at a known spot, then lets tests add monsters, bots
 * and status effects to that room. Spawn, Invite and Afflict all work through OnServer, which
 * finds the player's session by myId, changes the sandbox and waits three frames so that the
 * client has heard of it. SetUp fills myId and room, which the helpers rely on.
 */
#pragma once

#include "characters/MyPlayer.hpp"
#include "characters/PlayerManager.hpp"
#include "characters/input/KeyBindings.hpp"
#include "combat/targeting/OnClickManager.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Fighter.hpp"
#include "sandbox/world/Stage.hpp"
#include "sandbox/world/Travel.hpp"
#include "tests/support/Journey.hpp"
#include "world/GameManager.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/LocalCharacter.hpp"

#include <list>

namespace solvarin {

/// A new character alone on the level ground of the first village, where nothing happens unless the test causes it.
/// Places are x in server units.
class FightJourney : public Journey {
protected:
    static constexpr std::int32_t Floor = 300;
    static constexpr std::int32_t MyPlace = 2000;

    void SetUp() override {
        EnterWorld();
        WaitUntil([] { return Game().Map().readyToPlay; }, "the map");
        // OnServer looks the session up by this id, so it must be set before the first call below.
        myId = Game().Me().GetMyId();
        OnServer([&](sandbox::Game& game, sandbox::Session& me) {
            sandbox::Quieten(game);
            // A copy, so the helpers keep using this room even after a test moves the player
            // elsewhere.
            room = *me.room;
            sandbox::RemoveMonsters(game, room);
            sandbox::Place(me, {MyPlace, Floor});
        });
        Wait(1s);
    }

    /// Runs `action(game, mySession)` in the sandbox, and lets the client hear of it.
    template <class Action>
    void OnServer(Action action) {
        Server().Run([&](sandbox::Game& game) { action(game, *game.FindPlayer(myId)); });
        Wait(3 * FrameTime);
    }

    // The default monster stands still and has enough health to outlast a test. Returns the id the
    // sandbox gave it.
    std::int32_t Spawn(std::int32_t x, sandbox::Breed breed = {.patrols = false, .hp = 100'000}) {
        std::int32_t id = 0;
        OnServer([&](sandbox::Game& game, auto&) { id = sandbox::SpawnMonster(game, room, breed, {x, Floor}); });
        return id;
    }

    // The reference stays valid while others are invited, because a list does not move its
    // elements; it ends with Dismiss.
    sandbox::Bot& Invite(const std::string& name, std::int32_t x, std::int32_t type = 2) {
        sandbox::Bot& bot = _bots.emplace_back(Server(), name, type);
        OnServer([&](sandbox::Game& game, auto&) {
            sandbox::JoinRoom(*game.FindPlayer(bot.Id()), room, sandbox::Spot{x, Floor});
        });
        return bot;
    }

    /// The last one who was invited leaves the game.
    void Dismiss() {
        // Needs an earlier Invite, and ends the reference which that call returned.
        _bots.pop_back();
        Wait(3 * FrameTime);
    }

    void Afflict(std::int64_t unit, EffectType type, Milliseconds time, std::int32_t shape = 0) {
        OnServer([&](sandbox::Game& game, auto&) {
            sandbox::Afflict(game, room, unit, type, static_cast<std::int32_t>(time.count()), shape);
        });
    }

    static MyPlayer& Me() { return Game().Players().GetMyPlayer(); }
    static Player& Other(const sandbox::Bot& bot) { return *Game().Players().GetPlayerById(bot.Id()); }
    // In world units, a hundredth of the server's: MyPlace is 20 here.
    static float MyX() { return Me().GetTransform()->Position().x; }
    static std::int64_t TargetId() { return Game().OnClick().IdTargetCurrent(); }
    // The monster must already be known to the client, as the lookup is dereferenced.
    static Node& Monster(std::int32_t id) { return *Game().Targeting().FindUnit(TypeTarget::Enemy, id); }

    std::int64_t myId = 0;
    sandbox::Room room;

private:
    std::list<sandbox::Bot> _bots;
};

} // namespace solvarin
