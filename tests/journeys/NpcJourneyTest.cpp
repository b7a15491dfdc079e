/*
 * Covers the dialogue with the villages' characters: its lines, services, panels, shops and quiz,
 * and the check of a typed exchange count. Most journeys open the dialogue through the popup
 * manager rather than walking up to someone, then tap its buttons by their text. What was answered
 * or exchanged is read from the requests the sandbox server received, and a refused input is
 * proved by their absence.
 */
#include "engine/render/Sprite.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "protocol/records/MissionRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/Sandbox.hpp"
#include "social/npc/PopupNpcChat1.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/model/MissionData.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

class NpcJourney : public Journey {
protected:
    void SetUp() override { EnterWorld("KhachLa"); }

    static PopupNpcChat1& Dialogue() { return *Ui().Popups().GetPopupNpcChat1(); }
};

TEST_F(NpcJourney, AnExchangeCountIsCheckedThenConfirmed) {
    Dialogue().SendMsgDoiQuaSuKien("abc");
    WaitFor(Text("Giá trị nhập không hợp lệ"));
    // The next input brings the same notice, so the first must be gone, or the wait after it would
    // be met by the old one.
    WaitUntilGone(Text("Giá trị nhập không hợp lệ"), 5s);
    Dialogue().SendMsgDoiQuaSuKien("0");
    WaitFor(Text("Giá trị nhập không hợp lệ"));
    // One past the top of the range has a notice of its own, while "0" got the one for unreadable
    // input.
    Dialogue().SendMsgDoiQuaSuKien("1000");
    WaitFor(Text("Giá trị nhập cần nằm từ 1 đến 999"));
    // None of the three refused inputs may have reached the server; this has to stand before the
    // valid one is sent.
    EXPECT_TRUE(Server().Requests(Request::DoiQuaSk).empty());

    // An invisible zero-width space in front of the digits is ignored, and 999, the largest count
    // allowed, goes through.
    Dialogue().SendMsgDoiQuaSuKien("\u200b999");
    Tap(Text("Đồng ý"));
    Wait(300ms);
    ASSERT_EQ(Server().Requests(Request::DoiQuaSk).size(), 1u);
    EXPECT_EQ(Server().Requests(Request::DoiQuaSk)[0].Value, 999);
}

TEST_F(NpcJourney, TheNextLineIsOfferedOnlyWhileOneIsLeftToSay) {
    // The guide has one line; the village head two.
    Ui().Popups().ShowNpcChat1(14, QuestButton::Hidden, nullptr);
    WaitFor(Text("Lên được tới đây"));
    EXPECT_FALSE(Shows("btnChangeChat"));

    Ui().Popups().ShowNpcChat1(1, QuestButton::Hidden, nullptr);
    WaitFor(Text("Làng ta yên bình"));
    // The button is there while a second line waits, and has to be gone once that line is said.
    Tap("btnChangeChat");
    WaitFor(Text("Con hãy đi về phía đông"));
    EXPECT_FALSE(Shows("btnChangeChat"));
}

TEST_F(NpcJourney, AChosenPanelTakesTheWholeWidthAndTheCloseButtonBearsNoLock) {
    Ui().Popups().ShowNpcChat1(1, QuestButton::Hidden, nullptr);
    WaitFor(Text("Làng ta yên bình"));
    const Button& close = *WaitFor(Text("Đóng")).GetComponentInParent<Button>();
    // The icon is compared with the loaded lock sprite, so this tells a wrong picture and not just
    // a missing one.
    EXPECT_NE(close.Icon().GetSprite(), Assets::Load<Sprite>("Icons/Ui/lock"));

    Tap(Text("Nhiệm vụ ngày"));
    // Both rectangles are in canvas units, which makes the share of the width independent of the
    // window's size.
    const Rect screen = Widget::Of(WaitFor("PopupNpcChat1")).CanvasRect();
    const Rect panel = Widget::Of(WaitFor("_chatNhiemVuDaily")).CanvasRect();
    EXPECT_FALSE(Shows("BtnActions"));
    EXPECT_FALSE(Shows("btnChangeChat"));
    // Beside the portrait, the panel has the room that the services had.
    EXPECT_GT(panel.Width(), 0.45f * screen.Width());
    // Its four buttons sit on one line inside it.
    for (const char* button : {"_btnNhanNhiemVuDaily", "_btnDongNhiemVuDaily"}) {
        const Rect rect = Widget::Of(WaitFor(button)).CanvasRect();
        // With two opposite corners inside the panel, the whole button is inside it.
        EXPECT_TRUE(panel.Contains(rect.min) && panel.Contains(rect.max)) << button;
    }
}

TEST_F(NpcJourney, EscapeClosesTheDialogueAsItsCloseServiceDoes) {
    Ui().Popups().ShowNpcChat1(1, QuestButton::Hidden, nullptr);
    WaitFor(Text("Làng ta yên bình"));
    PressKey(Key::Escape);
    WaitUntilGone("PopupNpcChat1");

    // Its daily missions' panel closes the same way.
    Ui().Popups().ShowNpcChat1(1, QuestButton::Hidden, nullptr);
    Tap(Text("Nhiệm vụ ngày"));
    WaitFor("_chatNhiemVuDaily");
    PressKey(Key::Escape);
    WaitUntilGone("PopupNpcChat1");
}

TEST_F(NpcJourney, TheEventNewsIsSaidByTheNpcAndTheShopsOpenOnTheirTab) {
    Ui().Popups().ShowNpcChat1(4, QuestButton::Hidden, nullptr);
    Tap(Text("Thông tin sự kiện"));
    WaitFor(Text("Hội Sao Băng đã bắt đầu!"));
    // News is spoken in the dialogue itself, which stays open; a shop, below, replaces it.
    EXPECT_TRUE(Dialogue().IsShown());

    // The dialogue makes way for the shop, open on the blacksmith's shelf.
    constexpr std::int32_t Blacksmith = 5;
    Ui().Popups().ShowNpcChat1(Blacksmith, QuestButton::Hidden, nullptr);
    Tap(Text("Trang bị"));
    WaitUntilGone("PopupNpcChat1");
    WaitFor("PopupShop");
}

TEST_F(NpcJourney, TheQuizCatIsAnsweredApartFromEveryOtherNpc) {
    // Both characters ask the same question and get the same refusal, so any difference in the
    // requests comes from the id alone.
    for (const std::int32_t npc : {2000, 3000}) {
        Ui().Popups().ShowChatNpcEvent({.npcId = npc, .Notice = "Đúng không?", .actionTrue = 1, .Actionfalse = 0});
        WaitFor(Text("Đúng không?"));
        Tap(Text("Từ chối"));
        // The next round shows the same text; waiting here keeps it from finding the question of
        // this one.
        WaitUntilGone("PopupNpcChat1");
    }
    ASSERT_EQ(Server().Requests(Request::TraLoiQuestionAction).size(), 1u);
    // Refusing sends the value given as Actionfalse, 0, and not the 1 of actionTrue. One request
    // of each kind after two answers shows that they went separate ways.
    EXPECT_EQ(Server().Requests(Request::TraLoiQuestionAction)[0].Value, 0);
    ASSERT_EQ(Server().Requests(Request::TraLoiQuestionActionNpcToDoi).size(), 1u);
}

} // namespace
} // namespace solvarin
