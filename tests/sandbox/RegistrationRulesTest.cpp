/*
 * Follows timed battle modes through their rounds: when registration is open, who may register,
 * how many have, and what happens once the fight starts and ends. Two bots are used so that what
 * one player does can be compared with what a bystander sees. Time moves only through Advance, so
 * the tests start at a fixed point of the cycle and each wait is added to the ones before it. Ask
 * fetches the state of a mode and also brings the count of registrations, which LastCount then
 * reads.
 */
#include "core/catalogues/TypeBattle.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/MapRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/Sandbox.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/BattleModes.hpp"

#include <gtest/gtest.h>

namespace solvarin::sandbox {
namespace {

using enum TypeBattle;

constexpr int64_t Minute = 60'000;

class RegistrationRules : public testing::Test {
protected:
    // Returns the newest answer, or a battleType of -1 if none came.
    InfoPhoBanPB Ask(Bot& bot, TypeBattle mode) {
        bot.Send(Request::GetInfoPhoBan, {static_cast<int32_t>(mode)});
        const std::vector<InfoPhoBanPB> answers = bot.Take(CMDClient::INFO_PHO_BAN_PLAYER);
        return answers.empty() ? InfoPhoBanPB{.battleType = -1} : answers.back();
    }

    // Sends nothing itself: a registration or an Ask must come first. Without a waiting message it
    // gives -1, which no real count can be mistaken for.
    int32_t LastCount(Bot& bot, MessageId<PBInt> message) {
        const std::vector<PBInt> counts = bot.Take(message);
        return counts.empty() ? -1 : counts.back().Value;
    }

    Sandbox server{{.manualClock = true}};
    Bot me{server, "BaoDanh", 1};
    Bot other{server, "CungDanh", 2};
};

TEST_F(RegistrationRules, EachModeGoesRoundItsCycleAndTheHubsHeadersDiffer) {
    // At the hour the arena and the junior tournament take names, the clan war is shut and the squad war is on.
    struct Case {
        TypeBattle mode;
        int32_t state;
        int64_t remainingMs;
    } cases[] = {
        {DAI_HOI_VO_THUAT, ModeState::Open, 4 * Minute},    {DHVT_NHI_DONG, ModeState::Open, 3 * Minute},
        {DAI_CHIEN_GIA_TOC, ModeState::Closed, 2 * Minute}, {TIEU_DOI_CHIEN, ModeState::Running, 4 * Minute},
        {DHVT_NGOAI_HANG, ModeState::Running, 2 * Minute},  {SON_THUY_PK, ModeState::Open, 6 * Minute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const InfoPhoBanPB info = Ask(me, c.mode);
        EXPECT_EQ(info.battleType, static_cast<int32_t>(c.mode));
        EXPECT_EQ(info.State, c.state);
        EXPECT_EQ(info.timeRemain, c.remainingMs);
    }
    // Two minutes on, the clan war opens, and every ten minutes the round begins again.
    server.Advance(std::chrono::milliseconds(2 * Minute));
    EXPECT_EQ(Ask(me, DAI_CHIEN_GIA_TOC).State, ModeState::Open);
    EXPECT_EQ(PhaseOf(Sandbox::TestEpochMs + 10 * Minute, DAI_HOI_VO_THUAT).round,
              PhaseOf(Sandbox::TestEpochMs, DAI_HOI_VO_THUAT).round + 1);
}

TEST_F(RegistrationRules, APlayerRegistersOnceARoundAndIsCountedByOthers) {
    // The answer of Ask is ignored here; it is sent for the count that comes with it. Starting
    // from that count keeps the test free of how many were registered already.
    const int32_t before = [&] {
        Ask(other, DAI_HOI_VO_THUAT);
        return LastCount(other, CMDClient::NUMBER_DK_VO_DAI);
    }();
    me.Send(Request::JoinDauTruongMorvath, {0});
    ASSERT_EQ(me.Take(CMDClient::DANG_KI_THANH_CONG_VO_DAI).size(), 1u);
    EXPECT_EQ(LastCount(me, CMDClient::NUMBER_DK_VO_DAI), before + 1);

    // A second registration is refused and counts nothing.
    me.Send(Request::JoinDauTruongMorvath, {0});
    EXPECT_TRUE(me.Take(CMDClient::DANG_KI_THANH_CONG_VO_DAI).empty());
    const InfoPhoBanPB mine = Ask(me, DAI_HOI_VO_THUAT);
    EXPECT_EQ(mine.State, ModeState::Registered);
    EXPECT_EQ(LastCount(me, CMDClient::NUMBER_DK_VO_DAI), before + 1);
    // Registered is the view of the one who registered; to the other bot the same round is still
    // open.
    EXPECT_EQ(Ask(other, DAI_HOI_VO_THUAT).State, ModeState::Open);

    // The registration holds for its round alone.
    server.Advance(std::chrono::milliseconds(10 * Minute));
    EXPECT_EQ(Ask(me, DAI_HOI_VO_THUAT).State, ModeState::Open);
    EXPECT_EQ(LastCount(me, CMDClient::NUMBER_DK_VO_DAI), before);
}

TEST_F(RegistrationRules, NoRegistrationOutsideItsTimeAndTheClanWarWantsAClan) {
    // Under way, or shut.
    me.Send(Request::JoinTieuDoiChien);
    me.Send(Request::RegisterDaiHoiVoThuat_NgoaiHang);
    me.Send(Request::JoinDaiChienGiaToc, {0});
    EXPECT_TRUE(me.Take(CMDClient::DANG_KI_THANH_CONG_VO_DAI).empty());
    EXPECT_EQ(Ask(me, TIEU_DOI_CHIEN).State, ModeState::Running);

    // The clan war is open now, so this refusal can only be for the lack of a clan, unlike the one
    // before it.
    server.Advance(std::chrono::milliseconds(2 * Minute));
    me.Send(Request::JoinDaiChienGiaToc, {0});
    EXPECT_TRUE(me.Take(CMDClient::DANG_KI_THANH_CONG_VO_DAI).empty());
    EXPECT_EQ(Ask(me, DAI_CHIEN_GIA_TOC).State, ModeState::Open);

    // Writing a guild name is enough to count as a clan member; it is set directly, without
    // founding or joining one.
    server.Run([&](Game& game) { game.FindCharacter(me.Id())->main.guildName = "Rồng Lửa"; });
    me.Send(Request::JoinDaiChienGiaToc, {0});
    EXPECT_EQ(me.Take(CMDClient::DANG_KI_THANH_CONG_VO_DAI).size(), 1u);
    EXPECT_EQ(LastCount(me, CMDClient::NUMBER_DANG_KI_BHC), 4);
    EXPECT_EQ(Ask(me, DAI_CHIEN_GIA_TOC).State, ModeState::Registered);
}

TEST_F(RegistrationRules, TheRegisteredAreTakenToTheFightAndSentHomeWithItsPoints) {
    me.Send(Request::JoinDauTruongMorvath, {0});
    // Clears the messages from entering the world, so that those found later come from being moved
    // to the fight and back.
    me.Take(CMDClient::INFOR_ROOM);
    other.Take(CMDClient::INFOR_ROOM);

    // Four minutes on, the round is fought.
    server.Advance(std::chrono::milliseconds(4 * Minute + Game::TickMs));
    const std::vector<InfoMapToPlayerJoinPB> there = me.Take(CMDClient::INFOR_ROOM);
    ASSERT_EQ(there.size(), 1u);
    EXPECT_EQ(there[0].typeMap, static_cast<int32_t>(DAI_HOI_VO_THUAT));
    const std::vector<BattleStatePB> begun = me.Take(CMDClient::UPDATE_STATE_BATTLE);
    ASSERT_EQ(begun.size(), 1u);
    // State 2 announces the start of the fight and 3, further down, its end.
    EXPECT_EQ(begun[0].State, 2);
    EXPECT_GT(begun[0].Time, 3 * Minute);
    // The bystander did not register and must stay where it is.
    EXPECT_TRUE(other.Take(CMDClient::INFOR_ROOM).empty());

    // When it ends, the fighters go home with its points.
    server.Advance(std::chrono::milliseconds(4 * Minute));
    const std::vector<InfoMapToPlayerJoinPB> home = me.Take(CMDClient::INFOR_ROOM);
    ASSERT_EQ(home.size(), 1u);
    EXPECT_EQ(home[0].typeMap, static_cast<int32_t>(NORMAL));
    const std::vector<BattleStatePB> ended = me.Take(CMDClient::UPDATE_STATE_BATTLE);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].State, 3);
    // The ten points go to the fighter alone.
    EXPECT_EQ(Ask(me, DAI_HOI_VO_THUAT).Point, 10);
    EXPECT_EQ(Ask(other, DAI_HOI_VO_THUAT).Point, 0);
}

TEST_F(RegistrationRules, TheMountainIsEnteredOnlyWhileItIsOpen) {
    // This mode has no registration: the request itself moves the player while the mountain is
    // open.
    me.Send(Request::JoinSonThuyPk);
    const std::vector<InfoMapToPlayerJoinPB> joins = me.Take(CMDClient::INFOR_ROOM);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins.back().typeMap, static_cast<int32_t>(SON_THUY_PK));

    server.Advance(std::chrono::milliseconds(6 * Minute));
    // The second bot asks because the first is already inside; the six minutes of opening are
    // over.
    other.Send(Request::JoinSonThuyPk);
    EXPECT_TRUE(other.Take(CMDClient::INFOR_ROOM).empty());
    EXPECT_EQ(Ask(other, SON_THUY_PK).State, ModeState::Closed);
}

} // namespace
} // namespace solvarin::sandbox
