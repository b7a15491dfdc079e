/*
 * Checks the boss hunt pages against a small catalogue put in place of the real one. Each row
 * becomes a tab button, and choosing one fills in the name, map, drops and portrait from the row,
 * while the last kill, the renewal time and the join button follow the server's state record. A
 * boss carries two numbers that must not be mixed up: spinId is sent to ask for its state, id is
 * sent to join.
 */
#include "battlemodes/hub/PopupPhoBan.hpp"
#include "battlemodes/hunt/SanBoss.hpp"
#include "protocol/Frames.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "tests/support/ScreenTest.hpp"
#include "ui/manager/PopupCatalogue.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using namespace CMDClient;
using testing::ElementsAre;

constexpr int HuntHeader = 5;
constexpr int LackheHeader = 8;
constexpr int HacmaHeader = 10;

class HuntTab : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Supplied before the interface is built and the hub opened, since the tab buttons come
        // from these rows. The first row has drops and a scale. The second has id 0 and neither of
        // the two, which the later test relies on.
        ProvideCatalogue("BossInfo", R"([
            {"id": 7, "spinId": 520, "name": "Một", "time": "Sáng", "mapName": "Hang", "sizeScale": 1.5,
             "listGiftDieRandom": [{"infoId": 2, "number": 1}, {"infoId": 206, "number": 3}]},
            {"id": 0, "spinId": 521, "name": "Hai", "time": "Trưa", "mapName": "Đầm"},
            {"id": 3, "spinId": 522, "name": "Ba", "time": "Chiều", "mapName": "Vực"},
            {"id": 4, "spinId": 523, "name": "Bốn", "time": "Tối", "mapName": "Hang"},
            {"id": 5, "spinId": 524, "name": "Năm", "time": "Đêm", "mapName": "Đầm"}])");
        Ui().Init();
        TakeRequests();
    }

    static std::vector<std::int64_t> Drops(const SanBossTab& tab) {
        std::vector<std::int64_t> shown;
        for (const ItemSlotUI* slot : tab.GetNode().GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
            // A visible slot may still be empty. Id 0 marks such a slot, and only filled ones are
            // counted as drops.
            if (slot->idInfoItem != 0) {
                shown.push_back(slot->Record().Value);
            }
        }
        return shown;
    }
};

TEST_F(HuntTab, EveryBossOfTheCatalogueHasAButtonAndTheFirstIsAskedForByItsSkin) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    SentHex();
    hub.OnClickHeader(HuntHeader);
    EXPECT_EQ(hub.ActionState(), TypeBattle::THAP_THU_THACH) << "a hunt keeps the mode";
    auto& tab = dynamic_cast<SanBossTab&>(*hub.GetTab(HuntHeader));
    // An assertion, not an expectation, because the next line reads the button at index 4.
    ASSERT_EQ(tab.Pages().TabCount(), 5);
    EXPECT_EQ(tab.Pages().TabButton(4).Caption().VisibleText(), "Năm");
    // (11, 60) {value 520}: the skin, not the join id.
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000003 0000000b 0000003c 088804")));
    EXPECT_EQ(Text(tab, "txtName"), "Một");
    EXPECT_EQ(Text(tab, "txtMap"), "Hang");
    // These are the amounts of the two gifts, 1 and 3, in catalogue order, not their infoId values
    // 2 and 206.
    EXPECT_THAT(Drops(tab), ElementsAre(1, 3));
    EXPECT_FLOAT_EQ(Find(tab, "portrait").LocalScale().x, 1.5f);
    EXPECT_EQ(Find(tab, "portrait").GetComponent<RigWidget>()->CurrentClip(), "idle");

    // Nobody has felled it yet.
    EXPECT_TRUE(Shows(tab, "txtNoLastKill"));

    // The state: renewal in 1 h 2 min 5 s, not to be joined now.
    Receive(INFO_WORLDBOSS, {.lastKill = "<b>Gió", .Active = false, .timeRenew = 3'725'400});
    // 3,725,400 ms is 3,725 s, or 1 h 2 min 5 s, with the 400 ms dropped. One second later 3,724 s
    // are left and the line ends in 04.
    EXPECT_FALSE(Shows(tab, "txtNoLastKill"));
    EXPECT_EQ(Text(tab, "txtTimeReNew"), "Thời gian làm mới 01:02:05");
    engine.Advance(std::chrono::milliseconds(1'000));
    EXPECT_EQ(Text(tab, "txtTimeReNew"), "Thời gian làm mới 01:02:04");
    // The unclosed tag stays in the text as the name was typed.
    EXPECT_EQ(Text(tab, "txtLastKill"), "<b>Gió");
    EXPECT_FALSE(Shows(tab, "btnJoinMapBoss"));
    Receive(INFO_WORLDBOSS, {.Active = true, .timeRenew = 0});
    // This record carries no lastKill, and an empty name brings the notice back.
    EXPECT_TRUE(Shows(tab, "txtNoLastKill"));
    engine.Advance(std::chrono::milliseconds(40));
    // With no time left to renewal the line is blank instead of showing 00:00:00.
    EXPECT_EQ(Text(tab, "txtTimeReNew"), "");
    EXPECT_TRUE(Shows(tab, "btnJoinMapBoss"));

    // (11, 62) {value 7}, and the hub stays.
    Find(tab, "btnJoinMapBoss").GetComponent<Button>()->Click();
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000b 0000003e 0807")));
    EXPECT_TRUE(hub.IsShown());
}

TEST_F(HuntTab, ABossWithoutAJoinIdHasNoWayInAndABossWithoutAScaleKeepsItsSize) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    hub.OnClickHeader(HuntHeader);
    auto& tab = dynamic_cast<SanBossTab&>(*hub.GetTab(HuntHeader));
    tab.Pages().TabButton(1).Click();
    EXPECT_EQ(Text(tab, "txtName"), "Hai");
    // The whole holder of the button is hidden for id 0. The button itself follows the Active
    // flag, so the two are separate conditions.
    EXPECT_FALSE(Shows(tab, "parentbtnJoinMapBoss"));
    EXPECT_FLOAT_EQ(Find(tab, "portrait").LocalScale().x, 1.0f);
    EXPECT_TRUE(Drops(tab).empty());
    // The third boss has id 3, which shows that the holder returns when the selection moves on.
    tab.Pages().TabButton(2).Click();
    EXPECT_TRUE(Shows(tab, "parentbtnJoinMapBoss"));
}

TEST_F(HuntTab, TheThreeHuntsReadTheirOwnCatalogues) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    for (const int header : {LackheHeader, HacmaHeader}) {
        hub.OnClickHeader(header);
        auto& tab = dynamic_cast<SanBossTab&>(*hub.GetTab(header));
        ASSERT_FALSE(tab.Bosses().empty()) << header;
        // Only BossInfo was replaced, and its first skin is 520. Another first skin here means
        // that the tab did not read the replaced rows.
        EXPECT_NE(tab.Bosses().front().spinId, 520) << header;
        ASSERT_NE(tab.Selected(), nullptr);
    }
}

} // namespace
} // namespace solvarin
