/*
 * Packs an attack or a movement frame into one integer for the server and unpacks it again, and
 * converts positions between world units and hundredths. Separate ranges keep the meanings apart:
 * common attacks lie in the low hundreds, movement states from 100,000 to 211,122, secret arts
 * from 10,000,000, and fly permissions below zero. An encoder and its decoder must change
 * together.
 */
#include "characters/input/InputCodec.hpp"

namespace solvarin::UtilityCode {

namespace {

constexpr float ServerUnitsPerWorldUnit = 100;

constexpr std::int32_t SkillFacingRight = 100;
constexpr std::int32_t SkillFacingLeft = 200;

// The decimal places of a movement state.
constexpr std::int32_t AutoPlayPlace = 100'000;
constexpr std::int32_t FlyPlace = 10'000;
constexpr std::int32_t DashPlace = 1'000;
constexpr std::int32_t JumpPlace = 100;
constexpr std::int32_t VerticalPlace = 10;
constexpr std::int32_t HorizontalPlace = 1;

std::int32_t DigitOfAxis(float axis) {
    return axis > 0 ? 1 : axis < 0 ? 2 : 0;
}

float AxisOfDigit(std::int32_t digit) {
    return digit == 1 ? 1.0f : digit == 2 ? -1.0f : 0.0f;
}

} // namespace

Vec2 EncodeVector2Server(Vec2 pos) {
    const Vec2 scaled = pos * ServerUnitsPerWorldUnit;
    // Truncation goes towards zero on both sides: 1.239 becomes 123 and -1.239 becomes -123.
    return {std::trunc(scaled.x), std::trunc(scaled.y)};
}

Vec2 DecodeVector2Server(Vec2 pos) {
    return pos / ServerUnitsPerWorldUnit;
}

Vec2 DecodeVector2Server(std::int64_t x, std::int64_t y) {
    return DecodeVector2Server(Vec2{static_cast<float>(x), static_cast<float>(y)});
}

std::int32_t EncodeInputAtk(std::int32_t indexSkill, bool flipVisual) {
    // Skill 3 becomes 103 facing right or 203 facing left; secret art 10,000,002 stays as it is or
    // becomes 20,000,002.
    if (indexSkill < InputState::SecretArtBase) {
        return indexSkill + (flipVisual ? SkillFacingLeft : SkillFacingRight);
    }
    return SaturatingAdd(indexSkill, flipVisual ? InputState::SecretArtBase : 0);
}

std::int32_t DecodeInputAtk(std::int32_t state, bool& flipVisual) {
    if (state < InputState::SecretArtBase) {
        flipVisual = state >= SkillFacingLeft;
        return SaturatingSubtract(state, flipVisual ? SkillFacingLeft : SkillFacingRight);
    }
    // The base stays in the returned index, so 20,000,002 gives 10,000,002 and a flip.
    flipVisual = state >= 2 * InputState::SecretArtBase;
    return flipVisual ? state - InputState::SecretArtBase : state;
}

std::int32_t EncodeInput(const FrameInput& frameInput, bool isFly, bool onAuto, std::int32_t canFly) {
    if (canFly != 0) {
        return canFly;
    }
    // Flying right with jump held and no autoplay gives 100,000 + 10,000 + 100 + 1 = 110,101.
    return (onAuto ? 2 : 1) * AutoPlayPlace + isFly * FlyPlace + frameInput.DashDown * DashPlace +
           frameInput.JumpHeld * JumpPlace + DigitOfAxis(frameInput.Move.y) * VerticalPlace +
           DigitOfAxis(frameInput.Move.x) * HorizontalPlace;
}

FrameInput DecodeInput(std::int32_t state, bool& isFly, bool& onAuto, std::int32_t& canFly) {
    // A negative state reads as zero in each place and so yields an empty frame.
    const auto digit = [state](std::int32_t place) { return state < 0 ? 0 : state / place % 10; };
    canFly = std::min(state, 0);
    onAuto = digit(AutoPlayPlace) == 2;
    isFly = digit(FlyPlace) == 1;
    return {.Move = {AxisOfDigit(digit(HorizontalPlace)), AxisOfDigit(digit(VerticalPlace))},
            .JumpDown = digit(JumpPlace) == 1,
            .JumpHeld = digit(JumpPlace) == 1,
            .DashDown = digit(DashPlace) == 1};
}

} // namespace solvarin::UtilityCode
