/*
 * Checks the social popups by the exact bytes they send and by the labels and buttons they show
 * once server records arrive. Receive hands in a record, Click or a direct call plays the player,
 * and SentHex gives the frames sent since the last reading, so a check covers the steps between
 * two readings. Whole lists are compared in order, and an extra request fails a test as surely as
 * an absent one. GuildScreens extends the SocialScreens fixture with a guild record, the opened
 * guild tab and access to the notices.
 */
#include "core/PlayerEvents.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/text/Markup.hpp"
#include "protocol/Frames.hpp"
#include "protocol/records/DiscipleRecords.hpp"
#include "social/friends/PopupBanbeReq.hpp"
#include "social/friends/UiBanBe.hpp"
#include "social/guild/GuildPages.hpp"
#include "social/guild/TabGiaToc.hpp"
#include "social/npc/PopupDauThan.hpp"
#include "social/npc/PopupUocRongThan.hpp"
#include "social/party/UiToDoi.hpp"
#include "social/pk/PopupPk.hpp"
#include "social/players/OtherViews.hpp"
#include "social/players/PopupCommunicate.hpp"
#include "tests/support/ScreenTest.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"
#include "world/model/PartyInfo.hpp"
#include "world/state/PkState.hpp"
#include "world/state/ProgressState.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using namespace CMDClient;

// A player name made of markup: a closing colour tag and an opening bold tag. The tests expect it
// on screen character for character, so a label that sets a name inside coloured text has to
// escape it; otherwise the tags would be swallowed or would end the label's own colour.
constexpr const char* HostileName = "</color><b>Gió";

class SocialScreens : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Ui().Init();
        // Drops whatever was sent during the set-up, so that the first SentHex of a test holds the
        // test's own frames.
        TakeRequests();
    }

    static ListCharacterPB Players(std::initializer_list<std::int64_t> ids) {
        ListCharacterPB list;
        for (const std::int64_t id : ids) {
            // The name is derived from the id, 200 giving P200, so a label tells which entry a row
            // shows. Tests that need a position or another name set it on the returned list.
            list.Friends.push_back({.playerId = id, .Character = 1, .Name = fmt::format("P{}", id), .Level = 1});
        }
        return list;
    }

    // Walks depth first and puts a node ahead of its descendants, so the place in the result
    // follows the order of the tree; the tests use that place as the number of a button, slot or
    // line. Inactive nodes are included, and the root's own name is not compared. The pointers
    // belong to the tree and hold as long as those nodes exist.
    static std::vector<Node*> Named(Node& root, std::string_view name) {
        std::vector<Node*> found;
        for (const auto& child : root.Children()) {
            if (child->Name() == name) {
                found.push_back(child.get());
            }
            std::ranges::copy(Named(*child, name), std::back_inserter(found));
        }
        return found;
    }
};

TEST_F(SocialScreens, EachKindOfRequestListAsksForItsListAndAnswersWithItsOwnRequests) {
    PopupCatalogue& popups = Ui().Popups();
    // The three kinds share this one popup, and how it is opened decides what it asks for and what
    // its buttons send. One row is left at the end of a kind, so the next list has to replace it:
    // three rows are expected then, not four.
    PopupBanbeReq& list = *popups.GetUiBanBeReq();
    const struct {
        std::function<void()> open;
        std::function<void(const ListCharacterPB&)> deliver;
        std::string ask, accept, deny;
    } kinds[] = {
        {[&] { popups.ShowUiBanBeReq(); }, [&](const auto& pb) { Receive(LIST_INVITE_FRIEND, pb); },
         "00000000 0000000a 00000002", "00000003 0000000a 00000005 08c901", "00000003 0000000a 00000004 08ca01"},
        {[&] { popups.ShowUiGiaTocReq(); }, [&](const auto& pb) { Receive(GUILD_MEMBER_WAIT, pb); },
         "00000000 00000008 0000000e", "00000003 00000008 0000000b 08c901", "00000003 00000008 0000000c 08ca01"},
        {[&] { popups.ShowUiPartyReq(); }, [&](const auto& pb) { Receive(PLAYER_GET_DON_XIN_TO_DOI, pb); },
         "00000000 00000002 00000041", "00000003 00000002 0000003f 08c901", "00000003 00000002 00000042 08ca01"},
    };
    for (const auto& kind : kinds) {
        kind.open();
        // A frame is the payload's length, two words that name the request, and the payload in
        // Protocol Buffers wire format. Asking for a list needs no payload, hence length 0. In
        // 08c901 the byte 08 marks field 1 as a number, and c9 01 is 73 + 1 × 128 = 201; that is
        // three bytes, hence 00000003.
        EXPECT_THAT(SentHex(), testing::ElementsAre(Hex(kind.ask)));
        kind.deliver(Players({200, 201, 202}));
        ASSERT_EQ(list.GetNumberOfCells(), 3u);
        // Accepting the middle one leaves two rows; denying the new middle one leaves one.
        Click(list, "Cell 1/btnAccecp");
        EXPECT_EQ(list.GetNumberOfCells(), 2u);
        Click(list, "Cell 1/btnCanel");
        EXPECT_EQ(list.GetNumberOfCells(), 1u);
        // Both clicks went to row 1. The first sent 201; then 202 moved up into that row and the
        // second sent 202, written ca 01. A row that kept the id it was first drawn with would
        // send 201 twice.
        EXPECT_THAT(SentHex(), testing::ElementsAre(Hex(kind.accept), Hex(kind.deny)));
        EXPECT_EQ(Text(list, "Cell 0/txtName"), "Tên: P200 ");
    }
    // The friend list's news no longer reaches the popup once it lists party applications.
    Receive(LIST_INVITE_FRIEND, Players({300, 301}));
    EXPECT_EQ(list.GetNumberOfCells(), 1u);
    popups.CloseUiBanBeReq();
    // Closing empties the list, so a later opening does not begin with rows of another kind.
    EXPECT_EQ(list.GetNumberOfCells(), 0u);
}

TEST_F(SocialScreens, TheFriendPageCountsInvitationsAndShowsNamesAsTyped) {
    auto& page = dynamic_cast<UiBanBe&>(*Ui().Popups().Open<UiBanBe>());
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000000 0000000a 00000001")));
    MyFriendPB friends{.numberInvite = 3};
    for (std::int64_t id = 1; id <= 5; ++id) {
        // The marked-up name goes to the fifth friend because that one stands alone in the last
        // cell, where a path leads to one filled card.
        friends.Friends.push_back({.playerId = id, .Name = id == 5 ? HostileName : "Lan", .guildName = ""});
    }
    Receive(FRIEND_LIST, friends);
    EXPECT_EQ(page.GetNumberOfCells(), 3u);
    EXPECT_TRUE(Find(page, "txtFriendReq").IsActiveInHierarchy());
    EXPECT_EQ(Text(page, "txtFriendReq"), "3");
    // Five friends fill three cells, and the last shows one of its two cards.
    const Node& last = Find(page, "Cell 4 to 5");
    EXPECT_EQ(Text(page, "Cell 4 to 5/friendObj/txtName"), std::string("Tên: ") + HostileName + " ");
    EXPECT_EQ(Text(page, "Cell 4 to 5/friendObj/txtGiaToc"), "Bang Hội: ? ");
    // A cell keeps both of its cards and switches off the one that has no friend, so the count is
    // of active children and not of children.
    EXPECT_EQ(std::ranges::count_if(last.Children(), [](const auto& card) { return card->IsActiveSelf(); }), 1);

    // Without id 3 four friends are left, and they fill two cells. The id 99 is not in the list,
    // and its removal has to pass without effect.
    Receive(REMOVE_FRIEND, {3});
    Receive(REMOVE_FRIEND, {99});
    EXPECT_EQ(page.GetNumberOfCells(), 2u);

    // The enemies come through the host's other tab, which ends the friend page's subscriptions first.
    page.ShowKeThu();
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000000 0000000a 00000007")));
    EXPECT_FALSE(Find(page, "BtnFriendReq").IsActiveSelf());
    // The record that filled three cells before must now leave the page empty, as the page listens
    // for enemies instead. One enemy then takes one cell.
    Receive(FRIEND_LIST, friends);
    EXPECT_EQ(page.GetNumberOfCells(), 0u);
    Receive(LIST_KE_THU, Players({8}));
    EXPECT_EQ(page.GetNumberOfCells(), 1u);
}

TEST_F(SocialScreens, TheMenuShowsTheSetOfItsContextAndEachActionSendsItsOwnFrame) {
    PopupCatalogue& popups = Ui().Popups();
    PopupCommunicate& menu = *popups.GetPopupCommunicate();
    // Gives the places of the active action buttons among the listActionBtn nodes. Both tables
    // below use these numbers, so adding or moving a button in the tree shifts them.
    const auto shown = [&] {
        std::vector<int> indexes;
        const auto buttons = Named(menu.GetNode(), "listActionBtn");
        for (int index = 0; index < std::ssize(buttons); ++index) {
            if (buttons[index]->IsActiveSelf()) {
                indexes.push_back(index);
            }
        }
        return indexes;
    };
    const InfoCharacterPB member{.playerId = 201, .Character = 1, .Name = HostileName, .Level = 1};
    // The menu is not closed between contexts, so an opening must also switch off what the
    // previous set had on: after the party leader's set, the guild leader's has to lose 5, 7 and
    // 12. For guilds the player's own position is given first and the member's second. A deputy
    // gets 8 and 9 over a plain member and loses both over the leader.
    const struct {
        std::function<void()> open;
        std::vector<int> set;
    } contexts[] = {
        {[&] { popups.ShowPopupCommunicateFriend(member); }, {0, 1, 5, 6, 8, 11, 12}},
        {[&] { popups.ShowPopupCommunicateParty(PartyInfoCharacter(member)); }, {0, 1, 4, 8, 12}},
        {[&] { popups.ShowPopupCommunicateParty_Master(PartyInfoCharacter(member)); }, {0, 1, 4, 5, 7, 8, 12}},
        {[&] { popups.ShowCommunicateGiaToc(member, ChucVuGiaToc::BANG_CHU, ChucVuGiaToc::MEMBER); },
         {0, 1, 4, 8, 9, 10}},
        {[&] { popups.ShowCommunicateGiaToc(member, ChucVuGiaToc::PHO_BANG, ChucVuGiaToc::MEMBER); }, {0, 1, 4, 8, 9}},
        {[&] { popups.ShowCommunicateGiaToc(member, ChucVuGiaToc::PHO_BANG, ChucVuGiaToc::BANG_CHU); }, {0, 1, 4}},
        {[&] { popups.ShowCommunicateGiaToc(member, ChucVuGiaToc::TRUONG_LAO, ChucVuGiaToc::MEMBER); }, {0, 1, 4}},
        {[&] { popups.ShowPopupCommunicateRank({.playerId = 201, .Name = "Top", .Value = 1500}); }, {0, 4, 8, 12, 13}},
    };
    for (const auto& context : contexts) {
        context.open();
        EXPECT_EQ(shown(), context.set);
    }
    // Reads what the rank context left on show, so that context has to stay last in the table. Its
    // 1500 is written with a dot between the thousands, and its record names no guild, which gives
    // the question marks.
    EXPECT_EQ(Text(menu, "txtLevel"), "1.500 Nghìn");
    EXPECT_EQ(Text(menu, "txtGiaToc"), "???");

    // Each action addresses the player shown (id 201, 0xc9 0x01), then closes the menu. Trade and the duel are the
    // world's, and played there.
    const auto inFriends = [&] { popups.ShowPopupCommunicateFriend(member); };
    const auto asPartyLeader = [&] { popups.ShowPopupCommunicateParty_Master(PartyInfoCharacter(member)); };
    const auto asGuildLeader = [&] {
        popups.ShowCommunicateGiaToc(member, ChucVuGiaToc::BANG_CHU, ChucVuGiaToc::MEMBER);
    };
    // A button is tried from a context that shows it: 7 appears for the party leader alone, 4 is
    // not in the friend set, and 9 is there for a guild's leader or deputy.
    const struct {
        std::function<void()> open;
        int button;
        std::string frame;
    } actions[] = {
        {inFriends, 0, "00000003 00000002 0000000f 08c901"},
        {asPartyLeader, 4, "00000003 0000000a 00000003 08c901"},
        {inFriends, 5, "00000003 0000000a 0000000b 08c901"},
        {inFriends, 6, "00000003 0000000a 00000006 08c901"},
        {asPartyLeader, 7, "00000003 0000000a 0000000d 08c901"},
        {inFriends, 8, "00000003 00000008 00000006 08c901"},
        {asGuildLeader, 9, "00000003 00000008 00000011 08c901"},
        {inFriends, 11, "00000003 00000002 0000003e 08c901"},
        {inFriends, 12, "00000003 00000008 00000013 08c901"},
    };
    TakeRequests();
    for (const auto& action : actions) {
        action.open();
        // The buttons are looked up again for each action, by the same numbers as above. The click
        // closes the menu and resets its id to -1, which is why each round has to open it anew.
        Named(menu.GetNode(), "listActionBtn")[action.button]->GetComponent<Button>()->Click();
        EXPECT_THAT(SentHex(), testing::ElementsAre(Hex(action.frame))) << "button " << action.button;
        EXPECT_FALSE(menu.IsShown());
        EXPECT_EQ(menu.Id(), -1);
    }
    // The label keeps the last player's name after the menu has closed, so the marked-up name can
    // still be checked here.
    EXPECT_EQ(Text(menu, "txtName"), HostileName);
}

TEST_F(SocialScreens, TheMenuDoesNotOpenWithoutASelectedPlayer) {
    PopupCommunicate& menu = *Ui().Popups().GetPopupCommunicate();
    // A player is chosen and the menu closed, which drops the choice. Opening it without a player
    // must then do nothing, rather than act on 201 once more.
    Ui().Popups().ShowPopupCommunicateFriend({.playerId = 201, .Name = "Lan"});
    Ui().Popups().ClosePopupCommunicate();
    Ui().Popups().ShowPopupCommunicate();
    EXPECT_FALSE(menu.IsShown());
    EXPECT_EQ(menu.Id(), -1);
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(SocialScreens, TheFlagPickerShowsTheReportedFlagAndAsksOnlyForAnother) {
    // The held flag is set before the popup opens, since the picker takes its first text from
    // there and sends no request for it.
    Game().Me().GetMyProperties().FlagID = 3;
    PopupPk& picker = *Ui().Popups().Open<PopupPk>();
    EXPECT_EQ(Text(picker, "txtTrangThai"), " Cờ Xanh / PK Phe 2");
    EXPECT_TRUE(TakeRequests().empty());

    // Asking shows nothing new until the server reports; a refusal therefore leaves the held flag on show.
    Click(picker, "btnAction");
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000000 00000002 00000038")));
    EXPECT_EQ(Text(picker, "txtTrangThai"), " Cờ Xanh / PK Phe 2");
    Game().Hub().NotifyFlagPlayer(1);
    EXPECT_EQ(Text(picker, "txtTrangThai"), " Đồ Sát / PK Toàn bộ");
    // Flag 1 is the one reported a moment ago, so choosing it sends nothing. Flag 8 differs, and
    // goes out as field 1 with the value 8.
    picker.Onclick_SetFlag(1);
    EXPECT_TRUE(TakeRequests().empty());
    picker.Onclick_SetFlag(8);
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000002 00000002 00000038 0808")));
    // A report of 150 leaves the text of flag 1 in place. So did the request for 8, which no
    // report has confirmed.
    Game().Hub().NotifyFlagPlayer(150);
    EXPECT_EQ(Text(picker, "txtTrangThai"), " Đồ Sát / PK Toàn bộ");
}

TEST_F(SocialScreens, TheBeanTreeReadsItsRowAndDrawsBlankPastTheCatalogue) {
    PopupDauThan& harvest = *Ui().Popups().Open<PopupDauThan>();
    // The level reaches the popup through the progress state while it is open. The popup has to
    // follow the change without being opened again.
    Game().Progress().CallSub_LvDauThan(2);
    EXPECT_EQ(Text(harvest, "valueTH"), "2,000");
    Click(harvest, "btnTH_Nhanh");
    harvest.SelectOption(1);
    Click(harvest, "btnDongY");
    Click(harvest, "btnTH_Thuong");
    // A quick harvest in gold (5), then a normal one (-1, ten bytes as every negative number).
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000002 00000002 0000005d 0805"),
                                                Hex("0000000b 00000002 0000005d 08ffffffffffffffffff01")));

    PopupNangCapDauThan& upgrade = *Ui().Popups().Open<PopupNangCapDauThan>();
    // The lucky seed lifts level 1 from 60 to 100 per cent. At level 9 there is no next level, and
    // the rate becomes a question mark. That row has to stay last, because the two checks after
    // the loop read what it leaves on show.
    const struct {
        std::int32_t level;
        bool lucky;
        std::string rate, next;
    } cases[] = {
        {1, false, "Tỉ lệ thành công 60%", "Cấp 2"},
        {1, true, "Tỉ lệ thành công 100%", "Cấp 2"},
        {3, true, "Tỉ lệ thành công 90%", "Cấp 4"},
        {9, false, "?%", "Cấp đã đạt tối đa"},
    };
    for (const auto& row : cases) {
        Game().Progress().CallSub_LvDauThan(row.level);
        if (row.lucky) {
            Click(upgrade, "btnCoMayManNangBac");
        }
        EXPECT_EQ(Text(upgrade, "rateNangBac"), row.rate) << row.level;
        EXPECT_EQ(Text(upgrade, "txtNextBac"), row.next) << row.level;
        if (row.lucky) {
            // The button is a toggle, and the second press takes the seed off again, so that the
            // next row starts without it.
            Click(upgrade, "btnCoMayManNangBac");
        }
    }
    EXPECT_FALSE(Find(upgrade, "btnNangBac").IsActiveSelf());
    EXPECT_EQ(Text(upgrade, "txtBacBuff"), "Đậu thần hiện tại hồi 25,000 HP/KI mỗi giây");
    // A level that the catalogue does not reach, and one before any report, have no row to read.
    Game().Progress().CallSub_LvDauThan(12);
    EXPECT_EQ(Text(upgrade, "txtBacBuff"), "");
    Game().Progress().CallSub_LvDauThan(0);
    EXPECT_EQ(Text(upgrade, "txtBacTH"), "");
    // Having no row to read is not the same as being at the top: level 9 hid this button, and
    // level 0 shows it.
    EXPECT_TRUE(Find(upgrade, "btnNangBac").IsActiveSelf());

    // Each opening starts with silver and without the seed; the upgrade names its currency and the seed.
    Game().Progress().CallSub_LvDauThan(1);
    Click(upgrade, "btnVangNangBac");
    Click(upgrade, "btnCoMayManNangBac");
    upgrade.Close();
    Ui().Popups().Open<PopupNangCapDauThan>();
    EXPECT_EQ(Text(upgrade, "kimlangNangBac"), "Tiêu hao: 10,000 Bạc");
    EXPECT_EQ(Text(upgrade, "rateNangBac"), "Tỉ lệ thành công 60%");
    TakeRequests();
    Click(upgrade, "btnKimCuongNangBac");
    Click(upgrade, "btnCoMayManNangBac");
    Click(upgrade, "btnNangBac");
    // Field 1, marked 08, holds 2 for the diamonds just chosen, and field 2, marked 10, holds 1
    // for the seed. Two marks and two values make the length 4.
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000004 00000002 0000005e 0802 1001")));
}

TEST_F(SocialScreens, ADragonWithoutWishesOffersNoneRatherThanTheLastDragons) {
    PopupUocRongThan& wishes = *Ui().Popups().GetPopupUocRongThan();
    // Counts the buttons that are on, not those that exist. Buttons from a longer list may stay in
    // the tree, so a shorter one has to switch off the rest: from 259 to 311 the number falls from
    // six to four, and 999 leaves none.
    const auto shown = [&] {
        return std::ranges::count_if(Find(wishes, "content").Children(),
                                     [](const auto& button) { return button->IsActiveSelf(); });
    };
    wishes.Show(259);
    EXPECT_EQ(shown(), 6);
    wishes.Show(311);
    EXPECT_EQ(shown(), 4);
    wishes.Show(999);
    EXPECT_EQ(wishes.WishCount(), 0u);
    EXPECT_EQ(shown(), 0);

    // The third wish is sent by its place, with the dragon's type, and closes the popup.
    wishes.Show(259);
    EXPECT_FALSE(Find(wishes, "obj").IsActiveSelf());
    // The panel comes up after a delay, which the test passes by moving the engine's clock 100 ms
    // beyond it instead of waiting.
    engine.Advance(std::chrono::milliseconds(PopupUocRongThan::PanelDelayMs + 100));
    EXPECT_TRUE(Find(wishes, "obj").IsActiveSelf());
    TakeRequests();
    // Index 2 is the third wish and is sent as 3, since places count from one. The dragon 259 is
    // 83 02 in the frame, that is 3 + 2 × 128.
    Find(wishes, "content").Children()[2]->GetComponent<Button>()->Click();
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000005 00000002 0000005b 0803 108302")));
    EXPECT_FALSE(wishes.IsShown());
}

TEST_F(SocialScreens, AnotherPlayersViewShowsOnlyWhatItsRecordHolds) {
    PopupCatalogue& popups = Ui().Popups();
    // Id and idShow differ on purpose of the check: the label must read 42 and not 7. In
    // mapChiSoes the key picks the attribute, and the labels below show 2 to be the HP and 4 the
    // one in txtValueCharka.
    const InfoOtherPlayerPB first{
        .Character = MainCharacterPB{.Id = 7, .Name = HostileName, .Type = 1, .idShow = 42},
        .mapChiSoes = {{2, 500}, {4, 300}, {40, 9}},
        .listEquips = {{.Id = 1, .infoId = 1001, .Type = 1000}, {.Id = 2, .infoId = 39001, .Type = 39000}},
        .listDeTus = {{5001, 2, 77}, {5002, 1, 78}}};
    popups.ShowPopupOtherCharacter(first);
    PopupOtherCharacter& view = *popups.GetPopupotherCharacter();
    EXPECT_EQ(Text(view, "txtName"), HostileName);
    EXPECT_EQ(Text(view, "txtID"), "ID: 42");
    EXPECT_EQ(Text(view, "txtValueHp"), "500");
    EXPECT_TRUE(Find(view, "titleUeTho").IsActiveSelf());
    // The aura has no place in the grid; the weapon is in the first.
    const auto filled = [&] {
        int count = 0;
        for (Node* slot : Named(view.GetNode(), "ListEquipSlot")) {
            count += slot->GetComponent<ItemSlotUI>()->idInfoItem != 0;
        }
        return count;
    };
    EXPECT_EQ(filled(), 1);

    // A second player lacks the HP: it is not the first one's, and without disciples the list goes.
    popups.ShowPopupOtherCharacter({.Character = MainCharacterPB{.Name = "Lan", .Type = 1}, .mapChiSoes = {{4, 10}}});
    EXPECT_EQ(Text(view, "txtValueHp"), "-");
    EXPECT_EQ(Text(view, "txtValueCharka"), "10");
    EXPECT_FALSE(Find(view, "titleUeTho").IsActiveSelf());
    EXPECT_EQ(filled(), 0);

    // The disciple's view has no gem bonuses, and is asked first for them while it is open.
    popups.ShowPopupOtherCharacter(InfoOtherPlayerPB{.listChiSoNgocs = {{.equipId = 1}}});
    // The result depends on what is open: the bonuses of the player on show, an empty list while
    // the disciple's view is open, and null once both are closed. It can be read here without a
    // test for null because the player's view is still open.
    EXPECT_EQ(popups.GetListChiSoNgocCurrentOther()->size(), 1u);
    popups.ShowPopupOtherDeTu({.deTuPb = DeTuPB{.Id = 77, .infoId = 5001, .Star = 3, .Level = 12}});
    EXPECT_TRUE(popups.GetListChiSoNgocCurrentOther()->empty());
    PopupOtherDeTu& disciple = *popups.GetPopupotherDeTu();
    EXPECT_EQ(Text(disciple, "txtLevel"), "12");
    EXPECT_EQ(Text(disciple, "txtBac"), "Bậc 0");
    popups.GetPopupotherDeTu()->Close();
    view.Close();
    EXPECT_EQ(popups.GetListChiSoNgocCurrentOther(), nullptr);
}

TEST_F(SocialScreens, ThePartyPageLightsTheElementsOfOnlineMembersAndSendsItsRequests) {
    auto& page = *Ui().Popups().Open<UiToDoi>();
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000000 0000000a 0000000a")));
    PartyInfo party;
    party.MasterId = MyId;
    // The local flag is derived from the id, so it cannot disagree with MyId, which is also the
    // party's master in this test.
    const auto member = [](std::int64_t id, TypeClassCharacter element, bool online) {
        PartyInfoCharacter character;
        character.PlayerId = id;
        character.PlayerClass = element;
        character.PlayerIsOnline = online;
        character.IsLocalPlayer = id == MyId;
        return character;
    };
    party.Friends = {member(MyId, TypeClassCharacter::He_Phong, true), member(2, TypeClassCharacter::He_Phong, true),
                     member(3, TypeClassCharacter::He_Tinh, true), member(4, TypeClassCharacter::He_Thuy, false)};
    page.UpdateToDoiInfo(party, true);
    // The count is of elements, not of members. Three of the four members are online, and the two
    // of He_Phong count once, which leaves two of six. He_Thuy has an offline member alone and
    // adds nothing.
    EXPECT_EQ(Text(page, "txtToDoiCount"), "(2/6)");
    const std::vector<Node*> lines = Named(page.GetNode(), "txtElementLine");
    const auto lit = [&](int line) {
        // An unlit line has this grey, 89 of 255 in each channel; a line in another colour counts
        // as lit.
        return lines[line]->GetComponent<Label>()->GetColor() != Color{89 / 255.f, 89 / 255.f, 89 / 255.f, 1};
    };
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(2));
    EXPECT_TRUE(lit(5));
    EXPECT_TRUE(Find(page, "btnTuDuyetOn").IsActiveSelf());

    // The leader's switches: the lock asks the server, auto-approval only the preference.
    TakeRequests();
    Click(page, "btnlockOff");
    Click(page, "btnlockOn");
    Click(page, "btnTuDuyetOn");
    EXPECT_EQ(Service<Preferences>().GetInt("tuDuyet"), UiToDoi::AskEachTime);
    Click(page, "btnTuDuyetOff");
    EXPECT_EQ(Service<Preferences>().GetInt("tuDuyet"), 2);
    Click(page, "btnGiaiTan");
    // Five clicks give three frames, because the two on auto-approval changed the preference and
    // sent nothing. The two directions of the lock share one request and differ in the payload:
    // 0801 one way, none the other.
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000002 00000002 00000040 0801"),
                                                Hex("00000000 00000002 00000040"), Hex("00000000 0000000a 0000000f")));
    Receive(LOCK_TO_DOI, {true});
    EXPECT_TRUE(Find(page, "btnlockOn").IsActiveSelf());

    // A member's page offers leaving; without a party the list is asked for with no name.
    page.UpdateToDoiInfo(party, false);
    // The earlier click on btnTuDuyetOff left the preference at 2. That value shows btnTuDuyetOn
    // and hides its counterpart, and the change from leader to member does not touch it.
    EXPECT_TRUE(Find(page, "btnTuDuyetOn").IsActiveSelf()) << "the preference is the player's, leader or not";
    EXPECT_FALSE(Find(page, "btnTuDuyetOff").IsActiveSelf());
    Click(page, "btnRoiToDoi");
    page.Disband({});
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000000 0000000a 0000000e"), Hex("00000000 00000002 0000003c")));
    Click(page, "btnTaoToDoi");
    Ui().Popups().CloseAllPopup();
    // Read after the popups are closed, so the list covers what closing the page sends as well as
    // the click before it.
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000000 00000002 0000003d"), Hex("00000000 0000000a 00000010")));
}

/// The guild tab and its pages, with the guild that the tests hand them.
class GuildScreens : public SocialScreens {
protected:
    // The position goes into typeMember, the standing of the player who receives the record: 1 is
    // the leader, 2 the deputy, 3 a plain member and 4 an elder. The other figures are the ones
    // that the label checks count on, so a change here reaches several tests.
    static GuildInfoPBResponse Guild(std::int32_t position, std::int32_t level = 2) {
        return {.Id = 7,
                .flagId = 3,
                .Name = HostileName,
                .masterName = "Lan",
                .Slogan = "cu",
                .Level = level,
                .Exp = 500,
                .guildGold = 1234567,
                .timeCreate = "01/02/2026",
                .currentMember = 4,
                .maxMember = 15,
                .Rank = 0,
                .typeMember = position};
    }

    // Reads the node's own switch and ignores its parents, so a button inside a hidden page can
    // still count as visible. Whether a page is open is asked with IsShown.
    static bool Visible(const Component& screen, std::string_view path) { return Find(screen, path).IsActiveSelf(); }

    /// The guild tab, which has asked for the player's guild.
    TabGiaToc& OpenTab() {
        TabGiaToc& tab = *Ui().Popups().Open<TabGiaToc>();
        // The check also uses up the opening request, so the tests that call this start with no
        // frames on record.
        EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000000 00000008 00000005")));
        return tab;
    }

    static std::string Toast() {
        return CanvasNotice::Instance()->GetNode().FindByName("textNoticeTxt")->GetComponent<Label>()->VisibleText();
    }
    // Reads another label than Toast does, on the same canvas. The text stays after the step that
    // set it, so a test can show that nothing new was said by finding the former text still there.
    static std::string Note() {
        return CanvasNotice::Instance()
            ->GetNode()
            .FindByName("ThongBaoNoticeTxt")
            ->GetComponent<Label>()
            ->VisibleText();
    }
};

TEST_F(GuildScreens, TheTabShowsTheGuildsToJoinUntilItHasAGuildAndAgainOnceItHasNone) {
    TabGiaToc& tab = OpenTab();
    ListGuildInfoPB list;
    list.listGuilds = {
        {.Id = 5, .flagId = 1, .Name = "rongmay", .masterName = HostileName, .Level = 2},
        {.Id = 9, .flagId = 2, .Name = "bangmoi", .masterName = "Lan", .currentMember = 3, .maxMember = 10}};
    Receive(SEARCH_GUILD, list);
    ChuaCoGiaToc& none = *tab.GetChuaCoGiaTocTab();
    EXPECT_TRUE(none.IsShown());
    EXPECT_FALSE(Visible(tab, "headerBar"));
    EXPECT_EQ(Text(none, "Cell 0/txtGiaTocMasterName"), std::string("Bang chủ: ") + HostileName);
    EXPECT_EQ(Text(none, "Cell 1/txtMemberCount"), "3/10");
    EXPECT_EQ(Text(none, "Cell 0/txtLevel"), "Lv.2");
    // The second guild has id 9, the 09 in the expected frame. Its button goes at the click,
    // before any answer has come, which keeps a second application from this row.
    Click(none, "Cell 1/btnXinVao");
    EXPECT_FALSE(Visible(none, "Cell 1/btnXinVao"));
    none.SearchName("rong");
    // In the search, 0a04 marks field 1 as four bytes of text, the letters of rong. Those two
    // bytes count as well, hence the length 6.
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000002 00000008 0000000a 0809"),
                                                Hex("00000006 00000008 00000003 0a04 726f6e67")));
    // An answer without guilds must clear the rows of the earlier search, rather than be taken for
    // no news.
    Receive(SEARCH_GUILD, {});
    EXPECT_EQ(none.GetNumberOfCells(), 0u);

    // The first guild that comes opens the overview.
    Receive(GUILD_INFO, Guild(3));
    GiaTocThongTin& overview = *tab.GetGiaTocThongTin();
    EXPECT_FALSE(none.IsShown());
    EXPECT_TRUE(overview.IsShown());
    EXPECT_TRUE(Visible(tab, "headerBar"));
    EXPECT_EQ(Text(overview, "txtName"), HostileName);
    // Rank 0 stands for no rank and is shown as question marks. A real one, such as the 7 further
    // down, is written as it is.
    EXPECT_EQ(Text(overview, "txtRank"), "Top ??");
    EXPECT_EQ(Text(overview, "txtBankCount"), "1,234,567 Xu");
    // The 500 is in the record. The 2500 is not: it is the target that belongs to level 2.
    EXPECT_EQ(Text(overview, "txtExp"), "500/2500");
    EXPECT_EQ(Text(overview, "txtLevel1"), "Sức mạnh 2");

    // Without a guild the pages go, rather than show the old one's figures.
    Receive(GUILD_DISBAND, {"x"});
    EXPECT_FALSE(overview.IsShown());
    EXPECT_TRUE(none.IsShown());
    EXPECT_FALSE(Visible(tab, "headerBar"));

    // A guild list means no guild, so the next guild opens its overview again.
    Receive(GUILD_INFO, Guild(3));
    EXPECT_TRUE(overview.IsShown());
    Receive(SEARCH_GUILD, list);
    EXPECT_TRUE(none.IsShown());
    // Name, rank and position differ from those of the first guild, so a label left over from it
    // would be noticed.
    GuildInfoPBResponse other = Guild(1);
    other.Name = "bangmoi";
    other.Rank = 7;
    Receive(GUILD_INFO, other);
    EXPECT_TRUE(overview.IsShown());
    EXPECT_EQ(Text(overview, "txtName"), "bangmoi");
    EXPECT_EQ(Text(overview, "txtRank"), "Top 7");
}

TEST_F(GuildScreens, TheOverviewOffersWhatThePositionAllowsAndChecksWhatIsTyped) {
    TabGiaToc& tab = OpenTab();
    Receive(GUILD_INFO, Guild(1));
    GiaTocThongTin& overview = *tab.GetGiaTocThongTin();
    const std::vector<std::string> buttons = {"btnDongGop", "btnThongBao", "btnNangCap", "btnGiaiTan", "btnThoat"};
    const struct {
        ChucVuGiaToc position;
        std::vector<bool> shown;
    } positions[] = {
        {ChucVuGiaToc::BANG_CHU, {true, true, true, true, false}},
        {ChucVuGiaToc::PHO_BANG, {true, true, true, false, true}},
        {ChucVuGiaToc::MEMBER, {true, false, false, false, true}},
        {ChucVuGiaToc::TRUONG_LAO, {true, false, false, false, true}},
    };
    for (const auto& row : positions) {
        // The position is set directly, without news of the guild. The flags run parallel to the
        // button names, so both lists must keep the same order and length.
        overview.setupBtn(row.position);
        for (std::size_t button = 0; button < buttons.size(); ++button) {
            EXPECT_EQ(Visible(overview, buttons[button]), row.shown[button]) << buttons[button];
        }
    }

    // Nothing below one gold is a contribution; 5000 asks to give 5,000 coins for 5,000 gold.
    for (const char* typed : {"abc", "0", "-5000"}) {
        overview.InputDongGop(typed);
        EXPECT_EQ(Toast(), "Giá trị nhập không hợp lệ") << typed;
    }
    EXPECT_TRUE(TakeRequests().empty());
    // The text shown is coloured, so the check looks for a part of it, from the amount through the
    // end of the colour. Nothing is sent until the question is answered with Yes.
    overview.InputDongGop("5000");
    EXPECT_THAT(NoticeText("textYesNo"), testing::HasSubstr("5,000 Xu Bang Hội</color> cho Bang Hội"));
    Answer(true);

    // The notice's success is told by the server's answer, not on sending.
    overview.SendThongBao("");
    EXPECT_EQ(Note(), "Thông báo giới hạn từ 1 đến 150 ký tự");
    // One letter more than the 150 allowed. The expected frames below hold a single notice, the
    // one with ten letters, so this one was refused before sending.
    overview.SendThongBao(std::string(151, 'a'));
    overview.SendThongBao("hop luc 8h");
    EXPECT_EQ(Note(), "Thông báo giới hạn từ 1 đến 150 ký tự");
    Receive(EDIT_GUILD_SLOGAN, {"hop luc 8h"});
    EXPECT_EQ(Note(), "Đổi thông báo thành công");
    EXPECT_EQ(Text(overview, "txtTitle"), "hop luc 8h");

    // The guild is still at level 2, so the question names level 3 and the price of reaching it.
    overview.Onclick_NangCap();
    EXPECT_THAT(NoticeText("textYesNo"), testing::HasSubstr("Sức mạnh 3 với mức phí <color=yellow>12,000 Xu"));
    Answer(true);
    overview.Onclick_GiaiTan();
    Answer(true);
    overview.OnclickRoiBang();
    Answer(true);
    // The contribution is 88 27, that is 8 + 39 × 128 = 5000, and 0a0a opens the ten bytes of the
    // notice. The frames without payload that end in 00000005 ask for the guild again, with the
    // request that opening the tab sends.
    EXPECT_THAT(SentHex(),
                testing::ElementsAre(Hex("00000003 00000008 0000001b 088827"), Hex("00000000 00000008 00000005"),
                                     Hex("0000000c 00000008 0000001a 0a0a 686f70206c7563203868"),
                                     Hex("00000000 00000008 00000005"), Hex("00000000 00000008 00000020"),
                                     Hex("00000000 00000008 0000000d"), Hex("00000000 00000008 00000005"),
                                     Hex("00000000 00000008 00000015")));

    // At the catalogue's last level there is no upgrade, and past it no experience target to show.
    Receive(GUILD_INFO, Guild(1, 10));
    // At level 10 a notice takes the place of the question, so no answer follows it here.
    overview.Onclick_NangCap();
    EXPECT_EQ(Toast(), "Bang Hội của bạn đã đạt cấp độ tối đa!");
    Receive(GUILD_INFO, Guild(1, 11));
    EXPECT_EQ(Text(overview, "txtExp"), "");
    overview.Onclick_NangCap();
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GuildScreens, TheCreatePopupSendsOnlyAValidNameWithTheChosenEmblem) {
    CreateGiaToc& create = *Ui().Popups().Open<CreateGiaToc>();
    EXPECT_EQ(Text(create, "txtMoney"), "2000 Vàng");
    // The emblem decides the price, its currency and the bonus on show: the first choice costs
    // 2000 gold, and emblem 3 costs 100 diamonds.
    create.SelectIconBuff(3);
    EXPECT_EQ(Text(create, "txtMoney"), "100 Kim Cương");
    EXPECT_EQ(Text(create, "txtBuff"), "300 Giáp");
    auto& name = *Find(create, "nameInput").GetComponent<InputField>();
    // Bang123 differs from the accepted bang123 by its capital alone, and the last two contain a
    // space and an underscore. The popup stays open after a refusal, so the name can be corrected
    // in place.
    for (const char* typed : {"bang", "Bang123", "bang 12", "bang_12"}) {
        name.SetText(typed);
        create.Onclick_SendCreate();
        EXPECT_EQ(Toast(), "Tên Bang Hội không hợp lệ!") << typed;
        EXPECT_TRUE(create.IsShown());
    }
    EXPECT_TRUE(TakeRequests().empty());
    name.SetText("bang123");
    create.SelectIconBuff(2);
    Click(create, "btnCreate");
    EXPECT_FALSE(create.IsShown());
    // The emblem selected as 2 travels as 3. Then 1207 marks field 2 as seven bytes, the name
    // bang123. Together that is 2 + 2 + 7 = 11 bytes, or 0b.
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("0000000b 00000008 00000002 0803 1207 62616e67313233")));
}

TEST_F(GuildScreens, TheMembersPageListsTwoToARowAndFollowsPositionChanges) {
    TabGiaToc& tab = OpenTab();
    GuildInfoPBResponse guild = Guild(4);
    // Two applications are waiting, and an elder is told of them: the number and the button are
    // both on show at position 4.
    guild.numberWaitJoin = 2;
    Receive(GUILD_INFO, guild);
    tab.OnClick_Header_Btn(1);
    GiaTocThanhVien& members = *tab.GetGiaTocThanhVien();
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000000 00000008 00000010")));
    EXPECT_TRUE(Visible(members, "reqJoindObj"));
    EXPECT_EQ(Text(members, "reqJoinAmount"), "2");
    EXPECT_TRUE(Visible(members, "btnReqJoinAmount"));

    ListCharacterPB list = Players({MyId, 2, 3, 4, 5, 6, 7});
    // Value1 is the member's position. The second member gets 4 and is titled an elder; the third
    // gets 9, which is no position, so nothing stands before the colon.
    list.Friends[1].Value1 = 4;
    list.Friends[1].Name = HostileName;
    list.Friends[2].Value1 = 9;
    Receive(GUILD_MEMBER, list);
    EXPECT_EQ(members.GetNumberOfCells(), 4u);
    const Node& last = Find(members, "Cell 6 to 7");
    EXPECT_EQ(std::ranges::count_if(last.Children(), [](const auto& card) { return card->IsActiveSelf(); }), 1);
    // Both cards of a cell have a txtName. Index 1 picks the second member, whereas a lookup by
    // path, as in the next check, arrives at the first.
    EXPECT_EQ(Named(Find(members, "Cell 0 to 1"), "txtName")[1]->GetComponent<Label>()->VisibleText(),
              std::string("Trưởng lão : ") + HostileName + " ");
    EXPECT_EQ(Text(members, "Cell 2 to 3/txtName"), " : P3 ");

    // The player made a plain member loses the requests button at the guild's next news.
    Receive(CHANGE_PERMISSION_GUILD, {3, MyId});
    EXPECT_EQ(members.OwnPosition(), ChucVuGiaToc::MEMBER);
    Receive(CHANGE_PERMISSION_GUILD, {2, 99});
    Receive(CHANGE_PERMISSION_GUILD, {1, 3});
    EXPECT_EQ(Text(members, "Cell 2 to 3/txtName"), "Bang Chủ : P3 ");
    guild.typeMember = 3;
    guild.numberWaitJoin = 0;
    Receive(GUILD_INFO, guild);
    EXPECT_FALSE(Visible(members, "btnReqJoinAmount"));
    EXPECT_FALSE(Visible(members, "reqJoindObj"));
    // One request since the page was opened: the guild's news makes the page ask for its members
    // again, while the three changes of position were applied without asking.
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000000 00000008 00000010")));

    // The picker asks first, closes at once, and sends the member's new position on Yes.
    Ui().Popups().ShowPopupDoiChuc(201);
    DoiChucVuGiaToc& picker = *Ui().Popups().GetPopupDoiChucVu();
    Click(picker, "TruongLao");
    EXPECT_FALSE(picker.IsShown());
    EXPECT_EQ(NoticeText("textYesNo"), "Bạn có muốn phong người này làm <color=yellow>Trưởng lão</color> không");
    Answer(true);
    // Field 1 is the elder's position, 4, and field 2 is the member, 201. The picker was already
    // closed when the question was answered, so the member's id has to outlast it.
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000005 00000008 00000012 0804 10c901")));
    // Opened this way it is given no member to promote, and it stays hidden.
    Ui().Popups().Open<DoiChucVuGiaToc>();
    EXPECT_FALSE(picker.IsShown());

    // Without a guild the page goes, though it heard the same news as the tab that closed it.
    Receive(GUILD_DISBAND, {"x"});
    EXPECT_FALSE(members.IsShown());
    EXPECT_TRUE(tab.GetChuaCoGiaTocTab()->IsShown());
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GuildScreens, TheLogTellsEachEntryAndLeavesWhatItLacksBlank) {
    // Type picks the sentence, memberType the title before the name, and dataLogs fills the gaps
    // in order. The rows try what can be lacking: 9 is no title, the second entry has one text for
    // two gaps, type 12 has no sentence, and the last has neither title nor name, which leaves two
    // spaces side by side.
    const struct {
        GuildLogInfoPB entry;
        std::string sentence;
    } cases[] = {
        {{.Type = 6, .Time = "08:00", .dataLogs = {"A", "500"}, .memberType = 2},
         "08:00: Bang Phó A đã đóng góp 500 Xu Bang Hội vào quỹ Bang Hội."},
        {{.Type = 5, .Time = "t", .dataLogs = {HostileName}, .memberType = 9},
         std::string("t: ") + HostileName + " đã thay đổi chức vụ của "},
        {{.Type = 10, .Time = "t", .dataLogs = {"A", "Sát thương"}, .memberType = 1},
         "t: Bang chủ A đã nâng cấp thành công Nội Tại Sát thương của Bang Hội."},
        {{.Type = 12, .Time = "t", .memberType = 4}, "t: Trưởng lão Ko co type"},
        {{.Type = 1, .Time = "t"}, "t:  đã tạo Bang Hội."},
    };
    for (const auto& row : cases) {
        // Strip removes the colours that the sentence brings along. The marked-up name has to
        // survive it whole, and it does so only if Sentence escapes the name before putting it
        // between its own tags.
        EXPECT_EQ(Markup::Strip(ItemLichSuGiaToc::Sentence(row.entry)), row.sentence);
    }

    TabGiaToc& tab = OpenTab();
    Receive(GUILD_INFO, Guild(1));
    tab.OnClick_Header_Btn(3);
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000000 00000008 0000000f")));
    ListGuildLogInfoPB log;
    for (const auto& row : cases) {
        log.listGuildLogs.push_back(row.entry);
    }
    Receive(GUILD_LOG_INFO, log);
    EXPECT_EQ(tab.GetGiaTocLichSu()->GetNumberOfCells(), 5u);
    // Cell 3 is the fourth row of the table, as the page keeps the order in which the entries
    // came.
    EXPECT_EQ(Text(*tab.GetGiaTocLichSu(), "Cell 3/txtNote"), "t: Trưởng lão Ko co type");
}

TEST_F(GuildScreens, TechniqueSlotsShowTheirStateToOfficersAndOnlyTheirBonusToOthers) {
    // 50 of 200 fills a quarter of the bar. 250 of 200 would be 1.25 and is limited to 1, so the
    // bar does not run past its end.
    EXPECT_FLOAT_EQ(GiaTocNhanThuat::FillAmount(50, 200), 0.25f);
    EXPECT_FLOAT_EQ(GiaTocNhanThuat::FillAmount(250, 200), 1.f);
    TabGiaToc& tab = OpenTab();
    // Slot 1 at three stars, slot 2 at five, slot 3 with a row that the catalogue lacks.
    GuildInfoPBResponse guild = Guild(2);
    // The map leads from a slot to a row of the catalogue, not to a number of stars: row 10 has
    // five of them.
    guild.guildTechMaps = {{1, 3}, {2, 10}, {3, 99}};
    Receive(GUILD_INFO, guild);
    tab.OnClick_Header_Btn(2);
    GiaTocNhanThuat& page = *tab.GetGiaTocNhanThuat();
    EXPECT_EQ(Text(page, "textExp"), "500/2500 Exp");
    // Indexes start at 0 and the guild's slot numbers at 1, so slot(0) is slot 1. The nodes are
    // looked up at each call, after whatever redrawing the last record caused.
    const auto slot = [&](int index) -> const Node& { return *Named(page.GetNode(), "itemGiaTocNhanThuats")[index]; };
    const auto shows = [&](int index, std::string_view part) {
        return Find(*slot(index).GetComponent<ItemGiaTocNhanThuat>(), part).IsActiveSelf();
    };
    const auto stars = [&](int index) {
        // Named takes a node that may be changed, hence the cast; the stars are read and not
        // altered.
        const auto marks = Named(const_cast<Node&>(slot(index)), "listStar");
        return std::ranges::count_if(marks, [](const Node* star) { return star->IsActiveSelf(); });
    };
    EXPECT_EQ(Text(*slot(0).GetComponent<ItemGiaTocNhanThuat>(), "textBuff"), "+4.5% Sát thương");
    EXPECT_EQ(stars(0), 3);
    EXPECT_TRUE(shows(0, "btnUpgrade"));
    EXPECT_EQ(stars(1), 5);
    // Five stars are the end of a technique, so there is nothing left to upgrade. The slot with
    // three stars does have the button.
    EXPECT_FALSE(shows(1, "btnUpgrade"));
    // A row that the catalogue lacks is treated like a slot still to be opened: covered, without a
    // bonus, and with a button to open it. Slot 4 has no entry in the map at all, and shows
    // btnHide in place of btnOpen.
    EXPECT_TRUE(shows(2, "ObjHide"));
    EXPECT_TRUE(shows(2, "btnOpen"));
    EXPECT_EQ(Text(*slot(2).GetComponent<ItemGiaTocNhanThuat>(), "textBuff"), "");
    EXPECT_TRUE(shows(3, "btnHide"));
    EXPECT_FALSE(shows(3, "btnOpen"));

    Click(*slot(0).GetComponent<ItemGiaTocNhanThuat>(), "btnUpgrade");
    EXPECT_EQ(NoticeText("textYesNo"), "Bạn có muốn nâng cấp với giá 10,000 ngân sách Bang Hội không");
    Answer(true);
    Click(*slot(2).GetComponent<ItemGiaTocNhanThuat>(), "btnOpen");
    EXPECT_EQ(NoticeText("textYesNo"), "Bạn có muốn nâng cấp với giá 100 Kim Cương không");
    Answer(true);
    // Upgrading and opening are separate requests, and both carry the slot's number, 1 and 3.
    // Turning to the page added no frame of its own, since it draws on the guild record already
    // received.
    EXPECT_THAT(SentHex(),
                testing::ElementsAre(Hex("00000002 00000008 00000017 0801"), Hex("00000002 00000008 00000016 0803")));

    // An elder sees the bonuses and no button; the page follows the guild's news while it shows.
    guild.typeMember = 4;
    Receive(GUILD_INFO, guild);
    EXPECT_FALSE(shows(0, "btnUpgrade"));
    EXPECT_FALSE(shows(2, "btnOpen"));
    EXPECT_FALSE(shows(3, "btnHide"));
    EXPECT_EQ(Text(*slot(0).GetComponent<ItemGiaTocNhanThuat>(), "textBuff"), "+4.5% Sát thương");
    // The report gives slot 1 and its new row 4. A fourth star lights up without a new guild
    // record.
    Receive(GUILD_TECH_UP_LEVEL, {1, 4});
    EXPECT_EQ(stars(0), 4);
}

} // namespace
} // namespace solvarin
