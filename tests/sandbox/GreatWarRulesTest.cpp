/*
 * Follows one player through the great war on a sandbox server: reading its state, listing its
 * areas, joining one and being sent home when time runs out. Time is driven by hand, so the
 * closing can be reached at once and the remaining time compared exactly. A second test covers the
 * choice of blessing.
 */
#include "core/catalogues/TypeBattle.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/ChatRecords.hpp"
#include "protocol/records/MapRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/Sandbox.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Stage.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace solvarin::sandbox {
namespace {

using namespace std::chrono_literals;

constexpr auto GreatWar = static_cast<int32_t>(TypeBattle::DAI_CHIEN_MORVATH);

class GreatWarRules : public testing::Test {
protected:
    void SetUp() override {
        server.Run([](Game& game) { Quieten(game); });
        me.Send(Request::SendJoinRoom, {0, 0, 1});
    }

    // Copies the room out of the server. The player must be in one, since the pointer is
    // dereferenced.
    Room Here() {
        return server.Run([this](Game& game) { return *game.FindPlayer(me.Id())->room; });
    }

    Sandbox server{{.manualClock = true}};
    Bot me{server, "SaoDen"};
};

TEST_F(GreatWarRules, TheWarListsItsSevenAreasTakesThePlayerToOneAndEndsByTheClock) {
    me.Send(Request::GetInfoPhoBan, {GreatWar});
    const auto states = me.Take(CMDClient::INFO_PHO_BAN_PLAYER);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].State, 1);
    // The time is in milliseconds: 480,000 is the eight minutes that the clock is moved past
    // below.
    EXPECT_EQ(states[0].timeRemain, 8 * 60'000);

    me.Send(Request::GetInfoArenaPhoBanDaiChien);
    const auto lists = me.Take(CMDClient::PLAYER_GET_INFO_AREA);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].mapId, 2000);
    EXPECT_EQ(lists[0].typeMap, GreatWar);
    ASSERT_EQ(lists[0].listInfoes.size(), 7u);
    // Areas are numbered from one, so index 2 holds area 3, the one joined next.
    EXPECT_EQ(lists[0].listInfoes[2].idArea, 3);

    me.Send(Request::JoinDaiChienMorvath, {3});
    EXPECT_EQ(Here(), (Room{.mapId = 2000, .area = 3, .typeMap = GreatWar}));
    me.Send(Request::GetInfoArenaPhoBanDaiChien);
    // Compared with the earlier list and not with a fixed number, so players already in the area
    // do not matter.
    EXPECT_EQ(me.Take(CMDClient::PLAYER_GET_INFO_AREA).back().listInfoes[2].numberPlayer,
              lists[0].listInfoes[2].numberPlayer + 1);

    // One second beyond the eight minutes, so the war is surely over.
    server.Advance(8min + 1s);
    EXPECT_EQ(Here().typeMap, 1) << "sent home when the war closes";
    me.Send(Request::JoinDaiChienMorvath, {3});
    EXPECT_EQ(Here().typeMap, 1) << "a closed war";
}

TEST_F(GreatWarRules, TheBlessingIsKeptOnlyForOneOfTheThree) {
    // 4 lies outside the three choices and brings no notice, while 3 brings exactly one.
    me.Send(Request::ChonPhuPhepSaoDen, {4});
    EXPECT_TRUE(me.Take(CMDClient::SERVER_NOTICE).empty());
    me.Send(Request::ChonPhuPhepSaoDen, {3});
    ASSERT_EQ(me.Take(CMDClient::SERVER_NOTICE).size(), 1u);
}

} // namespace
} // namespace solvarin::sandbox
