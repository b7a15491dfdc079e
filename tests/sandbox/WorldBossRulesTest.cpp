/*
 * Follows the world bosses through their rounds with two bots: when a boss can be joined, how
 * damage is ranked, what its fall pays and when the next round begins. Requests go in as a client
 * would send them, but `Strike` wounds the boss directly so that the damage is an exact number.
 * Rankings, the way home and new rounds depend on the manual clock, so the tests advance it before
 * reading them.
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

constexpr auto Omega = static_cast<int32_t>(TypeBattle::SAN_BOSS_OMEGA);
constexpr auto Hakieu = static_cast<int32_t>(TypeBattle::BOSS_TG_HAKIEU);
constexpr auto Cogiap = static_cast<int32_t>(TypeBattle::BOSS_TG_COGIAP);
// The one who fells the boss gets the gold chest, and another who dealt damage gets the silver
// one.
constexpr int32_t GoldChest = 867, SilverChest = 868;

class WorldBossRules : public testing::Test {
protected:
    void SetUp() override {
        server.Run([](Game& game) { Quieten(game); });
        for (Bot* bot : {&me, &ally}) {
            bot->Send(Request::SendJoinRoom, {0, 0, 1});
        }
    }

    InfoPhoBanPB State(int32_t mode) {
        me.Send(Request::GetInfoPhoBan, {mode});
        const auto answers = me.Take(CMDClient::INFO_PHO_BAN_PLAYER);
        // With no answer the mode is -1, which matches no boss, so the caller's check fails
        // cleanly.
        return answers.empty() ? InfoPhoBanPB{.battleType = -1} : answers.back();
    }

    int32_t TypeMapOf(const Bot& bot) {
        return server.Run([&](Game& game) { return game.FindPlayer(bot.Id())->room->typeMap; });
    }

    // Wounds every living monster in the bot's room, so the bot must have joined the boss first.
    void Strike(const Bot& bot, int64_t damage) {
        server.Run([&](Game& game) {
            Session& session = *game.FindPlayer(bot.Id());
            for (const Fighter& unit : FightersIn(game, *session.room)) {
                if (unit.monster && !unit.IsDead()) {
                    unit.monster->foe = session.Id();
                    // Damage is cut to what the boss has left. A blow of 10,000,000 therefore
                    // fells it and counts only for the remaining Hp.
                    Wound(game, unit, std::min(damage, unit.stats.at(Stat::Hp)));
                }
            }
        });
        server.Advance(100ms);
    }

    int64_t Held(const Bot& bot, int32_t item) {
        return server.Run([&](Game& game) { return Bag::Count(*game.FindCharacter(bot.Id()), item); });
    }

    Sandbox server{{.manualClock = true}};
    Bot me{server, "DiemDanh"};
    Bot ally{server, "DongDoi", 3};
};

TEST_F(WorldBossRules, EachBossKeepsItsOwnCycleAndOnlyOneThatHasAppearedCanBeJoined) {
    const InfoPhoBanPB omega = State(Omega);
    EXPECT_EQ(omega.battleType, Omega);
    EXPECT_EQ(omega.State, 4);
    // Minutes in milliseconds. The Omega is present with seven left, while the last boss, in state
    // 0, still has two to wait.
    EXPECT_EQ(omega.timeRemain, 7 * 60'000);
    EXPECT_EQ(State(Hakieu).State, 4);
    const InfoPhoBanPB cogiap = State(Cogiap);
    EXPECT_EQ(cogiap.State, 0);
    EXPECT_EQ(cogiap.timeRemain, 2 * 60'000);

    me.Send(Request::JoinSanBossCGP);
    // A refused request leaves the player on the ordinary map, whose type is 1.
    EXPECT_EQ(TypeMapOf(me), 1);
    me.Send(Request::JoinSanBossOmega);
    EXPECT_EQ(TypeMapOf(me), Omega);
}

TEST_F(WorldBossRules, TheDamageIsRankedAndTheFallPaysEveryDealerAndTheKillerMost) {
    me.Send(Request::JoinSanBossOmega);
    ally.Send(Request::JoinSanBossOmega);
    // The ally strikes first and harder, so the order on the board must come from the damage.
    Strike(ally, 30'000);
    Strike(me, 10'000);
    // The board comes on a timer, not with the blow itself.
    server.Advance(1s);
    const auto boards = me.Take(CMDClient::TOP_DAME_OMEGA);
    ASSERT_FALSE(boards.empty());
    const ListPBLongString& board = boards.back();
    // Two dealers and one extra row, which gives the reader's own place as text.
    ASSERT_EQ(board.Lists.size(), 3u);
    EXPECT_EQ(board.Lists[0].Value, "DongDoi");
    EXPECT_EQ(board.Lists[0].Key, 30'000);
    EXPECT_EQ(board.Lists[1].Key, 10'000);
    EXPECT_EQ(board.Lists[2].Value, "2") << "the player's own place comes last";

    // Fells the boss and also lifts this player past the ally's 30,000, which is why both names
    // below are the same.
    Strike(me, 10'000'000);
    EXPECT_EQ(Held(me, GoldChest), 1);
    // The chests do not add up: the killer's gold replaces the silver.
    EXPECT_EQ(Held(me, SilverChest), 0);
    EXPECT_EQ(Held(ally, SilverChest), 1);
    EXPECT_EQ(Held(ally, GoldChest), 0);

    // The fight stays on the Omega's damage board.
    me.Send(Request::GetRankInfo, {.Key = 18});
    const auto boards18 = me.Take(CMDClient::RABK_INFO);
    ASSERT_EQ(boards18.size(), 1u);
    ASSERT_GE(boards18[0].listRanks.size(), 2u);
    EXPECT_EQ(boards18[0].listRanks[0].playerId, me.Id());
    // The ally took 30,000 and this player the rest, at least 370,000 for a boss of 400,000 Hp or
    // more.
    EXPECT_GE(boards18[0].listRanks[0].Value, 400'000 - 30'000);

    const InfoPhoBanPB after = State(Omega);
    EXPECT_EQ(after.State, 0) << "felled for this round";
    EXPECT_EQ(after.killerPre, "DiemDanh");
    EXPECT_EQ(after.top1Damge, "DiemDanh");
    // The players stay a few seconds after the fall and are then taken back to the ordinary map.
    server.Advance(6s);
    EXPECT_EQ(TypeMapOf(me), 1);
    EXPECT_EQ(TypeMapOf(ally), 1);

    // The next round brings a new boss.
    server.Advance(10min);
    EXPECT_EQ(State(Omega).State, 4);
}

} // namespace
} // namespace solvarin::sandbox
