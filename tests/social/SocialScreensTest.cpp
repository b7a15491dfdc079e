#include "protocol/Frames.hpp"
#include "social/friends/PopupBanbeReq.hpp"
#include "social/friends/UiBanBe.hpp"
#include "social/model/PartyInfo.hpp"
#include "social/players/PopupCommunicate.hpp"
#include "tests/protocol/Hex.hpp"
#include "tests/world/WorldFixture.hpp"
#include "ui/manager/PopupCatalogue.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using namespace CMDClient;

constexpr const char* HostileName = "</color><b>Gió";

class SocialScreens : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Ui().Init();
        TakeRequests();
    }

    /// The frames sent since the last call, as hexadecimal.
    std::vector<std::string> SentHex() {
        std::vector<std::string> sent;
        for (const ClientFrame& frame : TakeFrames()) {
            sent.push_back(ToHex(frame.ToBytes()));
        }
        return sent;
    }

    static std::string Hex(std::string spaced) { return ToHex(FromHex(std::move(spaced))); }

    static ListCharacterPB Players(std::initializer_list<std::int64_t> ids) {
        ListCharacterPB list;
        for (const std::int64_t id : ids) {
            list.Friends.push_back({.playerId = id, .Character = 1, .Name = fmt::format("P{}", id), .Level = 1});
        }
        return list;
    }

    /// "Cell 1/btnAccecp": each name is looked for under the last.
    static Node& Find(const Component& screen, std::string_view path) {
        Node* node = &screen.GetNode();
        for (const auto part : std::views::split(path, '/')) {
            node = node->FindByName(std::string_view(part.begin(), part.end()));
            if (!node) {
                throw std::runtime_error(fmt::format("no {}", path));
            }
        }
        return *node;
    }
    static void Click(const Component& screen, std::string_view path) {
        Find(screen, path).GetComponent<Button>()->Click();
    }
    static std::string Text(const Component& screen, std::string_view path) {
        return Find(screen, path).GetComponent<Label>()->VisibleText();
    }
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
        EXPECT_THAT(SentHex(), testing::ElementsAre(Hex(kind.ask)));
        kind.deliver(Players({200, 201, 202}));
        ASSERT_EQ(list.GetNumberOfCells(), 3u);
        // Accepting the middle one leaves two rows; denying the new middle one leaves one.
        Click(list, "Cell 1/btnAccecp");
        EXPECT_EQ(list.GetNumberOfCells(), 2u);
        Click(list, "Cell 1/btnCanel");
        EXPECT_EQ(list.GetNumberOfCells(), 1u);
        EXPECT_THAT(SentHex(), testing::ElementsAre(Hex(kind.accept), Hex(kind.deny)));
        EXPECT_EQ(Text(list, "Cell 0/txtName"), "Tên: P200 ");
    }
    // The friend list's news no longer reaches the popup once it lists party applications.
    Receive(LIST_INVITE_FRIEND, Players({300, 301}));
    EXPECT_EQ(list.GetNumberOfCells(), 1u);
    popups.CloseUiBanBeReq();
    EXPECT_EQ(list.GetNumberOfCells(), 0u);
}

TEST_F(SocialScreens, TheFriendPageCountsInvitationsAndShowsNamesAsTyped) {
    auto& page = dynamic_cast<UiBanBe&>(*Ui().Popups().Open<UiBanBe>());
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000000 0000000a 00000001")));
    MyFriendPB friends{.numberInvite = 3};
    for (std::int64_t id = 1; id <= 5; ++id) {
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
    EXPECT_EQ(std::ranges::count_if(last.Children(), [](const auto& card) { return card->IsActiveSelf(); }), 1);

    Receive(REMOVE_FRIEND, {3});
    Receive(REMOVE_FRIEND, {99});
    EXPECT_EQ(page.GetNumberOfCells(), 2u);

    // The enemies come through the host's other tab, which ends the friend page's subscriptions first.
    page.ShowKeThu();
    EXPECT_THAT(SentHex(), testing::ElementsAre(Hex("00000000 0000000a 00000007")));
    EXPECT_FALSE(Find(page, "BtnFriendReq").IsActiveSelf());
    Receive(FRIEND_LIST, friends);
    EXPECT_EQ(page.GetNumberOfCells(), 0u);
    Receive(LIST_KE_THU, Players({8}));
    EXPECT_EQ(page.GetNumberOfCells(), 1u);
}

TEST_F(SocialScreens, TheMenuShowsTheSetOfItsContextAndEachActionSendsItsOwnFrame) {
    PopupCatalogue& popups = Ui().Popups();
    PopupCommunicate& menu = *popups.GetPopupCommunicate();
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
    EXPECT_EQ(Text(menu, "txtLevel"), "1.500 Nghìn");
    EXPECT_EQ(Text(menu, "txtGiaToc"), "???");

    // Each action addresses the player shown (id 201, 0xc9 0x01), then closes the menu. Trade and the duel are the
    // world's, and played there.
    const auto inFriends = [&] { popups.ShowPopupCommunicateFriend(member); };
    const auto asPartyLeader = [&] { popups.ShowPopupCommunicateParty_Master(PartyInfoCharacter(member)); };
    const auto asGuildLeader = [&] {
        popups.ShowCommunicateGiaToc(member, ChucVuGiaToc::BANG_CHU, ChucVuGiaToc::MEMBER);
    };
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
        Named(menu.GetNode(), "listActionBtn")[action.button]->GetComponent<Button>()->Click();
        EXPECT_THAT(SentHex(), testing::ElementsAre(Hex(action.frame))) << "button " << action.button;
        EXPECT_FALSE(menu.IsShown());
        EXPECT_EQ(menu.Id(), -1);
    }
    EXPECT_EQ(Text(menu, "txtName"), HostileName);
}

TEST_F(SocialScreens, TheMenuDoesNotOpenWithoutASelectedPlayer) {
    PopupCommunicate& menu = *Ui().Popups().GetPopupCommunicate();
    Ui().Popups().ShowPopupCommunicateFriend({.playerId = 201, .Name = "Lan"});
    Ui().Popups().ClosePopupCommunicate();
    Ui().Popups().ShowPopupCommunicate();
    EXPECT_FALSE(menu.IsShown());
    EXPECT_EQ(menu.Id(), -1);
    EXPECT_TRUE(TakeRequests().empty());
}

} // namespace
} // namespace solvarin
