/*
 * Points the loader at a local port where no server is expected and checks that the failure is
 * logged once, without the address's token.
 */
#include "core/idle/DataJson.hpp"

#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace solvarin {
namespace {

using namespace std::chrono_literals;

TEST(DataJson, AnUnreachableAddressCostsOneLineWithoutItsToken) {
    Engine engine;
    const LogCapture log;
    Node::Create("data").AddComponent<DataJson>().urlNpc = "http://127.0.0.1:1/NpcChat.json?alt=media&token=secret";
    for (int frame = 0; frame < 2000 && log.lines.empty(); ++frame) {
        engine.Step(20ms);
        std::this_thread::sleep_for(5ms);
    }
    // The extra second gives a retry or a second message time to appear in the log.
    engine.Advance(1s);
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::Not(testing::HasSubstr("secret"))));
}

} // namespace
} // namespace solvarin
