/*
 * Drives the client's social screens as a player would, against a sandbox server, covering
 * friends, the player menu, flags, the bean tree, the dragon's wishes, parties, duels and guilds.
 * Steps tap or type on nodes found by name or by visible text, then wait for the screen or the
 * client's state to follow. The checks compare shown texts, the state behind Game() and the
 * requests that Server() recorded. Other players are bots that send requests directly or, in two
 * tests, a second client run by a script. The waits carry the order: an answer arrives some time
 * after its tap, so a step that relies on it must not start earlier.
 */
#include "core/catalogues/PkFlag.hpp"
#include "core/items/ItemKinds.hpp"
#include "core/items/ItemType.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "protocol/Records.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Vitals.hpp"
#include "social/friends/PopupBanbeReq.hpp"
#include "social/friends/UiBanBe.hpp"
#include "social/guild/GuildPages.hpp"
#include "social/guild/TabGiaToc.hpp"
#include "social/npc/PopupUocRongThan.hpp"
#include "social/players/PopupCommunicate.hpp"
#include "tests/combat/FightJourney.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/cells/PartyCells.hpp"
#include "ui/widgets/cells/PlayerCard.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"
#include "world/map/NpcVisual.hpp"
#include "world/model/MyInventory.hpp"
#include "world/model/PartyInfo.hpp"
#include "world/state/GuildState.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/PartyState.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

// Compared with GetIdChatNpc to pick the tree out of the map's NPCs.
constexpr std::int32_t BeanTreeChatId = 1000;

// Adds the routes into the social pages to the fight fixture. The helpers that open a page expect
// its way in to be reachable, with no other window over it.
class SocialJourney : public FightJourney {
protected:
    // Returns once the list's scroller is there, not its rows. Rows depend on the server's answer,
    // so callers wait for the name they need.
    void OpenFriends() {
        Tap("BtnShowPopup");
        Tap(Text("Tính năng"));
        Tap(Text("Bạn bè"));
        WaitFor("BanBe/_scroller");
    }

    /// Selects the other player in the world and taps the target's portrait, which opens the menu on them.
    void TapPlayer(const sandbox::Bot& bot) {
        TapWorld(Other(bot).GetTransform()->Position() + Vec2{0, 1});
        // The portrait opens the menu on whoever is the target at that moment, so the selection
        // must have arrived before the tap.
        WaitUntil([&] { return TargetId() == bot.Id(); }, "the player selected");
        Tap("BtnShowInfoTarger");
        WaitFor("PopupCommunicate");
    }

    // Gives the first active slot that holds the item, or nullptr while none does, so it can be
    // polled until the bag is drawn. Inactive slots are skipped because a tap could not reach
    // them.
    static ItemSlotUI* SlotOf(std::int32_t infoId) {
        for (ItemSlotUI* slot : Ui().GetPopupLayer().GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
            if (slot->idInfoItem == infoId) {
                return slot;
            }
        }
        return nullptr;
    }

    // The wait ends on a button of the page itself, so it holds with or without a party. What the
    // page then shows is for the caller to wait for.
    void OpenPartyPage() {
        Tap("BtnShowPopup");
        Tap(Text("Tính năng"));
        Tap(Text("Tổ đội"));
        WaitFor("ToDoi/btnTimToDoi");
    }

    // The popup object can still be asked after its window has closed, which the friend test uses
    // to see that its player id was reset.
    static PopupCommunicate& Menu() { return *Ui().Popups().GetPopupCommunicate(); }

    // Waits for nothing, unlike the other two openers: the tab's content depends on the guild, so
    // each caller waits for the text or button it expects.
    void OpenGuildTab() {
        Tap("BtnShowPopup");
        Tap(Text("Bang hội"));
    }

    /// Types into the text dialog and says yes.
    void AnswerText(std::string_view text) {
        WaitFor("inputFieldYesNoString");
        Type("inputFieldYesNoString", text);
        Tap("InputFieldyesBtnString");
        // The dialog takes no other question until it has slid away.
        WaitUntil(
            [] { return !CanvasNotice::Instance()->GetNode().FindByName("yesNoInputFieldObjString")->IsActiveSelf(); },
            "the dialog gone");
    }

    /// The member cards that the guild's members page shows.
    static std::size_t MemberCards() {
        // Other lists in the popup layer can use the same card type, so a card counts only when a
        // GiaTocThanhVien sits above it. Inactive cards are left out.
        const auto cards = Ui().GetPopupLayer().GetComponentsInChildren<PlayerCard>(Search::ActiveOnly);
        return static_cast<std::size_t>(std::ranges::count_if(cards, [](const PlayerCard* card) {
            return card->GetNode().GetComponentInParent<GiaTocThanhVien>() != nullptr;
        }));
    }
};

TEST_F(SocialJourney, AnInvitationIsAcceptedFromTheRequestListAndTheFriendRemovedFromTheMenu) {
    sandbox::Bot& lan = Invite("LanAnh", MyPlace + 600);
    // Sent before the page opens, so the badge has to show a request that was already waiting.
    lan.Send(Request::InviteAddFriend, {myId});
    OpenFriends();
    WaitUntil([this] { return TextOf("txtFriendReq") == "1"; }, "the badge");
    EXPECT_TRUE(Shows("txtFriendReq"));

    Tap("BtnFriendReq");
    WaitFor(Text("Tên: LanAnh "));
    Tap("PopupBanbeReq/Cell 0/btnAccecp");
    // An empty list shows that the answer was handled, and only then is the recorded request read.
    // Its value must be the inviter's id, not this player's.
    WaitUntil([] { return Ui().Popups().GetUiBanBeReq()->GetNumberOfCells() == 0; }, "the row answered");
    EXPECT_EQ(Server().Requests(Request::AcceptInviteFriend).at(0).Value, lan.Id());
    Tap("PopupBanbeReq/btnClose");
    WaitFor("BanBe/Cell 0 to 1");
    // With the one request answered the badge is hidden, not left showing 0.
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
    // Closing the menu clears its player: -1 stands for nobody, so a later action cannot fall on
    // the removed friend.
    EXPECT_EQ(Menu().Id(), -1);
}

TEST_F(SocialJourney, APlayerInTheWorldIsAskedToBeAFriendFromTheMenu) {
    sandbox::Bot& hai = Invite("HaiDang", MyPlace + 500);
    TapPlayer(hai);
    // The same menu opened from the world has the Map context and offers the trade, which the
    // Friend context of the test above hides.
    EXPECT_EQ(Menu().Context(), CommunicateContext::Map);
    EXPECT_TRUE(Shows(Text("Giao dịch")));
    Tap(Text("Kết bạn"));
    WaitUntilGone("PopupCommunicate");
    WaitFor(Text("Đã gửi lời mời kết bạn"));

    // The bot's answer is not waited for here; the wait for its row in the friend list covers both
    // the answer and the page.
    hai.Send(Request::AcceptInviteFriend, {myId});
    OpenFriends();
    WaitFor(Text("Tên: HaiDang "));
}

TEST_F(SocialJourney, TheFlagPickerShowsOnlyTheFlagsThatTheServerGrants) {
    Tap("btpk");
    WaitFor("PopupPk");
    EXPECT_EQ(TextOf("PopupPk/txtTrangThai"), " Hòa Bình");
    Tap(Text("Hòa bình"));
    Tap(Text("Cờ đỏ"));
    WaitUntil([this] { return TextOf("PopupPk/txtTrangThai") == " Cờ Đỏ / PK Phe 1"; }, "the red flag");
    EXPECT_EQ(Game().Me().GetMyProperties().FlagID, 2);

    // During a duel the server keeps the flag as it is, and so does the picker.
    OnServer([](auto&, sandbox::Session& me) { me.Me().flag = PkFlag::Duel; });
    Tap(Text("Đồ sát"));
    WaitFor(Text("Không thể đổi cờ lúc này"));
    EXPECT_EQ(TextOf("PopupPk/txtTrangThai"), " Cờ Đỏ / PK Phe 1");
    std::vector<std::int64_t> asked;
    for (const PBLong& request : Server().Requests(Request::PlayerSetFlagId)) {
        asked.push_back(request.Value);
    }
    // The requests in order: 2 for the red flag, then 1 for the choice that was refused. The
    // refused one still reached the server, so the refusal is the server's, while the first tap on
    // the peace entry sent nothing.
    EXPECT_EQ(asked, (std::vector<std::int64_t>{2, 1}));
    Tap("PopupPk/btnClose");
    WaitUntilGone("PopupPk");
}

TEST_F(SocialJourney, TheBeanTreeIsHarvestedAndUpgraded) {
    NpcVisual* tree = nullptr;
    for (NpcVisual* npc : Game().MapHolder().GetComponentsInChildren<NpcVisual>()) {
        if (npc->GetIdChatNpc() == BeanTreeChatId) {
            tree = npc;
        }
    }
    // Stops the test here, because the lines below read the tree's position through this pointer.
    ASSERT_NE(tree, nullptr);
    OnServer([&](auto&, sandbox::Session& me) {
        // Server places count in hundredths of a world unit. A tree at x = 12.5 gives 1250, and
        // 300 more puts the player three units to its right, at 1550.
        sandbox::Place(me, {Truncate(tree->GetNode().Position().x * 100) + 300, Floor});
    });
    // The view follows the player, so it needs time to settle after the move; TapWorld below aims
    // at where the tree is drawn.
    Wait(1s);
    // Reads the client's own bag at each call, so a wait on it ends only when the server's change
    // has reached the client.
    const auto beans = [] {
        return Game().Inventory().GetMyInventory().LaySoLuongVatPham(ItemId(ItemType::DAU_THAN_1));
    };
    OnServer([](sandbox::Game& game, sandbox::Session& me) {
        // One CO_MAY_MAN is put in the bag for the upgrade, where it lifts the chance from 60% to
        // 100% and so makes the outcome certain.
        sandbox::Bag::Give(game, me.Me(), {{ItemId(ItemType::CO_MAY_MAN), 1}}, Enum_AddNewItems::COLLECT_ITEM);
    });
    // The starting count is not assumed: both harvests are measured from it, as before + 5 and
    // then before + 10.
    const std::int64_t before = beans();
    TapWorld(tree->GetNode().Position() + Vec2{0, 1});
    WaitFor("PopupDauThan");
    Tap("btnTH_Thuong");
    WaitUntilGone("PopupDauThan");
    WaitUntil([&] { return beans() == before + 5; }, "five beans");

    // The tree is bare now: a quick harvest, in silver unless another is chosen, fills the bag again at once.
    TapWorld(tree->GetNode().Position() + Vec2{0, 1});
    WaitFor("PopupDauThan");
    Tap("btnTH_Nhanh");
    EXPECT_EQ(TextOf("PopupDauThan/listBtnTH/valueTH"), "1,000");
    Tap("btnDongY");
    WaitUntil([&] { return beans() == before + 10; }, "five more beans");
    // Two harvests were sent by now, so the last one is the quick harvest. The popup stays open
    // after it, which is why the upgrade button can be tapped without another tap on the tree.
    EXPECT_EQ(Server().Requests(Request::ThuHoachDauThan).back().Value, 1);

    Tap("btnNCCay");
    WaitFor("PopupNangCapDauThan");
    EXPECT_EQ(TextOf("txtCurBac"), "Cấp 1");
    EXPECT_EQ(TextOf("txtNextBac"), "Cấp 2");
    EXPECT_EQ(TextOf("kimlangNangBac"), "Tiêu hao: 10,000 Bạc");
    EXPECT_EQ(TextOf("rateNangBac"), "Tỉ lệ thành công 60%");
    Tap("btnCoMayManNangBac");
    EXPECT_EQ(TextOf("rateNangBac"), "Tỉ lệ thành công 100%");
    // Paying in diamonds replaces the price of 10,000 silver with 10 diamonds. This choice and the
    // CO_MAY_MAN must both be made before btnNangBac sends the upgrade.
    Tap("btnKimCuongNangBac");
    EXPECT_EQ(TextOf("kimlangNangBac"), "Tiêu hao: 10 Kim Cương");
    Tap("btnNangBac");
    WaitFor(Text("Cấp 2"));
    // The text "Cấp 2" already stood on the page as the next level, so the wait before this one
    // can end early. Only the current level's own label proves the upgrade.
    WaitUntil([this] { return TextOf("txtCurBac") == "Cấp 2"; }, "the second level");
    EXPECT_EQ(TextOf("txtBacBuff"), "Đậu thần hiện tại hồi 250 HP/KI mỗi giây");
    const PBIntBool upgrade = Server().Requests(Request::UpgradeCayDauThan).at(0);
    EXPECT_EQ(upgrade.Value1, 2);
    EXPECT_TRUE(upgrade.Value2);
}

TEST_F(SocialJourney, TheSummonerChoosesAWishOfItsDragon) {
    // The dragon's number doubles as the item id of its first orb. The seven orbs have consecutive
    // ids, from orb to orb + 6, and the loop gives one of each.
    const auto orb = static_cast<std::int32_t>(TypeRong::Rong_Thuong);
    OnServer([&](sandbox::Game& game, sandbox::Session& me) {
        for (std::int32_t star = 0; star < 7; ++star) {
            sandbox::Bag::Give(game, me.Me(), {{orb + star, 1}}, Enum_AddNewItems::COLLECT_ITEM);
        }
    });
    const std::int64_t silver = Game().Inventory().GetMyInventory().MoneySilver();
    Tap("BtnShowPopup");
    WaitUntil([&] { return SlotOf(orb) != nullptr; }, "the orb's slot");
    // Slots share a node name, so this one is renamed to give the tap a path that can only mean
    // it. The pointer is not null, since the wait above has just found the slot.
    SlotOf(orb)->GetNode().SetName("orb");
    Tap("orb/thisBtn");
    Tap(Text("Sử dụng"));
    WaitFor("PopupUocRongThan");
    WaitUntilGone("PopupCharacter");
    // The wishes show once the dragon has risen; the countdown runs from the start.
    EXPECT_FALSE(Shows("PopupUocRongThan/obj"));
    Wait(1s);
    // One second after opening, the countdown has already gone from 60 to 59, although no wish can
    // be chosen yet.
    EXPECT_EQ(TextOf("timeDemNguoc"), "59 giây");
    WaitFor(Text("Ta muốn giàu có: 200.000 Bạc"), 3s);
    EXPECT_EQ(Ui().Popups().GetPopupUocRongThan()->WishCount(), 6u);
    Tap(Text("Ta muốn giàu có: 200.000 Bạc"));
    WaitUntilGone("PopupUocRongThan");
    WaitUntil([&] { return Game().Inventory().GetMyInventory().MoneySilver() == silver + 200'000; },
              "the wish granted");
    const PBIntInt wish = Server().Requests(Request::ChonDieuUoc).at(0);
    EXPECT_EQ(wish.Key, 2);
    // The request names the dragon by the same number as its first orb.
    EXPECT_EQ(wish.Value, orb);
}

TEST_F(SocialJourney, AnotherPlayersCharacterAndDiscipleAreViewedFromTheMenu) {
    sandbox::Bot& lan = Invite("LanAnh", MyPlace + 500);
    TapPlayer(lan);
    Tap(Text("Thông tin"));
    WaitFor("PopupOtherPlayerInfo");
    EXPECT_EQ(TextOf("PopupOtherPlayerInfo/txtName"), "LanAnh");
    EXPECT_THAT(TextOf("PopupOtherPlayerInfo/txtID"), testing::StartsWith("ID: "));
    Tap(Text("Chỉ số"));
    EXPECT_TRUE(Shows("PopupOtherPlayerInfo/ThongTinTrans"));
    EXPECT_FALSE(TextOf("PopupOtherPlayerInfo/txtValueHp").empty());
    Tap(Text("Nhân vật"));

    // Its disciple opens over it.
    Tap("PopupOtherPlayerInfo/ContentListDetu/btnSelect");
    WaitFor("PopupOtherDeTuInfo");
    EXPECT_EQ(TextOf("PopupOtherDeTuInfo/txtBac"), "Bậc 0");
    EXPECT_FALSE(TextOf("PopupOtherDeTuInfo/txtName").empty());
    Tap("PopupOtherDeTuInfo/btnClose");
    WaitUntilGone("PopupOtherDeTuInfo");
    Tap("PopupOtherPlayerInfo/btnCoppyID");
    // The label reads "ID: " and then the number, so substr(4) drops the prefix: "ID: 57" leaves
    // "57". The message has to name the number alone.
    WaitFor(Text("Copy ID: " + TextOf("PopupOtherPlayerInfo/txtID").substr(4) + " Thành Công"));
}

TEST_F(SocialJourney, APartyIsMadeFilledByApplicationsLockedAndDisbanded) {
    // Counts the leader too, so a new party has 1 member. No party at all counts as 0, which lets
    // the same lambda wait for the disbanding.
    const auto members = [] {
        const PartyInfo* party = Game().Party().GetPartyInfo();
        return party ? party->Friends.size() : 0u;
    };
    OpenPartyPage();
    WaitFor(Text("Chưa có tổ đội nào"));
    Tap("btnTaoToDoi");
    WaitUntil([&] { return members() == 1; }, "the new party");
    WaitFor("toDoiPlayerScoll");
    EXPECT_TRUE(Shows("btnTuDuyetOn"));
    EXPECT_EQ(TextOf("txtToDoiCount"), "(1/6)");

    // A fresh installation approves an application at once.
    sandbox::Bot& hai = Invite("HaiDang", MyPlace + 500);
    hai.Send(Request::PlayerXinVaoToDoi, {myId});
    WaitUntil([&] { return members() == 2; }, "the first applicant in");
    // The approval is a request of its own with the applicant's id, so auto-approval is an answer
    // by the leader's client and not a shortcut on the server.
    EXPECT_EQ(Server().Requests(Request::PlayerDuyetDonXinToDoi).at(0).Value, hai.Id());

    // Without auto-approval the leader is asked.
    Tap("btnTuDuyetOn");
    EXPECT_FALSE(Shows("btnTuDuyetOn"));
    sandbox::Bot& bich = Invite("BichNgoc", MyPlace + 600);
    bich.Send(Request::PlayerXinVaoToDoi, {myId});
    WaitFor(Text("Người chơi BichNgoc muốn gia nhập tổ đội của bạn"));
    Tap(Text("Đồng ý"));
    WaitUntil([&] { return members() == 3; }, "the second applicant in");

    // Locked, it takes nobody.
    Tap("btnlockOff");
    WaitFor("btnlockOn");
    sandbox::Bot& cuc = Invite("CucHoa", MyPlace + 700);
    cuc.Send(Request::PlayerXinVaoToDoi, {myId});
    // A refusal changes nothing that could be waited for, so a fixed pause gives the application
    // time to arrive. Without it the count would be read too early and pass for the wrong reason.
    Wait(500ms);
    EXPECT_EQ(members(), 3u);

    // A member's card opens the leader's set of the menu.
    for (ItemUIInfoSmall* card : Ui().GetPopupLayer().GetComponentsInChildren<ItemUIInfoSmall>(Search::ActiveOnly)) {
        if (card->PlayerId() == hai.Id()) {
            card->GetNode().SetName("wanted");
        }
    }
    Tap("wanted/btnClick");
    WaitFor("PopupCommunicate");
    EXPECT_EQ(Menu().Context(), CommunicateContext::PartyMaster);
    Tap(Text("Đuổi khỏi tổ đội"));
    WaitUntil([&] { return members() == 2; }, "the member kicked");

    Tap("btnGiaiTan");
    WaitUntil([&] { return members() == 0; }, "the party disbanded");
    WaitFor("_timToDoiScoll");
    EXPECT_TRUE(Shows("btnTaoToDoi"));
}

TEST_F(SocialJourney, APlayerAsksToJoinAListedPartyAndLeavesIt) {
    sandbox::Bot& lead = Invite("TruongNhom", MyPlace + 500);
    // The party exists before the page opens, so it must be in the list on first sight.
    lead.Send(Request::PlayerCreateToDoi);
    OpenPartyPage();
    WaitFor(Text("TruongNhom - Tân Binh 1"));
    EXPECT_FALSE(Shows("txtNoParty"));
    Tap("ItemToDoi/btnReqJoin");
    WaitFor(Text("Đã yêu cầu"));
    // The leader approves only after the button has changed to "Đã yêu cầu"; sent earlier, the
    // approval could find no application.
    lead.Send(Request::PlayerDuyetDonXinToDoi, {myId});
    WaitFor("toDoiPlayerScoll");
    // A plain member can leave but not disband, the reverse of what the leader is offered.
    EXPECT_FALSE(Shows("btnGiaiTan"));
    Tap("btnRoiToDoi");
    WaitUntil([] { return Game().Party().GetPartyInfo() == nullptr; }, "the party left");
    WaitFor("_timToDoiScoll");
}

TEST_F(SocialJourney, WhoeverWinsADuelAgainstThePlayerIsListedAsAnEnemy) {
    sandbox::Bot& rival = Invite("DoiThu", MyPlace + 400);
    rival.Send(Request::SendPk, {0, myId});
    WaitFor(Text("Đồng ý"));
    Tap(Text("Đồng ý"));
    // The damage must wait for the duel flag. A death before the duel has begun would not count as
    // losing it, and no enemy would be listed.
    WaitUntil([] { return Game().Me().GetMyProperties().FlagID == PkFlag::Duel; }, "the duel");
    // A loss far beyond the player's health ends the duel in one step, without a fight that
    // depends on timing.
    OnServer([](sandbox::Game& game, sandbox::Session& me) { sandbox::ChangeHp(game, me.Me(), -1'000'000); });
    WaitFor("DiePopup");
    Tap("btnDie");
    Tap("btnRev");
    WaitUntilGone("DiePopup");

    OpenFriends();
    Tap(Text("Kẻ thù"));
    WaitFor(Text("Tên: DoiThu "));
    EXPECT_FALSE(Shows("BtnFriendReq"));
    Tap("BanBe/Cell 0 to 1/friendObj/btnClick");
    WaitFor("PopupCommunicate");
    // An enemy's card opens the same menu set as a friend's; there is no context of its own for
    // enemies.
    EXPECT_EQ(Menu().Context(), CommunicateContext::Friend);
}

TEST_F(SocialJourney, TwoRealPlayersBecomeFriendsAndPartAgain) {
    SecondClient& guest = StartSecondClient();
    guest.Play("enter-world Khach");
    std::int64_t guestId = 0;
    WaitUntil(
        [&] {
            Server().Run([&](sandbox::Game& game) {
                const sandbox::Character* khach = game.FindCharacter(std::string_view("Khach"));
                // The id counts only when the character exists, is online and stands in a room.
                // Otherwise it goes back to 0 and the wait continues, so the lookup in the next
                // step cannot return null.
                guestId = khach && game.FindPlayer(khach->Id()) && game.FindPlayer(khach->Id())->room ? khach->Id() : 0;
            });
            return guestId != 0;
        },
        "the guest", 60s);
    OnServer([&](sandbox::Game& game, auto&) {
        // Brings the guest into this player's room, 500 hundredths, or five world units, to the
        // side, so that a tap can tell the two apart.
        sandbox::JoinRoom(*game.FindPlayer(guestId), room, sandbox::Spot{MyPlace + 500, Floor});
    });
    // guestAt reads through the pointer that this wait checks, so it must not be called before the
    // guest is known to this client.
    WaitUntil([&] { return Game().Players().GetPlayerById(guestId) != nullptr; }, "the guest beside", 30s);
    const auto guestAt = [&] { return Game().Players().GetPlayerById(guestId)->GetTransform()->Position(); };
    // Both positions matter: the guest may still be moving, and the view follows this player.
    // TapPlayer cannot be used here, since it takes a bot.
    WaitUntilStill([&] { return std::vector{guestAt(), Me().GetTransform()->Position()}; }, "the guest at rest", 30s);
    TapWorld(guestAt() + Vec2{0, 1});
    WaitUntil([&] { return TargetId() == guestId; }, "the guest selected");
    Tap("BtnShowInfoTarger");
    WaitFor("PopupCommunicate");
    Tap(Text("Kết bạn"));
    WaitFor(Text("Đã gửi lời mời kết bạn"));

    // The guest works through these lines in its own process while this client goes on. It ends by
    // seeing "Tester", this player, in its own list.
    guest.Play(
        "tap BtnShowPopup\ntap \"Tính năng\"\ntap \"Bạn bè\"\nwait-for txtFriendReq 30\ntap BtnFriendReq\n"
        "wait-for btnAccecp 30\ntap btnAccecp\nwait-for \"Tên: Tester \" 30");
    OpenFriends();
    WaitFor(Text("Tên: Khach "), 60s);
    // The guest must have finished before the friendship ends below, or the row that its last line
    // waits for could vanish first.
    guest.Finish();
    Tap("BanBe/Cell 0 to 1/friendObj/btnClick");
    WaitFor("PopupCommunicate");
    Tap(Text("Xóa bạn"));
    WaitUntilGone(Text("Tên: Khach "));
}

TEST_F(SocialJourney, AGuildIsFoundedWithAnEmblemRunAndDisbanded) {
    // A reference to the live inventory, so later reads see the new balance, while gold and
    // diamonds keep the starting amounts.
    const auto& money = Game().Inventory().GetMyInventory();
    const std::int64_t gold = money.MoneyGold();
    const std::int64_t diamonds = money.MoneyDiamond();
    OpenGuildTab();
    WaitFor(Text("Bang Hội: rongmay"));
    EXPECT_FALSE(Shows("TabGiaToc/headerBar"));
    Tap("btnTao");
    WaitFor("PopupCreateGiaToc");
    Type("nameInput", "bangmay");
    Tap(Nth("PopupCreateGiaToc/BtnIconBuffs", 2));
    EXPECT_EQ(TextOf("txtMoney"), "3000 Vàng");
    Tap("btnCreate");
    WaitUntil([this] { return Shows("ThongTin") && TextOf("ThongTin/txtName") == "bangmay"; }, "the new guild");
    EXPECT_EQ(money.MoneyGold(), gold - 3000);
    EXPECT_TRUE(Shows("TabGiaToc/headerBar"));
    EXPECT_FALSE(Shows("btnThoat"));

    Tap("btnThongBao");
    AnswerText("hop moi toi");
    WaitFor(Text("Đổi thông báo thành công"));
    EXPECT_EQ(TextOf("ThongTin/txtTitle"), "hop moi toi");

    Tap("btnDongGop");
    AnswerText("1000");
    Tap("yesBtn");
    WaitUntil([this] { return TextOf("txtBankCount") == "1,000 Xu"; }, "the fund");
    // 3000 for the founding and 1000 for the gift make 4000. One gold becomes one coin of the
    // fund.
    EXPECT_EQ(money.MoneyGold(), gold - 4000);
    // The experience is full, so the upgrade below can only be refused for the fund: 1000 coins
    // against a price of 5000.
    EXPECT_EQ(TextOf("txtExp"), "1000/1000");
    // The first level's upgrade costs 5000 coins.
    Tap("btnNangCap");
    Tap("yesBtn");
    WaitFor(Text("Quỹ Bang Hội không đủ"));

    Tap(Text("Nội tại"));
    WaitFor("NhanThuat/btnOpen");
    Tap("NhanThuat/btnOpen");
    Tap("yesBtn");
    WaitFor("NhanThuat/btnUpgrade");
    EXPECT_EQ(money.MoneyDiamond(), diamonds - 100);
    EXPECT_EQ(TextOf("NhanThuat/textBuff"), "+1.5% Sát thương");

    Tap(Text("Lịch sử"));
    WaitUntil(
        [this] {
            // Only the end of the entry is compared, because the text may begin with something
            // that changes from run to run.
            return TextOf("LichSu/Cell 0/txtNote").ends_with("Bang chủ Tester đã mở Nội Tại Sát Thương của Bang Hội.");
        },
        "the newest entry");
    // The newest entry comes first, so the gift made before the unlocking is in the second cell.
    // The refused upgrade left no entry between them.
    EXPECT_TRUE(TextOf("LichSu/Cell 1/txtNote").ends_with("Tester đã đóng góp 1000 Xu Bang Hội vào quỹ Bang Hội."));

    Tap(Text("Thông tin"));
    Tap("btnGiaiTan");
    Tap("yesBtn");
    WaitFor(Text("Giải tán bang hội"));
    WaitFor("ChuaCoGiaToc/btnTao");
    EXPECT_FALSE(Shows("TabGiaToc/headerBar"));
    // The client's own state must be cleared as well, not just the page, which has gone back to
    // founding or joining.
    EXPECT_EQ(Game().Guild().GetGuild(), nullptr);
}

TEST_F(SocialJourney, TheScriptedGuildTakesThePlayerWhoThenLeavesIt) {
    OpenGuildTab();
    WaitFor(Text("Bang Hội: rongmay"));
    Tap("btnXinVao");
    WaitFor(Text("Bạn đã gia nhập Bang Hội rongmay"));
    WaitUntil([this] { return Shows("ThongTin") && TextOf("ThongTin/txtName") == "rongmay"; }, "the overview");
    EXPECT_EQ(TextOf("ThongTin/txtTitle"), "Săn boss mỗi tối, ai cũng được chào đón!");
    EXPECT_FALSE(Shows("btnThongBao"));

    Tap(Text("Thành viên"));
    // A cell holds two cards, so a cell named "2 to 3" means that the guild has at least three
    // members.
    WaitFor("ThanhVien/Cell 2 to 3");
    EXPECT_FALSE(Shows("btnReqJoinAmount"));
    EXPECT_EQ(TextOf("ThanhVien/Cell 0 to 1/friendObj/txtName"), "Bang Chủ : LaoDaiBang ");
    // A plain member's tap on another opens the menu without the guild's actions.
    Tap("ThanhVien/Cell 0 to 1/friendObj/btnClick");
    WaitFor("PopupCommunicate");
    EXPECT_FALSE(Shows(Text("Đổi chức vụ")));
    Tap("PopupCommunicate/btnClose");

    Tap(Text("Nội tại"));
    WaitFor("NhanThuat/textExp");
    EXPECT_EQ(TextOf("NhanThuat/textExp"), "1800/2500 Exp");
    EXPECT_FALSE(Shows("NhanThuat/btnUpgrade"));

    Tap(Text("Thông tin"));
    Tap("btnThoat");
    Tap("yesBtn");
    WaitFor(Text("Bạn đã rời khỏi Bang Hội hiện tại!"));
    // Leaving closes the whole character window, whereas disbanding in the test above stays on the
    // page for players without a guild.
    WaitUntilGone("PopupCharacter");
    EXPECT_EQ(Game().Guild().GetGuild(), nullptr);
}

TEST_F(SocialJourney, AnotherRealPlayerAsksToJoinIsAcceptedAndPromoted) {
    OpenGuildTab();
    WaitFor("btnTao");
    Tap("btnTao");
    Type("nameInput", "bangchung");
    Tap("btnCreate");
    WaitUntil([this] { return Shows("ThongTin") && TextOf("ThongTin/txtName") == "bangchung"; }, "the new guild");

    SecondClient& guest = StartSecondClient();
    // The search result replaces the guild listed at first. The script waits for "rongmay" to go
    // and "bangchung" to appear before it applies, or the tap could send the application to the
    // wrong guild.
    guest.Play(
        "enter-world Khach\ntap BtnShowPopup\ntap \"Bang hội\"\nwait-for btnTimKiem 30\n"
        "tap btnTimKiem\ntype inputFieldYesNoString bangchung\ntap InputFieldyesBtnString\n"
        "wait-gone \"Bang Hội: rongmay\" 30\nwait-for \"Bang Hội: bangchung\" 30\ntap btnXinVao\nwait-for \"Đã gửi đơn "
        "xin vào Bang Hội\" 30");
    Tap(Text("Thành viên"));
    WaitFor("ThanhVien/reqJoinAmount", 60s);
    WaitUntil([this] { return TextOf("ThanhVien/reqJoinAmount") == "1"; }, "the application", 60s);
    // The application has arrived, and the script's last line only waits for its confirmation, so
    // the guest is no longer needed for the steps below.
    guest.Finish();
    Tap("btnReqJoinAmount");
    WaitFor(Text("Tên: Khach "));
    Tap("PopupBanbeReq/Cell 0/btnAccecp");
    Tap("PopupBanbeReq/btnClose");
    WaitFor("ThanhVien/Cell 0 to 1/friendObj");
    // The new member's card must be drawn before the second card is tapped. The cell alone proves
    // nothing, since the leader's card already fills its first place.
    WaitUntil([] { return MemberCards() == 2; }, "two members");

    // The leader's menu on the new member leads to the position picker.
    Tap(Nth("ThanhVien/btnClick", 2));
    WaitFor("PopupCommunicate");
    EXPECT_EQ(Menu().Context(), CommunicateContext::GuildLeader);
    Tap(Text("Đổi chức vụ"));
    WaitFor("SetChucVuGiaToc");
    Tap("TocPho");
    Tap("yesBtn");
    // The card's text changes only after the server has accepted the new position, so the request
    // read next has been recorded by then.
    WaitFor(Text("Bang Phó : Khach "));
    EXPECT_EQ(Server().Requests(Request::SetChucVuNguoiChoi).at(0).Key, 2);
}

} // namespace
} // namespace solvarin
