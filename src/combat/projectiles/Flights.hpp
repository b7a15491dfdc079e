#pragma once

#include "combat/EffectLook.hpp"
#include "core/catalogues/CharacterKinds.hpp"

#include <optional>

namespace solvarin {

struct SkillProperties;

/// How a projectile looks and sets off. The default is invisible and arrives at once.
struct Flight {
    /// Held above the caster, where it swells to size 1 before it is thrown.
    struct Charge {
        float height = 0;
        float growSeconds = 0;
        float seconds = 0;
        EffectLook thrown;
    };

    EffectLook look;
    float size = 1;
    /// As `Struct_InitProjectile::SpeedBullet`.
    float speed = 0;
    /// The height of the arc is a random whole number of world units, up to this much either way.
    int arc = 0;
    /// Seconds before it appears.
    float delay = 0;
    std::optional<Charge> charge;
    /// Whether it waits for one more frame before it sets off.
    bool waitsAFrame = false;
};

// The flights of all that is cast.
namespace Flights {

/// None for a class that has no projectiles.
std::optional<Flight> OfClass(TypeCharacter type, std::int32_t index);
Flight OfSecretArt(std::int32_t art, bool byBoss);
Flight OfMonster(const SkillProperties& skill);

/// None for a skill that flies as those of the disciple's class do.
std::optional<Flight> OfDisciple(std::int32_t index);

/// Whether the art explodes around its caster instead of flying.
constexpr bool IsDetonation(std::int32_t art) {
    return art == 7 || art == 21;
}

inline constexpr EffectLook Detonation{.rig = "GSkill7/FXGSkill7", .clip = "GSkill7", .speed = 0.8f};

/// The skill whose flight a boss borrows.
struct BossShot {
    TypeCharacter type;
    std::int32_t index;
    bool rapidFire = false;
};

/// By the number of the boss's skill state; none for a state that shoots nothing.
std::optional<BossShot> OfBoss(std::int64_t state);

// Whether one cast is a flurry of projectiles, and its hit a series of impacts.
bool IsFlurry(const SkillProperties& skill);
bool IsDiscipleFlurry(const SkillProperties& skill);

inline constexpr int FlurryCount = 5;
inline constexpr int FlurryIntervalMs = 100;

} // namespace Flights
} // namespace solvarin
