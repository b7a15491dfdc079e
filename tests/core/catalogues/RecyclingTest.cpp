/*
 * Compares the computed recycling rewards with a table of inputs and expected results. One loop
 * runs through the rows, which cover equipment by level and stars, books by tier, costumes by
 * grade and pets by quality. Where a lookup has an end, a row just beyond it expects no reward.
 */
#include "core/catalogues/Recycling.hpp"

#include <gtest/gtest.h>

namespace solvarin::Recycling {
namespace {

// One row of the table. An empty reward means that the input must be refused, not that it earns
// zero.
struct Case {
    const char* what;
    Input input;
    std::optional<Reward> reward;
};

TEST(Recycling, EachRowOfThePreviewAndNothingPastTheTables) {
    constexpr std::int32_t TicketB = 63, TicketA = 64, TicketS = 65;
    // Counts multiply the reward: two books of the third tier give 400, so one gives 200. Level 16
    // is the last with a price, and 17 is refused instead of being priced like 16.
    const Case cases[] = {
        {"a +9 piece with two stars",
         {.equipment = true, .infoId = 1001, .level = 9, .star = 2},
         Reward{Silver, 20'200'000}},
        {"a +16 piece, the last level of the table",
         {.equipment = true, .infoId = 1001, .level = 16},
         Reward{Silver, 500'000'000}},
        {"a +17 piece", {.equipment = true, .infoId = 1001, .level = 17}, std::nullopt},
        {"eight stars", {.equipment = true, .infoId = 1001, .level = 9, .star = 8}, std::nullopt},
        {"a book of the third tier", {.infoId = 501, .count = 2}, Reward{TicketS, 400}},
        {"a book of the first tier", {.infoId = 505}, Reward{TicketA, 20}},
        {"a costume of the fifth grade", {.equipment = true, .infoId = 10305, .level = 3}, Reward{TicketS, 300}},
        {"a costume of the third grade", {.equipment = true, .infoId = 10103}, Reward{TicketB, 10}},
        {"a pet of the best quality", {.equipment = true, .infoId = 11001, .quality = 3}, Reward{TicketS, 100}},
        {"a quality past the last", {.equipment = true, .infoId = 11001, .quality = 4}, std::nullopt},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const std::optional<Reward> reward = RewardOf(row.input);
        // Has to stop the test on a mismatch, since the expected reward is dereferenced below
        // whenever a computed one exists.
        ASSERT_EQ(reward.has_value(), row.reward.has_value());
        if (reward) {
            EXPECT_EQ(reward->itemId, row.reward->itemId);
            EXPECT_EQ(reward->count, row.reward->count);
        }
    }
}

} // namespace
} // namespace solvarin::Recycling
