/*
 * One bot takes, fills, changes, gives up and hands in daily and hidden missions, with monsters
 * spawned one at a time to fill them. Progress is read only from the messages the server sends.
 * Take empties the queue of one kind of message, so a test first discards what fighting produced
 * and then counts what the hand-in alone brings.
 */
#include "core/items/ItemType.hpp"
#include "protocol/records/ChatRecords.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "protocol/records/ItemRecords.hpp"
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

class MissionTabRulesTest : public testing::Test {
protected:
    // Chance and strangers are removed: blows cannot miss and the field is emptied, so one attack
    // on a spawned monster is exactly one kill.
    MissionTabRulesTest() {
        me.Send(Request::SendJoinRoom, {Field.mapId, 0, 1});
        server.Run([](Game& game) {
            game.State<Liveliness>().blowsMiss = false;
            RemoveMonsters(game, Field);
        });
    }

    // Each test also fails if the server logged anything. This body runs before the members are
    // destroyed, so lines logged during their teardown are not checked.
    ~MissionTabRulesTest() override { EXPECT_THAT(log.lines, IsEmpty()); }

    void KillOne() {
        const int32_t monster = server.Run([](Game& game) { return SpawnMonster(game, Field, {.hp = 1}, {700, 300}); });
        me.Send(Request::SendInfoAttackSuccess, {.idSkill = Punch, .listEnemies = {monster}});
    }

    // Gives the oldest update not yet taken and drops the rest; at(0) throws if there was none.
    MissionDailyDataPB Daily() { return me.Take(MISSION_DAILY_PLAYER).at(0); }

    LogCapture log;
    Sandbox server{{.manualClock = true}};
    Bot me{server, "HoaMai"};
};

TEST_F(MissionTabRulesTest, AMissionIsTakenFilledByFightingAndHandedInForItsReward) {
    // With no mission in hand, handing in earns only a notice.
    me.Send(Request::CompleteMissionDaily);
    EXPECT_THAT(me.Take(SERVER_NOTICE), SizeIs(1));

    me.Send(Request::ReceiveMissionDaily);
    const MissionDailyDataPB taken = Daily();
    EXPECT_EQ(taken.Id, 1);
    EXPECT_EQ(taken.currentNumber, 1);
    EXPECT_EQ(taken.maxNumber, 10);
    me.Send(Request::ReceiveMissionDaily);
    EXPECT_THAT(me.Take(SERVER_NOTICE), SizeIs(1));

    // Counting from 1 stops one kill short, so the next KillOne alone must complete the mission.
    for (int kill = 1; kill < taken.numberRequire; ++kill) {
        KillOne();
    }
    EXPECT_EQ(me.Take(MISSION_DAILY_UPDATE).back().Value, taken.numberRequire - 1);
    KillOne();
    EXPECT_TRUE(Daily().Completed);

    // Drops equipment messages from the fighting, so that the single one counted below is the
    // reward.
    me.Take(NEW_LIST_EQUIP);
    me.Send(Request::CompleteMissionDaily);
    EXPECT_EQ(Daily().Id, 0);
    EXPECT_THAT(me.Take(NEW_LIST_EQUIP), SizeIs(1));
}

TEST_F(MissionTabRulesTest, GivingUpUsesOneOfTheDaysMissionsAndTheNextIsAnother) {
    me.Send(Request::ReceiveMissionDaily);
    EXPECT_EQ(Daily().Id, 1);
    me.Send(Request::CancelMissionDaily);
    EXPECT_EQ(Daily().Id, 0);
    me.Send(Request::ReceiveMissionDaily);
    const MissionDailyDataPB next = Daily();
    EXPECT_EQ(next.Id, 2);
    // The mission given up still counts, so this is already the second of the day.
    EXPECT_EQ(next.currentNumber, 2);
}

TEST_F(MissionTabRulesTest, AHiddenMissionIsTakenChangedForDiamondsFilledAndReported) {
    me.Send(Request::FirstCallInfoNvAn);
    EXPECT_EQ(me.Take(MISSION_HIDDEN_DATA).at(0).currentMissionId, 0);
    me.Send(Request::BaoCaoNvAn);
    EXPECT_THAT(me.Take(SERVER_NOTICE), SizeIs(1));

    me.Send(Request::NhanNvAn);
    EXPECT_EQ(me.Take(MISSION_HIDDEN_DATA).at(0).currentMissionId, 1);
    me.Send(Request::DoiNvAn);
    const MissionDataPB changed = me.Take(MISSION_HIDDEN_DATA).at(0);
    EXPECT_EQ(changed.currentMissionId, 2);
    // Resources holds the diamonds left after the change, not its price.
    EXPECT_EQ(me.Take(UPDATE_RESOURCE).back().Resources.at(ItemId(ItemType::KIM_CUONG)), 300);

    // The second row asks for ten kills of the second kind of monster.
    const ChildMissionPB step = changed.listChildMissions.at(0);
    for (int kill = 0; kill < step.numberRequire; ++kill) {
        const int32_t monster =
            server.Run([](Game& game) { return SpawnMonster(game, Field, {.kind = 2, .hp = 1}, {700, 300}); });
        // KillOne is no use here, as it spawns the default kind, which this step does not ask for.
        me.Send(Request::SendInfoAttackSuccess, {.idSkill = Punch, .listEnemies = {monster}});
    }
    EXPECT_EQ(me.Take(MISSION_HIDDEN_UPDATE_CHILD).back().Value, step.numberRequire);
    EXPECT_TRUE(me.Take(MISSION_HIDDEN_DATA).at(0).Success);

    me.Take(NEW_LIST_EQUIP);
    me.Send(Request::BaoCaoNvAn);
    // Reporting raises the count of finished missions and clears the current one back to 0.
    EXPECT_EQ(me.Take(MISSION_HIDDEN_NUMBER_SUCCESS).back().Value, 1);
    EXPECT_EQ(me.Take(MISSION_HIDDEN_DATA).back().currentMissionId, 0);
    EXPECT_THAT(me.Take(NEW_LIST_EQUIP), SizeIs(1));
}

} // namespace
} // namespace solvarin::sandbox
