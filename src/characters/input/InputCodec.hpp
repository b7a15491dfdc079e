#pragma once
#include "engine/base/Math.hpp"

#include <cstdint>

namespace solvarin {

/// What the player asks of the character in one frame.
struct FrameInput {
    bool Moves() const { return Move.LengthSquared() >= 1e-10f; }

    Vec2 Move;
    bool JumpDown = false;
    bool JumpHeld = false;
    bool DashDown = false;
    bool Atk0Down = false;
    bool Atk1Down = false;
    bool Atk2Down = false;
    bool Atk3Down = false;
    bool Atk4Down = false;
    bool Atk5Down = false;
};

/// The one integer that tells the server what a character does: a movement frame, an attack or a fly permission.
namespace InputState {

inline constexpr std::int32_t FlyForbidden = -1;
inline constexpr std::int32_t FlyAllowed = -2;
/// In an attack, a secret art's index is this plus its slot's.
inline constexpr std::int32_t SecretArtBase = 10'000'000;

constexpr bool IsAttack(std::int32_t state) {
    constexpr std::int32_t LastSkillState = 300;
    return (state >= 0 && state <= LastSkillState) || state >= SecretArtBase;
}

} // namespace InputState

namespace UtilityCode {

/// World units to the server's whole hundredths. `Truncate` each axis to send it.
Vec2 EncodeVector2Server(Vec2 pos);
Vec2 DecodeVector2Server(Vec2 pos);
Vec2 DecodeVector2Server(std::int64_t x, std::int64_t y);

std::int32_t EncodeInputAtk(std::int32_t indexSkill, bool flipVisual);
/// Returns the skill's index.
std::int32_t DecodeInputAtk(std::int32_t state, bool& flipVisual);

/// A `canFly` other than 0 is returned as it is.
std::int32_t EncodeInput(const FrameInput& frameInput, bool isFly, bool onAuto, std::int32_t canFly);
FrameInput DecodeInput(std::int32_t state, bool& isFly, bool& onAuto, std::int32_t& canFly);

} // namespace UtilityCode

} // namespace solvarin
