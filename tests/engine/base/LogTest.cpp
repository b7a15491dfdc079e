/*
 * Checks how repeated log lines are held back: the first of a kind is written at once, later ones
 * are only counted, and the count is written when the window ends, by Flush or by a later line. A
 * LogCapture collects what is written, and the tests compare the complete list, so a surplus line
 * fails as surely as a missing one.
 */
#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace solvarin {
namespace {

using testing::ElementsAre;

TEST(Log, WritesTheFirstLineOfAKindAndCountsTheRestUntilTheWindowEnds) {
    // The lambda keeps this to a single place that logs, however often it is called.
    const auto missingEquipment = [](int id) { Log::Warning("Equipment {} is not in the catalogue", id); };
    const auto missingItem = [](int id) { Log::Warning("Item {} is not in the catalogue", id); };
    LogCapture capture;
    // Each place logs 100,000 times: one line is written and 99,999 are counted. The whole loop
    // has to fit into one window, or a count would appear early.
    for (int id = 0; id < 100'000; ++id) {
        missingEquipment(id);
        missingItem(id);
    }
    Log::Warning("Equipment {} is not in the catalogue", 1);
    // Flush writes the counts and ends the window, so the next line from the same place is written
    // in full again. The second Flush adds nothing, as that line had no repeats.
    Log::Flush();
    missingEquipment(7);
    Log::Flush();

    EXPECT_THAT(
        capture.lines,
        ElementsAre("Equipment 0 is not in the catalogue", "Item 0 is not in the catalogue",
                    "Equipment 1 is not in the catalogue", "99999 more like this: Equipment {} is not in the catalogue",
                    "99999 more like this: Item {} is not in the catalogue", "Equipment 7 is not in the catalogue"))
        << "a kind is the place that logs, not the pattern";
}

TEST(Log, AWindowEndsWithTheNextLineOnceASecondHasPassed) {
    const auto sent = [](int id) { Log::Warning("The server sent {}", id); };
    LogCapture capture;
    sent(1);
    sent(2);
    sent(3);
    std::this_thread::sleep_for(Log::RepeatWindow + std::chrono::milliseconds(50));
    // This line first brings out the count of the window before it, 2 for the second and third
    // calls, and then itself.
    sent(4);
    EXPECT_THAT(capture.lines,
                ElementsAre("The server sent 1", "2 more like this: The server sent {}", "The server sent 4"));
}

TEST(Log, TellsErrorsApartByTheirWholeLine) {
    LogCapture capture;
    for (int i = 0; i < 3; ++i) {
        // Both texts come from patterns that are equal, yet each is written once and counted twice
        // on its own.
        Log::Error("Missing asset: {}", "a.png");
        Log::Error("Missing asset: {}", "b.png");
    }
    Log::Flush();

    EXPECT_THAT(capture.lines,
                ElementsAre("Missing asset: a.png", "Missing asset: b.png", "2 more like this: Missing asset: a.png",
                            "2 more like this: Missing asset: b.png"));
}

TEST(Log, ANewObserverSeesTheFirstLineOfEveryKind) {
    const auto sent = [](int id) { Log::Warning("The server sent {}", id); };
    {
        LogCapture earlier;
        sent(1);
        // This repeat is still uncounted in the output when the first capture ends; the next
        // capture must see neither its count nor its window.
        sent(2);
    }
    LogCapture capture;
    sent(3);
    EXPECT_THAT(capture.lines, ElementsAre("The server sent 3"));
}

} // namespace
} // namespace solvarin
