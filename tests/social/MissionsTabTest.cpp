/*
 * Plays the missions tab as a player would, by taps and waits in a running world, and compares
 * labels, groups of buttons and the requests that reached the server. SetUp enters the world,
 * skips the tutorial and opens the tab in the character popup; the tests start from there. Where
 * the tab's content depends on an answer or on layout they wait for it, while the tests on levels
 * and rewards write records straight into the tab with UpdateInfoMission. The buttons on show
 * depend on the page opened last, so the order of taps within a test matters.
 */
#include "progression/character/PopupCharacter.hpp"
#include "protocol/RequestIds.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "social/missions/TabNhiemVu.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/tutorial/TutorialController.hpp"
#include "world/map/worldmap/ItemSelectInWorldMap.hpp"
#include "world/state/MissionState.hpp"

namespace solvarin {
namespace {

class MissionsTab : public Journey {
protected:
    void SetUp() override {
        EnterWorld("MayTim", 1);
        TutorialController::Instance().Skip();
        Open();
    }

    // Also called in mid-test after the popup was closed, so it takes the whole way through the
    // popup again. It returns once the main page's button group is there, which is also how a test
    // knows that the tab opened on that page.
    void Open() {
        Ui().Popups().ShowPopUpCharacter();
        Ui().Popups().GetPopUpCharacter()->ShowTabNhiemVu();
        WaitFor("TabNhiemVu/objBtnThaotac");
    }

    static Struct_InfoItemSlot Reward(std::int32_t item, std::int64_t count) {
        return UtilityCode::GetNew_Struct_InfoResouceSlot(item, count, ItemState::JUST_Watch);
    }

    // Looks the tab up at each call, so no reference is kept across closing and reopening the
    // popup. The cast to a reference throws std::bad_cast if the popup holds another type of tab.
    static TabNhiemVu& Tab() { return dynamic_cast<TabNhiemVu&>(*Ui().Popups().GetPopUpCharacter()->GetTabNhiemVu()); }
};

TEST_F(MissionsTab, EachHeaderShowsItsPageWithItsOwnActions) {
    Tap(Text("Hằng ngày"));
    EXPECT_EQ(TextOf("TabNhiemVu/_txtProcessTitle"), "Nhiệm vụ hàng ngày");
    EXPECT_EQ(Ui().GetStateUINhiemVu(), Enum_StateUINhiemVu::NV_NGAY);
    EXPECT_TRUE(Shows("TabNhiemVu/objThaoTacHangNgay"));
    EXPECT_FALSE(Shows("TabNhiemVu/objBtnThaotac"));
    Tap("btnNhanNvHN");
    // The mission's text comes with an answer to the tap, so it is polled for. The 0/10 in it
    // counts kills; the 1/10 checked next is a separate label and a separate count.
    WaitUntil([this] { return TextOf("TabNhiemVu/_txtYeuCau").find("Hạ quái vật bất kì (0/10)") != std::string::npos; },
              "the daily mission that was taken");
    EXPECT_EQ(TextOf("TabNhiemVu/_txtProcessLvl"), "1/10");
    Tap("btnHuyNvHN");
    WaitUntil([this] { return TextOf("TabNhiemVu/_txtYeuCau").empty(); }, "the daily mission given up");

    // The side line has no actions and keeps those of the page before it.
    Tap(Text("Phụ"));
    EXPECT_TRUE(Shows("TabNhiemVu/objThaoTacHangNgay"));
    EXPECT_TRUE(Shows("TabNhiemVu/txtEmpty"));

    Tap(Text("Ẩn"));
    EXPECT_TRUE(Shows("TabNhiemVu/objThaotacAn"));
    EXPECT_FALSE(Shows("TabNhiemVu/objThaoTacHangNgay"));
    Tap("btnNhanNvAn");
    WaitFor(Text("Rơm rạ đầy đồng"));
    EXPECT_EQ(TextOf("TabNhiemVu/_txtNoiDung"), "Hôm nay bạn đã làm 0/5 Nhiệm vụ");

    // Whatever was open before, the tab opens on the main line.
    Ui().Popups().ClosePopUpCharacter();
    Wait(500ms);
    Open();
    EXPECT_EQ(Ui().GetStateUINhiemVu(), Enum_StateUINhiemVu::NV_CHINH);
    EXPECT_TRUE(Shows("TabNhiemVu/objBtnThaotac"));
    EXPECT_FALSE(Shows("TabNhiemVu/objThaotacAn"));
}

TEST_F(MissionsTab, SkippingAndTravellingAskFirst) {
    Tap("btnSkipNv");
    WaitFor(Text("Bạn muốn bỏ qua nhiệm vụ này không?"));
    Tap("noBtn");
    Tap("btnSkipNv");
    Tap("yesBtn");
    Wait(100ms);
    // The question was answered twice, first No and then Yes. One request in total therefore shows
    // that No sends nothing.
    EXPECT_EQ(Server().Requests(Request::SkipMission).size(), 1u);

    // The 2 is where the mission leads, and the join request below carries it as Value1. Earlier
    // requests are then forgotten, so that the count of one speaks for the travel alone.
    Tab().Add_LogNhiemVu("", 2);
    Server().ForgetRequests();
    Tap("btnDiLamNv");
    Tap("yesBtn");
    Wait(100ms);
    const auto joins = Server().Requests(Request::SendJoinRoom);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].Value1, 2);
    EXPECT_EQ(joins[0].Value2, 0);
    EXPECT_EQ(joins[0].Value3, 1);
}

TEST_F(MissionsTab, AMainMissionThatAsksForNoPowerShowsNoLevel) {
    Tab().UpdateInfoMission({.ProcessLevel = "", .ProcessTitle = "Lời gọi lên đường"});
    EXPECT_FALSE(Shows("TabNhiemVu/_txtProcessLvl"));
    // A later record that has a level must bring the label back, so hiding it cannot be a one-way
    // step.
    Tab().UpdateInfoMission({.ProcessLevel = "Lv. 5", .ProcessTitle = "Đòn đầu tiên"});
    EXPECT_EQ(TextOf("TabNhiemVu/_txtProcessLvl"), "Lv. 5");
}

TEST_F(MissionsTab, TheLastMainMissionOffersNothingAndRewardsFillTheirSlots) {
    Tab().UpdateInfoMission({.ProcessTitle = "Chờ nhiệm vụ tiếp theo"});
    EXPECT_FALSE(Shows("TabNhiemVu/objBtnThaotac"));

    // Four rewards make the tab hold four slots. The three that follow fill the first three in
    // order and leave the fourth over.
    Tab().UpdateInfoMission(
        {.ProcessTitle = "Diệt bù nhìn", .Rewards = {Reward(1, 1), Reward(38, 2), Reward(72, 3), Reward(9, 4)}});
    Tab().UpdateInfoMission({.ProcessTitle = "Diệt bù nhìn", .Rewards = {Reward(1, 1), Reward(38, 2), Reward(72, 3)}});
    // The slot that the fourth reward had is cleared and hidden.
    std::vector<std::int64_t> shown;
    std::vector<std::int64_t> hidden;
    // The search covers inactive slots too, or the hidden list would stay empty. A cleared slot
    // keeps its node with item id 0; a 9 here would mean that the old reward outlived its hiding.
    for (const ItemSlotUI* slot : Tab().GetNode().GetComponentsInChildren<ItemSlotUI>()) {
        (slot->GetNode().IsActiveSelf() ? shown : hidden).push_back(slot->idInfoItem);
    }
    EXPECT_EQ(shown, (std::vector<std::int64_t>{1, 38, 72}));
    EXPECT_EQ(hidden, (std::vector<std::int64_t>{0}));

    // The buttons come back when the main page is opened again.
    EXPECT_FALSE(Shows("TabNhiemVu/objBtnThaotac"));
    // Two further records with rewards did not bring the buttons back. Leaving the page and
    // returning to it does.
    Tap(Text("Hằng ngày"));
    Tap(Text("Chính"));
    EXPECT_TRUE(Shows("TabNhiemVu/objBtnThaotac"));
}

TEST_F(MissionsTab, TheChartShowsTheRegionWhereThePlayerStandsAndTravelsFromIt) {
    EXPECT_TRUE(Shows("TabNhiemVu/objMapHanhTinh"));
    // The length is in bytes, not letters: the name has 13 characters, and its accented letter
    // takes two bytes in UTF-8, which makes 14. Whatever follows the name on the label is not
    // compared.
    EXPECT_EQ(TextOf("TabNhiemVu/objMapHanhTinh/txtNameMap").substr(0, 14), "Làng Tre Xanh");
    // The pin of the player's own map lies inside its card, beside the name and not over it or its neighbours.
    Node& pinNode = WaitFor("TabNhiemVu/objMapHanhTinh/InMapObj");
    const Rect pin = Widget::Of(pinNode).CanvasRect();
    // The card is found upwards from the pin, and its parts by name inside it, so that the
    // rectangles compared belong to the same entry.
    Node& entry = pinNode.GetComponentInParent<ItemSelectInWorldMap>()->GetNode();
    const Rect card = Widget::Of(*entry.FindByName("btnTeleMap")).CanvasRect();
    const Rect name = Widget::Of(*entry.FindByName("txtNameMap")).CanvasRect();
    EXPECT_TRUE(card.Contains(pin.min) && card.Contains(pin.max));
    EXPECT_LE(pin.max.x, name.min.x);
    // A mission's mark on the card's corner leaves the name whole.
    Node& markNode = *entry.FindByName("questMarkYet");
    markNode.SetActive(true);
    Wait(100ms);
    const Rect mark = Widget::Of(markNode).CanvasRect();
    // The name's rectangle is read again, since showing the mark may have moved it. Half a unit is
    // allowed for rounding.
    EXPECT_LE(Widget::Of(*entry.FindByName("txtNameMap")).CanvasRect().max.x, mark.min.x + 0.5f);
    // No question is answered here, unlike the travel from the mission's own button: the tab goes
    // away after the tap alone.
    Tap("TabNhiemVu/objMapHanhTinh/btnTeleMap");
    Wait(500ms);
    EXPECT_FALSE(Shows("TabNhiemVu"));
}

} // namespace
} // namespace solvarin
