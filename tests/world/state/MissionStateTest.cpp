/*
 * Checks how mission records from the server combine with the mission catalogues. The record says
 * how far each step has come, the catalogue supplies names, NPCs and maps. MissionData answers
 * questions about a single record, while the state behind Receive keeps the current missions and
 * publishes them as a tracker text and as the open page, which the fixture stores in tracker and
 * page. Which page is published depends on the tab set in the interface.
 */
#include "world/state/MissionState.hpp"

#include "protocol/records/MissionRecords.hpp"
#include "tests/world/WorldFixture.hpp"

namespace solvarin {
namespace {

using namespace CMDClient;
using enum Enum_StateUINhiemVu;

// Mission 1 has bare steps and no level, mission 3 has everything. Both serve the main and the
// hidden catalogue.
constexpr const char* Missions = R"([
  {"id": 1, "listChildMission": [{"id": 0}, {"id": 1}, {"id": 2}]},
  {"id": 3, "name": "Săn", "levelRequire": 7, "rewards": [{"infoId": 282, "number": 2}], "listChildMission": [
    {"id": 0, "des": "Nhận", "numberRequire": 1, "npcId": 4, "mapId": 10},
    {"id": 1, "des": "Hạ", "numberRequire": 5, "mapId": 11},
    {"id": 2, "des": "Trả", "numberRequire": 1, "npcId": 6, "mapId": 12}]}])";

/// A mission whose steps need 1, 5000 and 1.
MissionDataPB Mission(std::int32_t id, std::int32_t first, std::int32_t second, std::int32_t third) {
    // Each step is id, required, completed. The 5000 differs from the 5 in the catalogue, so the
    // texts show that the record's number counts.
    return {.currentMissionId = id, .listChildMissions = {{0, 1, first}, {1, 5000, second}, {2, 1, third}}};
}

class MissionStateTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ProvideCatalogue("mission_info", Missions);
        ProvideCatalogue("mission_hidden_info", Missions);
        ProvideCatalogue("mission_daily_info", R"([{"id": 2, "des": "Câu {0}/{1} cá"}])");
        Game().Hub().AddSub_UpdateDescMission({&observer, [this](const std::string& text, int) { tracker = text; }});
        Game().Hub().AddSub_UpdateInfoMission({&observer, [this](const Struct_MissionInfo& info) { page = info; }});
    }

    std::string tracker;
    Struct_MissionInfo page;
};

TEST_F(MissionStateTest, TheStepsSayWhereToGoAndWhatAnNpcOffers) {
    const struct {
        MissionDataPB record;
        // With nothing done, the first step gives NPC 4 and map 10. The second step names no NPC,
        // so the answer is 6 from the last step, with map 11. A count of 6000 out of 5000 is also
        // finished and leads on to map 12. An unknown mission or a record without steps gives NPC
        // -1 and map 0.
        std::int32_t button, npc, map;
    } cases[] = {
        {Mission(3, 0, 0, 0), QuestButton::Take, 4, 10},
        {Mission(3, 1, 0, 0), QuestButton::Talk, 6, 11},
        {Mission(3, 1, 6000, 0), QuestButton::HandIn, 6, 12},
        {Mission(3, 1, 5000, 1), QuestButton::Hidden, 6, 0},
        {Mission(99, 1, 0, 0), QuestButton::Hidden, -1, 0},
        {{.currentMissionId = 3}, QuestButton::Hidden, -1, 0},
        {{.currentMissionId = 3, .listChildMissions = {{-4, 1, 0}}}, QuestButton::Hidden, 6, 0},
    };
    for (const auto& [record, button, npc, map] : cases) {
        SCOPED_TRACE(Codec::ToText(record));
        const MissionData mission(record);
        EXPECT_EQ(mission.CanShowAcceptMission(), button);
        EXPECT_EQ(mission.GetIdNpcMissionCurrent().Key, npc);
        EXPECT_EQ(mission.GetIdMapMissionCurrent(), map);
    }
}

TEST_F(MissionStateTest, TheTrackerAndTheOpenPageFollowTheServer) {
    Receive(MISSION_DATA, Mission(3, 1, 0, 0));
    // An empty record does not clear the mission: the step update that follows still lands in
    // mission 3.
    Receive(MISSION_DATA, {});
    // The message is a step id and its new count, which turns the second line into 1200/5000.
    Receive(MISSION_UPDATE_CHILD, {1, 1200});
    EXPECT_EQ(tracker,
              "<b><color=yellow>Chính: Săn</color></b>\n<color=yellow>- Yêu cầu Sm: 7\n</color>"
              "<color=green>Nhận </color>\n<color=white>Hạ (1200/5000)</color>\n<color=white>Trả </color>\n"
              "Hiện tại không có nhiệm vụ ngày");
    EXPECT_EQ(page.ProcessLevel, "Lv. 7");
    ASSERT_EQ(page.Rewards.size(), 1);
    EXPECT_EQ(page.Rewards[0].Id(), 282);

    Receive(MISSION_DAILY_PLAYER, {.Id = 2, .numberRequire = 4, .currentNumber = 1, .maxNumber = 5});
    Receive(MISSION_DAILY_UPDATE, {4});
    // The daily count reaches 4 of 4, so the line turns green and the numbers fill {0} and {1} of
    // the catalogue text. The (1/5) counts daily missions, not fish.
    EXPECT_TRUE(tracker.ends_with("(1/5)</color></b>\n<color=green>Câu 4/4 cá</color>"));
    // News of the daily mission must not replace the main page that is open.
    EXPECT_EQ(page.ProcessTitle, "Săn");

    Receive(MISSION_DAILY_PLAYER, {.currentNumber = 5, .maxNumber = 5});
    EXPECT_TRUE(tracker.ends_with("<color=green>Đã hết nhiệm vụ ngày</color>"));
}

TEST_F(MissionStateTest, AMissionThatAsksForNoPowerHasNoLevelLine) {
    Receive(MISSION_DATA, Mission(1, 0, 0, 0));
    // The tab is set before the page is asked for, and both name the same kind of mission.
    Ui().SetStateUINV(NV_CHINH);
    Game().Missions().CallSub_UpdateInfoMission(NV_CHINH);
    EXPECT_EQ(page.ProcessLevel, "");
    EXPECT_EQ(tracker.find("Yêu cầu Sm"), std::string::npos);
}

TEST_F(MissionStateTest, TheHiddenPageIsEmptyUntilThereIsAMission) {
    Ui().SetStateUINV(NV_AN);
    // A step update with no hidden mission to apply it to must leave the page empty.
    Receive(MISSION_HIDDEN_UPDATE_CHILD, {1, 3});
    EXPECT_EQ(page.ProcessTitle, "");

    Receive(MISSION_HIDDEN_DATA, Mission(3, 1, 1200, 0));
    // The page groups thousands, 1,200/5,000, where the tracker writes 1200/5000.
    EXPECT_NE(page.ProcessDescripts.find("<color=black>Hạ (1,200/5,000)</color>"), std::string::npos);

    Receive(MISSION_HIDDEN_NUMBER_SUCCESS, {5});
    EXPECT_EQ(page.ProcessDescripts, "Bạn đã làm đủ nhiệm vụ ngày hôm nay");
}

TEST_F(MissionStateTest, OnlyTheStepThatTheFirstMissionAwaitsIsReported) {
    using enum Enum_Step_Mission_1;
    // Four reports that must stay silent: another mission, the right action while the second step
    // is unfinished, the wrong action at the third step, and a mission with no step left.
    MissionData(Mission(3, 1, 0, 0)).CheckSendMission_1(INFO_MISSION);
    MissionData(Mission(1, 1, 0, 0)).CheckSendMission_1(TAB_AUTO);
    MissionData(Mission(1, 1, 5000, 0)).CheckSendMission_1(INFO_MISSION);
    MissionData(Mission(1, 1, 5000, 1)).CheckSendMission_1(MENU_NHAN_VAT);
    EXPECT_EQ(TakeRequests(), Lines{});

    // Two steps are done and the third is open, so this action is the awaited one and sends a
    // single request.
    MissionData(Mission(1, 1, 5000, 0)).CheckSendMission_1(TAB_AUTO);
    EXPECT_EQ(TakeRequests(), Lines{"9,3"});
}

} // namespace
} // namespace solvarin
