#pragma once
#include "characters/visual/StateAnimPlayer.hpp"
#include "core/catalogues/CharacterKinds.hpp"
#include "engine/base/Color.hpp"

#include <string_view>
#include <vector>

namespace solvarin {

/// What an attack does besides playing its clip.
enum class AttackFlourish {
    None,
    /// A small ball, or a great one, gathers in the palms.
    Palm,
    GreatPalm,
    /// The figure floats up until the attack ends.
    Rise,
    /// The local character appears beside its target, or lunges at it as the projectile leaves.
    Blink,
    Lunge,
};

/// How one skill or secret art is played. Times are seconds.
struct AnimCreateBullet {
    std::string_view NameAnim;
    /// The clip is fitted to this length; 0 leaves it as it is.
    float Duration = 0;
    /// From the beginning to the moment at which the projectile leaves.
    float TimeCreateBullet = 0.2f;
    /// The character stays bound to the attack for so long after the clip.
    float HoldAnim = 0;
    /// The clips of the layers in front of and behind the figure.
    std::string_view Front;
    std::string_view Behind;
    AttackFlourish Flourish = AttackFlourish::None;

    /// What the projectile moment announces: a class and its skill, or `UNKNOW` and a secret art.
    solvarin::TypeCharacter TypeCharacter{};
    std::int32_t IndexSkill = 0;
};

/// The playbacks that run side by side for an attack of that class; none when the class has no such attack.
std::vector<AnimCreateBullet> PlaybacksOf(StateAnimPlayer state, TypeCharacter type);

/// The colour of a class's attacks: the light layers in front of and behind the figure take it. White for a class that
/// has none of its own.
Color ClassGlow(TypeCharacter type);

/// The number of the secret art that the state stands for, if it is cast at once and without a clip; else 0.
std::int32_t InstantSecretArt(StateAnimPlayer state);

} // namespace solvarin
