/*
 * Checks the hunted bosses: when they stand, when they come back after a fall, and which map a
 * join leads to. The tests join a boss by its join id, fell the room's monsters directly in the
 * game's state, then move the sandbox's clock and ask for the boss's state again. The bot's room
 * tells whether a join was accepted, since a refused one leaves it where it was.
 */
#include "core/catalogues/BossInfoUi.hpp"
#include "core/catalogues/MapInfo.hpp"
#include "core/catalogues/TypeBattle.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/Sandbox.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Fighter.hpp"
#include "sandbox/world/Maps.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace solvarin::sandbox {
namespace {

using namespace std::chrono_literals;

class BossHuntRules : public testing::Test {
protected:
    void SetUp() override {
        server.Run([](Game& game) { Quieten(game); });
        me.Send(Request::SendJoinRoom, {0, 0, 1});
    }

    BossWordlInfoPB State(int32_t skin) {
        me.Send(Request::SenInfoBoss, {skin});
        const auto answers = me.Take(CMDClient::INFO_WORLDBOSS);
        // A boss that gets no answer is told apart by the id -1.
        return answers.empty() ? BossWordlInfoPB{.bossId = -1} : answers.back();
    }

    Room Here() {
        // Returns a copy, which stays as it was when the bot moves on.
        return server.Run([this](Game& game) { return *game.FindPlayer(me.Id())->room; });
    }

    void FellEverything() {
        server.Run([this](Game& game) {
            Session& session = *game.FindPlayer(me.Id());
            for (const Fighter& unit : FightersIn(game, *session.room)) {
                if (unit.monster && !unit.IsDead()) {
                    // Names the bot as the striker before the wound, so that the fall is credited
                    // to it; the test then finds its name in `lastKill`.
                    unit.monster->foe = session.Id();
                    Wound(game, unit, unit.stats.at(Stat::Hp));
                }
            }
        });
        // Lets the game act on the falls. This second is part of the times that the tests expect.
        server.Advance(1s);
    }

    Sandbox server{{.manualClock = true}};
    Bot me{server, "ThoSan"};
};

TEST_F(BossHuntRules, ABossStandsUntilItFallsAndRenewsFiveMinutesLater) {
    const BossWordlInfoPB up = State(520);
    EXPECT_EQ(up.bossId, 520);
    EXPECT_TRUE(up.Active);
    EXPECT_EQ(up.timeRenew, 0);
    EXPECT_FALSE(State(522).Active) << "a boss without a join id";
    EXPECT_EQ(State(9999).bossId, -1) << "no such boss";

    me.Send(Request::PlayerJoinSpecialByIdBoss, {1});
    EXPECT_EQ(Here().typeMap, static_cast<int32_t>(TypeBattle::SAN_BOSS));
    FellEverything();
    const BossWordlInfoPB down = State(520);
    EXPECT_FALSE(down.Active);
    EXPECT_EQ(down.lastKill, "ThoSan");
    // Five minutes are 300,000 ms, and the second passed in `FellEverything` leaves 299,000.
    EXPECT_EQ(down.timeRenew, 5 * 60'000 - 1'000);
    server.Advance(5s);
    // Within five seconds of the fall the bot is back in a room of type 1, and a join before the
    // renewal leaves it there.
    EXPECT_EQ(Here().typeMap, 1);
    me.Send(Request::PlayerJoinSpecialByIdBoss, {1});
    EXPECT_EQ(Here().typeMap, 1) << "not yet renewed";

    // With the 6 seconds already passed this goes beyond the five minutes, so the boss stands
    // again.
    server.Advance(5min);
    EXPECT_TRUE(State(520).Active);
    me.Send(Request::PlayerJoinSpecialByIdBoss, {0});
    EXPECT_EQ(Here().typeMap, 1) << "join id 0";
}

TEST_F(BossHuntRules, EachBossWaitsInTheMapThatItsPanelNames) {
    for (const int32_t id : {0, 1, 2, 4, 5, 6, 7}) {
        server.Advance(10s);
        me.Send(Request::PlayerJoinSpecialByIdBoss, {id});
        const auto [mapName, lairName] = server.Run([this, id](Game& game) {
            const BossInfoUi* boss = nullptr;
            // The bosses are spread over three catalogues; the first that knows the id is used.
            for (const std::string name : {"BossInfo", "BossInfo_lackhe", "BossInfo_hacma"}) {
                if (!boss) {
                    boss = game.catalogues.Find(name, &BossInfoUi::id, id);
                }
            }
            const MapInfo* lair = FindMap(game, game.FindPlayer(me.Id())->room->mapId);
            // A boss or map that is not found gives an empty name, which the check below reports.
            return std::pair{boss ? boss->mapName : "", lair ? lair->NameMap : ""};
        });
        if (id == 0) {
            continue; // join id 0 joins nothing
        }
        EXPECT_FALSE(mapName.empty()) << id;
        EXPECT_EQ(lairName, mapName) << "boss " << id;
        // Leaves the lair, so that the next join is not judged by the map of this one.
        me.Send(Request::SendJoinRoom, {0, 0, 1});
    }
}

} // namespace
} // namespace solvarin::sandbox
