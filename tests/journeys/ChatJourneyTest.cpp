/*
 * Plays the chat by taps and typed text against the sandbox server, then checks the lines on
 * screen and the SendChat requests that the server recorded. Hear brings lines in from the server,
 * while Write sends through the mini chat's composer and the private chat tests use the messages
 * tab's own field. Requests add up through a test, as nothing here clears them, so an expected
 * count includes the earlier sends. The fixed waits give the composer time to move between taps.
 */
#include "characters/model/PlayerProperties.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "protocol/records/ChatRecords.hpp"
#include "sandbox/Sandbox.hpp"
#include "tests/support/Journey.hpp"
#include "tests/support/SecondClient.hpp"
#include "ui/chat/PanelMiniChat.hpp"
#include "ui/chat/TabTinNhan.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/LocalCharacter.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ChatJourney : public Journey {
protected:
    // The expected chat lines below contain this name, so the two have to change together.
    void SetUp() override { EnterWorld("Maymay"); }

    // The line comes from the server's side, so it adds nothing to the SendChat requests that the
    // tests count.
    void Hear(const ChatPB& line) {
        Server().Send(CMDClient::CHAT, line);
        Wait(100ms);
    }

    // Expects the composer folded, because its first tap opens it. It returns right after the send
    // tap, before any answer or fold.
    void Write(std::string_view text) {
        Tap("btnSize1");
        Type("inputField", text);
        Tap("btnSendChat");
    }

    /// The composer folds in a moment, and takes no second tap meanwhile.
    void Fold() {
        // The first wait lets an earlier movement end so that the tap counts; the second leaves
        // the composer ready for the next Write.
        Wait(500ms);
        Tap("btnSize");
        Wait(500ms);
    }

    // Line("Gần", "Maymay", "x") gives "(Gần) Maymay : x", the form in which the mini chat shows a
    // line.
    static std::string Line(std::string_view channel, std::string_view name, std::string_view text) {
        return fmt::format("({}) {} : {}", channel, name, text);
    }
};

TEST_F(ChatJourney, TwoPlayersTalkNearbyAndToTheWorld) {
    SecondClient& guest = StartSecondClient();
    // The guest's script waits until it sees Maymay, and the test waits for Khach, so both are
    // present before the first nearby line is sent.
    guest.Play("enter-world Khach\nwait-for \"Maymay\"");
    WaitFor(Text("Khach"), 60s);

    Write("Chào bạn mới");
    WaitFor(Text(Line("Gần", "Maymay", "Chào bạn mới")));
    guest.Play("wait-for \"(Gần) Maymay : Chào bạn mới\"");

    // The world costs a diamond, so it asks first.
    guest.Play("tap btnTheGioi\ntap btnSize1\ntype inputField \"Có ai không?\"\ntap btnSendChat\ntap \"Đồng ý\"");
    WaitFor(Text(Line("Thế Giới", "Khach", "Có ai không?")), 30s);
    guest.Finish();
}

TEST_F(ChatJourney, OpenTheComposerHoldsTheWorldStillUntilItFolds) {
    Tap("btnSize1");
    Wait(500ms);
    // The value is 1 while the composer is open and 0 once it has folded, which sending also
    // brings about.
    EXPECT_EQ(Game().IsCantGetInput(), 1);
    Type("inputField", "x");
    Tap("btnSendChat");
    Wait(500ms);
    EXPECT_EQ(Game().IsCantGetInput(), 0);
    EXPECT_EQ(Server().Requests(Request::SendChat).size(), 1u);

    // A tap beside the open composer folds it and sends nothing.
    Tap("btnSize1");
    Wait(500ms);
    TapAt({1000, 300});
    Wait(500ms);
    EXPECT_EQ(Game().IsCantGetInput(), 0);
    // Still the one request from the first half, so the tap outside added none.
    EXPECT_EQ(Server().Requests(Request::SendChat).size(), 1u);
}

TEST_F(ChatJourney, WhatPlayersTypeShowsLetterForLetterAndTheServerKeepsItsColours) {
    // Type 1 shows as Thế Giới and Type 5 as Hệ Thống. The player's tags and &lt; must stay as
    // typed, while the colour tag in the Type 5 line works as markup and is absent from the text
    // matched below.
    Hear({.playerId = 77, .nameChat = "<color=red>Lừa</color>", .Type = 1, .Content = "<b>đậm</b> &lt;"});
    Hear({.playerId = 0, .nameChat = "Admin", .Type = 5, .Content = "<color=yellow>Bảo trì</color> lúc 9h"});
    WaitFor(Text(Line("Thế Giới", "<color=red>Lừa</color>", "<b>đậm</b> &lt;")));
    WaitFor(Text(Line("Hệ Thống", "Admin", "Bảo trì lúc 9h")));

    // Tags are refused before anything is sent; the field takes no more than 150 letters.
    Write("Xin chào <b>mọi người</b>");
    WaitFor(Text("Yêu cầu không thay đổi định dạng của đoạn chat"));
    // The refused text leaves the composer open, and Write needs it folded.
    Fold();
    // One letter over the limit. Plain ASCII keeps one byte to a letter, so size() below counts
    // letters.
    Write(std::string(151, 'a'));
    Wait(500ms);
    const auto sent = Server().Requests(Request::SendChat);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Content.size(), 150u);
    // With no filter chosen, a line goes out as Type 2, the nearby channel.
    EXPECT_EQ(sent[0].Type, 2);
}

TEST_F(ChatJourney, AFilterShowsItsChannelAndWritesToIt) {
    Hear({.playerId = 77, .nameChat = "Lan", .Type = 1, .Content = "thế giới"});
    Hear({.playerId = 78, .nameChat = "Mai", .Type = 2, .Content = "gần đây"});
    // Type 7 has no channel name, so this line shows without the bracketed prefix.
    Hear({.playerId = 79, .nameChat = "Cúc", .Type = 7, .Content = "lạ"});
    WaitFor(Text("Cúc : lạ"));

    Tap("btnTheGioi");
    Wait(200ms);
    EXPECT_THAT(Texts(), Contains(Line("Thế Giới", "Lan", "thế giới")));
    EXPECT_THAT(Texts(), Not(Contains(Line("Gần", "Mai", "gần đây"))));
    Write("một");
    // A line to the world is sent after this confirmation; the nearby one below needs none.
    Tap(Text("Đồng ý"));

    Tap("btnAll");
    Wait(200ms);
    EXPECT_THAT(Texts(), Contains(Line("Gần", "Mai", "gần đây")));
    Write("hai");
    Wait(500ms);
    const auto sent = Server().Requests(Request::SendChat);
    ASSERT_EQ(sent.size(), 2u);
    // The world filter makes the first line Type 1; under btnAll the second falls back to Type 2.
    EXPECT_EQ(sent[0].Type, 1);
    EXPECT_EQ(sent[1].Type, 2);
}

TEST_F(ChatJourney, APrivateChatOpenedAgainIsTheOneWrittenTo) {
    // Players 1 and 4 have conversations of their own beside the world's and the guild's.
    Hear({.playerId = 1, .nameChat = "Mot", .Type = 3, .Content = "chào", .targetId = Game().Me().GetMyId()});
    // The ids 1 and 4 equal the Types of the world's and the guild's lines, so conversations told
    // apart by that number alone would be mixed up. Type 3 is private, and targetId names its
    // receiver.
    Hear({.playerId = 4, .nameChat = "Bon", .Type = 3, .Content = "alo", .targetId = Game().Me().GetMyId()});
    Hear({.playerId = 9, .nameChat = "Lan", .Type = 1, .Content = "cả làng ơi"});

    PlayerProperties other;
    other.PlayerID = 4;
    other.PlayerName = "Bon";
    // Player 4 already has a conversation, so this must open the one that holds "alo".
    Ui().Popups().SenChatRieng(other);
    WaitFor(Text("Bon\nalo"));
    Type("TabTinNhan/inputField", "riêng thôi");
    Tap("TabTinNhan/btnSend");

    // Changing the conversation must also change where the next line goes, from player 4 to the
    // world.
    Tap(Text("Kênh Thế giới"));
    WaitFor(Text("Lan\ncả làng ơi"));
    Type("TabTinNhan/inputField", "cho mọi người");
    Tap("TabTinNhan/btnSend");
    Wait(300ms);

    const auto sent = Server().Requests(Request::SendChat);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Type, 3);
    EXPECT_EQ(sent[0].targetId, 4);
    EXPECT_EQ(sent[1].Type, 1);
    EXPECT_EQ(sent[1].targetId, 0);
    // Writing to the world must not add a second entry for it.
    EXPECT_EQ(std::ranges::count(Texts(), "Kênh Thế giới"), 1);
}

TEST_F(ChatJourney, TheMessagesTabPicturesItsChannelsAndNamesOthersInBlue) {
    const std::int64_t me = Game().Me().GetMyId();
    EXPECT_EQ(Ui().GetMyId(), me);
    Hear({.playerId = 9, .nameChat = "Lan", .Type = 4, .Content = "bang ơi"});
    Hear({.playerId = me, .nameChat = "Maymay", .Type = 4, .Content = "có"});
    PlayerProperties other;
    other.PlayerID = 9;
    other.PlayerName = "Lan";
    Ui().Popups().SenChatRieng(other);
    // The icon's asset is named after the channel's Type, 4 for the guild.
    EXPECT_EQ(WaitFor("tabGiaToc/icon").GetComponent<Image>()->GetSprite(), Assets::Load<Sprite>("UI/MessageIcon/4"));

    Tap("tabGiaToc/btnClick");
    WaitFor(Text("Lan\nbang ơi"));
    std::vector<std::string> lines;
    for (const ItemPopupTinNhan* cell :
         Ui().GetPopupLayer().GetComponentsInChildren<ItemPopupTinNhan>(Search::ActiveOnly)) {
        // Reads the label's raw text with its colour tags, which the wait for "Lan\nbang ơi" above
        // does not see.
        lines.push_back(cell->GetNode().FindByName("txtNote")->GetComponent<Label>()->Text());
    }
    EXPECT_THAT(lines, Contains("<color=blue>Lan</color>\nbang ơi"));
    EXPECT_THAT(lines, Contains("<color=$chatChannel>Maymay</color>\ncó"));
}

} // namespace
} // namespace solvarin
