/*
 * Checks the numbers in which attacks, input frames and positions are sent, mostly by encoding a
 * value, decoding it and comparing. Attack states and frame states share one range of integers, so
 * the bounds between them matter as much as the values.
 */
#include "characters/input/InputCodec.hpp"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

TEST(InputCodec, AttacksCarryTheirIndexAndFacing) {
    // Up to index 100 the state is the index plus 100, or plus 200 when flipped: 99 gives 199 and
    // 100 flipped gives 300. From ten million on the index stands for itself, and a flip adds
    // 10,000,000.
    const std::tuple<int, bool, int> cases[] = {{0, false, 100},
                                                {0, true, 200},
                                                {1, false, 101},
                                                {1, true, 201},
                                                {99, false, 199},
                                                {100, true, 300},
                                                {10'000'003, false, 10'000'003},
                                                {10'000'003, true, 20'000'003}};
    for (const auto& [index, flipped, state] : cases) {
        // Starts as the opposite, so a decoder that leaves it untouched fails.
        bool decodedFlip = !flipped;
        EXPECT_EQ(UtilityCode::EncodeInputAtk(index, flipped), state);
        EXPECT_EQ(UtilityCode::DecodeInputAtk(state, decodedFlip), index);
        EXPECT_EQ(decodedFlip, flipped);
        EXPECT_TRUE(InputState::IsAttack(state));
    }
    for (const int state : {-1, 301, 9'999'999}) {
        EXPECT_FALSE(InputState::IsAttack(state)) << state;
    }
}

TEST(InputCodec, EachPartOfAFrameHasItsDigit) {
    struct Case {
        FrameInput frame;
        bool isFly;
        bool onAuto;
        int canFly;
        int state;
    };
    // The digits add up: 100112 is 100000 for manual play, 100 for jump, 10 for up and 2 for left.
    // A canFly of -2 replaces the whole number.
    const Case cases[] = {
        {{}, false, true, 0, 200000},
        {{.Move = {-1, 1}, .JumpHeld = true}, false, false, 0, 100112},
        {{.DashDown = true}, false, false, 0, 101000},
        {{.Move = {1, -1}}, true, false, 0, 110021},
        {{}, false, false, -2, -2},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.state);
        EXPECT_EQ(UtilityCode::EncodeInput(given.frame, given.isFly, given.onAuto, given.canFly), given.state);
        Case read{};
        read.frame = UtilityCode::DecodeInput(given.state, read.isFly, read.onAuto, read.canFly);
        EXPECT_EQ(UtilityCode::EncodeInput(read.frame, read.isFly, read.onAuto, read.canFly), given.state);
        EXPECT_EQ(read.frame.Move, given.frame.Move);
        // The jump digit is written from JumpHeld but read back as JumpDown.
        EXPECT_EQ(read.frame.JumpDown, given.frame.JumpHeld);
    }
}

TEST(InputCodec, PositionsAreCutTowardZero) {
    // -0.019 * 100 is -1.9 and becomes -1; rounding down would give -2.
    EXPECT_EQ(UtilityCode::EncodeVector2Server({12.345f, -0.019f}), (Vec2{1234, -1}));
    EXPECT_EQ(UtilityCode::DecodeVector2Server(1234, -1), (Vec2{12.34f, -0.01f}));
}

} // namespace
} // namespace solvarin
