#include "protocol/records/MissionRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/Sandbox.hpp"
#include "social/npc/PopupNpcChat1.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"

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
    WaitUntilGone(Text("Giá trị nhập không hợp lệ"), 5s);
    Dialogue().SendMsgDoiQuaSuKien("0");
    WaitFor(Text("Giá trị nhập không hợp lệ"));
    Dialogue().SendMsgDoiQuaSuKien("1000");
    WaitFor(Text("Giá trị nhập cần nằm từ 1 đến 999"));
    EXPECT_TRUE(Server().Requests(Request::DoiQuaSk).empty());

    Dialogue().SendMsgDoiQuaSuKien("\u200b999");
    Tap(Text("Đồng ý"));
    Wait(300ms);
    ASSERT_EQ(Server().Requests(Request::DoiQuaSk).size(), 1u);
    EXPECT_EQ(Server().Requests(Request::DoiQuaSk)[0].Value, 999);
}

TEST_F(NpcJourney, TheQuizCatIsAnsweredApartFromEveryOtherNpc) {
    for (const std::int32_t npc : {2000, 3000}) {
        Ui().Popups().ShowChatNpcEvent({.npcId = npc, .Notice = "Đúng không?", .actionTrue = 1, .Actionfalse = 0});
        WaitFor(Text("Đúng không?"));
        Tap(Text("Từ chối"));
        WaitUntilGone("PopupNpcChat1");
    }
    ASSERT_EQ(Server().Requests(Request::TraLoiQuestionAction).size(), 1u);
    EXPECT_EQ(Server().Requests(Request::TraLoiQuestionAction)[0].Value, 0);
    ASSERT_EQ(Server().Requests(Request::TraLoiQuestionActionNpcToDoi).size(), 1u);
}

} // namespace
} // namespace solvarin
