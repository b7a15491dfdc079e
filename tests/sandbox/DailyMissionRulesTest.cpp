/*
 * Checks daily missions by playing them through a bot against a sandbox server. A mission is
 * requested, filled by killing monsters and handed in, or given up for the next one. The bot sends
 * requests and the tests read the records queued for it, so each expectation depends on what
 * earlier steps have already taken.
 */
#include "protocol/records/ChatRecords.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "protocol/records/MissionRecords.hpp"
#include "protocol/records/RewardRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/world/Stage.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>

namespace solvarin::sandbox {
namespace {

using namespace CMDClient;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int32_t Punch = 101;
constexpr Room Field{1};

class DailyMissionRulesTest : public testing::Test {
protected:
    DailyMissionRulesTest() {
        me.Send(Request::SendJoinRoom, {Field.mapId, 0, 1});
        server.Run([](Game& game) {
            // A missed blow would leave a monster alive and make the kill count unpredictable.
            game.State<Liveliness>().blowsMiss = false;
            RemoveMonsters(game, Field);
        });
    }

    // Runs before the members are destroyed, so the server is still alive when the log is read.
    ~DailyMissionRulesTest() override { EXPECT_THAT(log.lines, IsEmpty()); }

    void KillOne() {
        // One hit point makes a single blow a kill, so one call counts for exactly one step of the
        // mission.
        const int32_t monster = server.Run([](Game& game) { return SpawnMonster(game, Field, {.hp = 1}, {700, 300}); });
        me.Send(Request::SendInfoAttackSuccess, {.idSkill = Punch, .listEnemies = {monster}});
    }

    MissionDailyDataPB Daily() { return me.Take(MISSION_DAILY_PLAYER).at(0); }

    LogCapture log;
    Sandbox server{{.manualClock = true}};
    Bot me{server, "HoaMai"};
};

TEST_F(DailyMissionRulesTest, AMissionIsTakenFilledByFightingAndHandedInForItsReward) {
    me.Send(Request::CompleteMissionDaily);
    EXPECT_THAT(me.Take(SERVER_NOTICE), SizeIs(1));

    me.Send(Request::ReceiveMissionDaily);
    const MissionDailyDataPB taken = Daily();
    EXPECT_EQ(taken.Id, 1);
    EXPECT_EQ(taken.currentNumber, 1);
    EXPECT_EQ(taken.maxNumber, 10);
    me.Send(Request::ReceiveMissionDaily);
    EXPECT_THAT(me.Take(SERVER_NOTICE), SizeIs(1));

    // Stops one kill short: if five were required, four kills happen here, the last update reads
    // 4, and the fifth completes the mission below.
    for (int kill = 1; kill < taken.numberRequire; ++kill) {
        KillOne();
    }
    EXPECT_EQ(me.Take(MISSION_DAILY_UPDATE).back().Value, taken.numberRequire - 1);
    KillOne();
    EXPECT_TRUE(Daily().Completed);

    // Drops equipment lists already queued, so the one counted below comes from handing in.
    me.Take(NEW_LIST_EQUIP);
    me.Send(Request::CompleteMissionDaily);
    EXPECT_EQ(Daily().Id, 0);
    EXPECT_THAT(me.Take(NEW_LIST_EQUIP), SizeIs(1));
}

TEST_F(DailyMissionRulesTest, GivingUpUsesOneOfTheDaysMissionsAndTheNextIsAnother) {
    me.Send(Request::ReceiveMissionDaily);
    EXPECT_EQ(Daily().Id, 1);
    me.Send(Request::CancelMissionDaily);
    EXPECT_EQ(Daily().Id, 0);
    me.Send(Request::ReceiveMissionDaily);
    const MissionDailyDataPB next = Daily();
    EXPECT_EQ(next.Id, 2);
    EXPECT_EQ(next.currentNumber, 2);
}

} // namespace
} // namespace solvarin::sandbox
