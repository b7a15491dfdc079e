#include "protocol/Records.hpp"
#include "social/friends/PopupBanbeReq.hpp"
#include "social/friends/UiBanBe.hpp"
#include "social/players/PopupCommunicate.hpp"
#include "tests/combat/FightJourney.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {
namespace {

class SocialJourney : public FightJourney {
protected:
    void OpenFriends() {
        Tap("BtnShowPopup");
        Tap(Text("Tính năng"));
        Tap(Text("Bạn bè"));
        WaitFor("BanBe/_scroller");
    }

    /// Selects the other player in the world and taps the target's portrait, which opens the menu on them.
    void TapPlayer(const sandbox::Bot& bot) {
        TapWorld(Other(bot).GetTransform()->Position() + Vec2{0, 1});
        WaitUntil([&] { return TargetId() == bot.Id(); }, "the player selected");
        Tap("BtnShowInfoTarger");
        WaitFor("PopupCommunicate");
    }

    static PopupCommunicate& Menu() { return *Ui().Popups().GetPopupCommunicate(); }
};

TEST_F(SocialJourney, AnInvitationIsAcceptedFromTheRequestListAndTheFriendRemovedFromTheMenu) {
    sandbox::Bot& lan = Invite("LanAnh", MyPlace + 600);
    lan.Send(Request::InviteAddFriend, {myId});
    OpenFriends();
    WaitUntil([this] { return TextOf("txtFriendReq") == "1"; }, "the badge");
    EXPECT_TRUE(Shows("txtFriendReq"));

    Tap("BtnFriendReq");
    WaitFor(Text("Tên: LanAnh "));
    Tap("PopupBanbeReq/Cell 0/btnAccecp");
    WaitUntil([] { return Ui().Popups().GetUiBanBeReq()->GetNumberOfCells() == 0; }, "the row answered");
    EXPECT_EQ(Server().Requests(Request::AcceptInviteFriend).at(0).Value, lan.Id());
    Tap("PopupBanbeReq/btnClose");
    WaitFor("BanBe/Cell 0 to 1");
    EXPECT_FALSE(Shows("txtFriendReq"));

    // The friend's card opens the menu's friend set, which has no trade and no duel.
    Tap("BanBe/Cell 0 to 1/friendObj/btnClick");
    WaitFor("PopupCommunicate");
    EXPECT_EQ(Menu().Context(), CommunicateContext::Friend);
    EXPECT_EQ(TextOf("PopupCommunicate/txtName"), "LanAnh");
    EXPECT_FALSE(Shows(Text("Giao dịch")));
    Tap(Text("Xóa bạn"));
    WaitUntilGone("PopupCommunicate");
    WaitUntilGone("BanBe/Cell 0 to 1");
    EXPECT_EQ(Menu().Id(), -1);
}

TEST_F(SocialJourney, APlayerInTheWorldIsAskedToBeAFriendFromTheMenu) {
    sandbox::Bot& hai = Invite("HaiDang", MyPlace + 500);
    TapPlayer(hai);
    EXPECT_EQ(Menu().Context(), CommunicateContext::Map);
    EXPECT_TRUE(Shows(Text("Giao dịch")));
    Tap(Text("Kết bạn"));
    WaitUntilGone("PopupCommunicate");
    WaitFor(Text("Đã gửi lời mời kết bạn"));

    hai.Send(Request::AcceptInviteFriend, {myId});
    OpenFriends();
    WaitFor(Text("Tên: HaiDang "));
}

} // namespace
} // namespace solvarin
