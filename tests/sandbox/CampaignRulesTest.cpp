/*
 * Checks the camp campaign and its nightmare form: the state shown to a player, the daily runs,
 * the invitation to a bystander and the reward. Two bots start in the same room with levels set by
 * hand, and a test walks them through the maps by felling the monsters and letting the clock run.
 * Where a bot stands afterwards shows whether a join was taken or refused.
 */
#include "core/catalogues/TypeBattle.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/Sandbox.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Fighter.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace solvarin::sandbox {
namespace {

using namespace std::chrono_literals;

// Requests and answers carry the battle type as a plain number, hence the casts.
constexpr auto Camp = static_cast<int32_t>(TypeBattle::DOANH_TRAI);
constexpr auto Nightmare = static_cast<int32_t>(TypeBattle::DOANH_TRAI_AC_MONG);

class CampaignRules : public testing::Test {
protected:
    void SetUp() override {
        server.Run([](Game& game) { Quieten(game); });
        for (Bot* bot : {&me, &friendNearby}) {
            bot->Send(Request::SendJoinRoom, {0, 0, 1});
        }
        SetLevel(me, 35);
        SetLevel(friendNearby, 41);
    }

    void SetLevel(const Bot& bot, int32_t level) {
        // Writes the level directly, without the experience that would lead to it.
        server.Run([&](Game& game) { game.FindPlayer(bot.Id())->Me().main.Level = level; });
    }

    InfoPhoBanPB State(int32_t mode) {
        me.Send(Request::GetInfoPhoBan, {mode});
        const auto answers = me.Take(CMDClient::INFO_PHO_BAN_PLAYER);
        // No answer gives the battle type -1, which matches neither mode.
        return answers.empty() ? InfoPhoBanPB{.battleType = -1} : answers.back();
    }

    Room RoomOf(const Bot& bot) {
        return server.Run([&](Game& game) { return *game.FindPlayer(bot.Id())->room; });
    }

    void FellEverything() {
        server.Run([&](Game& game) {
            Session& session = *game.FindPlayer(me.Id());
            for (const Fighter& unit : FightersIn(game, *session.room)) {
                if (unit.monster && !unit.IsDead()) {
                    // Set before the wound, so that the fall counts as the work of `me`.
                    unit.monster->foe = session.Id();
                    Wound(game, unit, unit.stats.at(Stat::Hp));
                }
            }
        });
        // The clock must run on before the room leads to its next map.
        server.Advance(2s);
    }

    Sandbox server{{.manualClock = true}};
    Bot me{server, "ChiHuy"};
    Bot friendNearby{server, "BanBen", 2};
};

TEST_F(CampaignRules, TheStateGivesTheBracketAndTheRunsAndTheNightmareWaitsForFifty) {
    const InfoPhoBanPB camp = State(Camp);
    EXPECT_EQ(camp.battleType, Camp);
    // Level 35 falls into the bracket that starts at 30.
    EXPECT_EQ(camp.Level, 30);
    EXPECT_EQ(camp.Point, 0);
    EXPECT_GT(camp.timeRemain, 0);
    EXPECT_EQ(State(Nightmare).Level, 50);

    me.Send(Request::JoinDtacmong);
    // At level 35 the nightmare, whose bracket is 50, refuses the join and the bot stays in its
    // room of type 1.
    EXPECT_EQ(RoomOf(me).typeMap, 1);
    for (int run = 0; run < 2; ++run) {
        me.Send(Request::JoinChienDich);
        EXPECT_EQ(RoomOf(me).mapId, 1001);
        // Leaving at once still uses up a run, so the loop spends both without a fight.
        me.Send(Request::OutPhoBan);
    }
    EXPECT_EQ(State(Camp).Point, 2);
    EXPECT_EQ(State(Camp).numberPlayed, 2);
    me.Send(Request::JoinChienDich);
    EXPECT_EQ(RoomOf(me).typeMap, 1) << "a third run";
}

TEST_F(CampaignRules, ABystanderIsAskedAlongAndTheCommandersFallPaysEveryone) {
    me.Send(Request::JoinChienDich);
    // The friend was in the same room as the join was made, and is asked with the mode and the
    // name of the one who started.
    const auto asked = friendNearby.Take(CMDClient::MASTER_CAN_CREATE_PHOBAN);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Key, Camp);
    EXPECT_EQ(asked[0].Value, "ChiHuy");
    friendNearby.Send(Request::JoinChienDich);
    EXPECT_EQ(RoomOf(friendNearby), RoomOf(me));

    for (int32_t map = 1001; map <= 1010; ++map) {
        // Felling one map must lead to the next, 1001 to 1010. The assertion stops the walk as
        // soon as one step fails.
        ASSERT_EQ(RoomOf(me).mapId, map);
        FellEverything();
    }
    EXPECT_EQ(RoomOf(me).typeMap, 1);
    EXPECT_EQ(RoomOf(friendNearby).typeMap, 1);
    for (const Bot* bot : {&me, &friendNearby}) {
        // The friend struck nothing, yet holds one of the reward as well.
        EXPECT_EQ(server.Run([&](Game& game) { return Bag::Count(*game.FindCharacter(bot->Id()), 470); }), 1);
    }
}

} // namespace
} // namespace solvarin::sandbox
