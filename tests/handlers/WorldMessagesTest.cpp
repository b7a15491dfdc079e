/*
 * Checks how the client's handlers treat server messages: dropped outside the world, handled for
 * known ids, and harmless when no record comes with them. The last two tests walk AllMessages, so
 * a newly added message is tested at once.
 */
#include "protocol/records/ChatRecords.hpp"
#include "tests/world/WorldFixture.hpp"

namespace solvarin {
namespace {

using namespace CMDClient;
using WorldMessagesTest = WorldFixture;

TEST_F(WorldMessagesTest, OutsideTheWorldItsMessagesAreDropped) {
    Game().Logout();
    engine.Step({});
    // Created after the logout, so lines logged while leaving are not counted.
    LogCapture log;
    Receive(CHAT, {.Content = "xin chào"});
    Receive(TRADE_SUCCESS);
    Receive(VIP_DATA);
    EXPECT_EQ(log.lines, Lines{});
}

TEST(HandlerCoverageTest, EveryMessageHasAHandlerButThoseThatMeanNothingToTheClient) {
    HandlerTable table;
    GameSocketHandler::RegisterHandlers(table);
    std::vector<std::int32_t> unhandled;
    for (const MessageInfo& message : AllMessages()) {
        if (!table.Handles(message.id)) {
            unhandled.push_back(message.id);
        }
    }
    // An exact list: a new message without a handler fails here, and so does a handler added for a
    // listed id.
    EXPECT_EQ(unhandled, (std::vector{0, 23, 32, 38, 48, 50, 82, 111, 112, 115, 312, 321, 1000}));
}

TEST_F(WorldMessagesTest, NoItemSocialOrEventMessageFailsWithoutARecord) {
    for (const char* catalogue : {"mission_info", "mission_hidden_info"}) {
        ProvideCatalogue(catalogue, "[]");
    }
    HandlerTable table;
    GameSocketHandler::RegisterItemHandlers(table);
    GameSocketHandler::RegisterSocialHandlers(table);
    GameSocketHandler::RegisterEventHandlers(table);
    for (const MessageInfo& message : AllMessages()) {
        EXPECT_NO_THROW(table.Dispatch(message.id, nullptr)) << message.name;
    }
    EXPECT_EQ(Game().IsCantGetInput(), 0);
}

} // namespace
} // namespace solvarin
