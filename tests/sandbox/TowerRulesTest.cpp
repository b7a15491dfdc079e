/*
 * Checks the two tower modes, a personal climb and a shared event map, by sending a bot's requests
 * and reading the answers and the game's own state. `SetUp` quietens the sandbox, puts the bot on
 * an ordinary map and raises it to level 12, since the tower turns away a player of level 9. The
 * clock is manual, so opening hours, daily runs and the step to the next floor come exactly when a
 * test advances it.
 */
#include "core/catalogues/TypeBattle.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/MapRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/Sandbox.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Fighter.hpp"
#include "sandbox/world/Stage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace solvarin::sandbox {
namespace {

using namespace std::chrono_literals;

constexpr int32_t Tower = static_cast<int32_t>(TypeBattle::THAP_THU_THACH);
constexpr int32_t EventMap = static_cast<int32_t>(TypeBattle::THAP_SU_KIEN);
// In milliseconds, the unit of `timeRemain`.
constexpr int64_t Hour = 60 * 60 * 1000;

class TowerRules : public testing::Test {
protected:
    void SetUp() override {
        server.Run([](Game& game) { Quieten(game); });
        me.Send(Request::SendJoinRoom, {0, 0, 1});
        SetLevel(12);
    }

    void SetLevel(int32_t level) {
        server.Run([this, level](Game& game) { game.FindPlayer(me.Id())->Me().main.Level = level; });
    }

    // Returns the latest answer. Without one, `battleType` is -1, so the caller's comparison fails
    // instead of reading from an empty list.
    InfoPhoBanPB State(int32_t mode) {
        me.Send(Request::GetInfoPhoBan, {mode});
        const std::vector<InfoPhoBanPB> answers = me.Take(CMDClient::INFO_PHO_BAN_PLAYER);
        return answers.empty() ? InfoPhoBanPB{.battleType = -1} : answers.back();
    }

    // Dereferences the player and its room, so the bot has to be online and inside a room.
    Room Here() {
        return server.Run([this](Game& game) { return *game.FindPlayer(me.Id())->room; });
    }

    void FellEverything() {
        server.Run([this](Game& game) {
            Session& session = *game.FindPlayer(me.Id());
            for (const Fighter& unit : FightersIn(game, *session.room)) {
                if (unit.monster && !unit.IsDead()) {
                    // Set before the wound, so the monster is already tied to this player when its
                    // fall is handled.
                    unit.monster->foe = session.Id();
                    Wound(game, unit, unit.stats.at(Stat::Hp));
                }
            }
        });
        // What follows a fall runs on timers: the move to the next floor, or the event map's new
        // monsters.
        server.Advance(2s);
    }

    Sandbox server{{.manualClock = true}};
    Bot me{server, "LeoThap"};
};

TEST_F(TowerRules, TheTowerOpensByTheClockForThreeRunsADay) {
    // The test's clock starts at 19:00 in the players' country: the tower closes at 22:00.
    InfoPhoBanPB open = State(Tower);
    EXPECT_EQ(open.battleType, Tower);
    EXPECT_EQ(open.State, 1);
    EXPECT_EQ(open.timeRemain, 3 * Hour);
    EXPECT_EQ(open.numberPlayed, 0);

    // Entering is what uses up a run; each one here is left at once with no guard felled.
    for (int run = 1; run <= 3; ++run) {
        me.Send(Request::JoinMapThuThach, {0});
        EXPECT_EQ(Here().mapId, 3000) << run;
        me.Send(Request::OutPhoBan);
        EXPECT_EQ(Here().typeMap, 1);
    }
    // State 2 covers both reasons for being shut: here the runs are spent although the hour is
    // right, and below it is the hour.
    EXPECT_EQ(State(Tower).State, 2);
    me.Send(Request::JoinMapThuThach, {0});
    EXPECT_EQ(Here().typeMap, 1) << "a fourth run";

    // At 23:00 it is shut until 6:00, and the next day brings its runs back.
    server.Advance(std::chrono::milliseconds(4 * Hour));
    const InfoPhoBanPB shut = State(Tower);
    EXPECT_EQ(shut.State, 2);
    EXPECT_EQ(shut.timeRemain, 7 * Hour);
    // 23:00 plus eight hours is 7:00 the next day, one hour after opening.
    server.Advance(std::chrono::milliseconds(8 * Hour));
    EXPECT_EQ(State(Tower).numberPlayed, 0);
    EXPECT_EQ(State(Tower).State, 1);
}

TEST_F(TowerRules, AFloorOpensTheNextOnlyWhenAllItsGuardsFallAndTheBestFloorIsKept) {
    SetLevel(9);
    me.Send(Request::JoinMapThuThach, {0});
    EXPECT_EQ(Here().typeMap, 1) << "below level 10";
    SetLevel(12);

    me.Send(Request::JoinMapThuThach, {0});
    const Room first = Here();
    EXPECT_EQ(first.mapId, 3000);
    EXPECT_EQ(first.typeMap, Tower);
    const std::vector<BattleStatePB> states = me.Take(CMDClient::UPDATE_STATE_BATTLE);
    // Guards the `back()` below against an empty list.
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().Type, 1);

    FellEverything();
    const Room second = Here();
    // Floors are consecutive maps, so clearing 3000 leads to 3001, while the area stays the same
    // throughout a run.
    EXPECT_EQ(second.mapId, 3001);
    EXPECT_EQ(second.area, first.area) << "the run's own rooms";
    EXPECT_EQ(State(Tower).Point, 1);

    // Another player's run is a room of its own.
    Bot other{server, "NguoiKhac"};
    other.Send(Request::SendJoinRoom, {0, 0, 1});
    server.Run([&](Game& game) { game.FindPlayer(other.Id())->Me().main.Level = 15; });
    other.Send(Request::JoinMapThuThach, {0});
    // Both players are in the tower, and the area is what keeps their runs apart.
    EXPECT_NE(server.Run([&](Game& game) { return game.FindPlayer(other.Id())->room->area; }), first.area);

    me.Send(Request::OutPhoBan);
    // Leaving ends the run but not the record of the best floor.
    EXPECT_EQ(State(Tower).Point, 1);

    // Cleared floors stand on the tower's board once they pass what the level gives.
    me.Send(Request::JoinMapThuThach, {0});
    // The new run starts from the first floor again. Six clears therefore give 6 on the board, not
    // 7 on top of the earlier 1.
    for (int floor = 1; floor <= 6; ++floor) {
        FellEverything();
    }
    me.Send(Request::GetRankInfo, {.Key = 9});
    const auto boards = me.Take(CMDClient::RABK_INFO);
    ASSERT_EQ(boards.size(), 1u);
    const auto mine = std::ranges::find(boards[0].listRanks, me.Id(), &RankPB::playerId);
    ASSERT_NE(mine, boards[0].listRanks.end());
    EXPECT_EQ(mine->Value, 6);
}

TEST_F(TowerRules, TheEventMapIsSharedAndEveryMonsterLeavesAnIngredient) {
    const InfoPhoBanPB open = State(EventMap);
    EXPECT_EQ(open.battleType, EventMap);
    EXPECT_EQ(open.State, 1);
    // Counted from 19:00, so the event map stays open until 22:30, half an hour longer than the
    // tower.
    EXPECT_EQ(open.timeRemain, 3 * Hour + Hour / 2);

    me.Send(Request::JoinMapThapSuKien);
    EXPECT_EQ(Here().mapId, 8000);
    FellEverything();
    const int64_t ingredients = server.Run([this](Game& game) {
        Character& character = game.FindPlayer(me.Id())->Me();
        int64_t count = 0;
        // Which of the four a monster leaves is not checked, only their sum: six monsters, six
        // ingredients.
        for (const int32_t item : {15001, 15002, 15003, 15004}) {
            count += Bag::Count(character, item);
        }
        return count;
    });
    EXPECT_EQ(ingredients, 6);
    // `FellEverything` struck down whatever was alive, so those standing now came back within its
    // two seconds.
    const int32_t standing = server.Run([this](Game& game) {
        int32_t alive = 0;
        for (const Monster& monster : StageOf(game, *game.FindPlayer(me.Id())->room).monsters) {
            alive += monster.IsDead() ? 0 : 1;
        }
        return alive;
    });
    EXPECT_EQ(standing, 6) << "the field is stocked again";
}

} // namespace
} // namespace solvarin::sandbox
