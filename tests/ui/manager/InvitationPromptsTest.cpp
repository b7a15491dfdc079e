/*
 * Feeds server messages to the prompts, answers each question with yes and then no, and compares
 * the requests sent. The name in each question is hostile markup that must appear as plain text.
 */
#include "engine/platform/Preferences.hpp"
#include "engine/text/Markup.hpp"
#include "tests/world/WorldFixture.hpp"
#include "ui/manager/InvitationPrompts.hpp"

#include <functional>

namespace solvarin {
namespace {

using namespace CMDClient;
using InvitationPromptsTest = WorldFixture;

constexpr const char* HostileName = "</color><b>Gió";

TEST_F(InvitationPromptsTest, EachQuestionShowsTheNameLiterallyAndSendsItsAnswer) {
    Ui().Init();
    // With this preference set, a party application raises a question; the last test leaves it
    // unset and sees the approval go out without one.
    Service<Preferences>().SetInt("tuDuyet", 1);
    // Empties the record after Init, so the first comparison sees the answer's requests and
    // nothing older.
    TakeRequests();
    const PlayerProperties challenger(OtherCharacterPB{.Id = 5, .Name = HostileName});
    const struct {
        std::function<void()> ask;
        // Empty lines mean that the answer sends nothing. The guild invitation lists "8,8" on both
        // sides because it reports a refusal too.
        Lines onYes, onNo;
    } cases[] = {
        {[this] { Receive(INVITE_TO_DOI, {5, HostileName}); }, {"10,12"}, {}},
        {[this] { Receive(MASTER_INVITE_JOIN_GUILD, {5, HostileName}); }, {"8,8"}, {"8,8"}},
        {[this] { Receive(ASK_TRADE, {5, HostileName}); }, {"17,21"}, {"17,24"}},
        {[this] { Receive(PLAYER_XIN_JOIN_TO_DOI, {5, HostileName}); }, {"2,63"}, {}},
        {[this] { Receive(MASTER_CAN_CREATE_PHOBAN, {4, HostileName}); }, {"11,2"}, {}},
        {[this] { Receive(MASTER_CAN_CREATE_PHOBAN, {0, HostileName}); }, {"11,37"}, {}},
        {[&challenger] { Ui().Prompts().AddHandlePopupPk(challenger); }, {"11,51"}, {}},
    };
    for (const auto& [ask, onYes, onNo] : cases) {
        for (const bool yes : {true, false}) {
            ask();
            // Strip removes the prompt's own tags; a name inserted without escaping would lose its
            // tags here as well, and the search would fail.
            const std::string question = Markup::Strip(NoticeText("textYesNo"));
            EXPECT_NE(question.find(HostileName), std::string::npos) << question;
            Answer(yes);
            EXPECT_EQ(TakeRequests(), yes ? onYes : onNo) << question;
        }
    }
}

TEST_F(InvitationPromptsTest, AnApplicationIsApprovedAtOnceUnlessTheLeaderChoseToBeAsked) {
    Receive(PLAYER_XIN_JOIN_TO_DOI, {5, "Gió"});
    EXPECT_EQ(TakeRequests(), Lines{"2,63"});
}

} // namespace
} // namespace solvarin
