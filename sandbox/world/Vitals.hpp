#pragma once

#include "sandbox/game/Game.hpp"

namespace solvarin {
struct PlayerLevelUpInfo;
}

// A character's stats, health and level. Each change is told to those who show it.
namespace solvarin::sandbox {

/// Rates and strengths are in hundredths of a percent.
constexpr int64_t WholePercent = 10'000;

/// What worn equipment shows; each is an item id, or 0.
struct Looks {
    static constexpr std::string_view Name = "looks";

    int32_t costume = 0;
    int32_t pet = 0;
    int32_t mount = 0;
    int32_t title = 0;
    int32_t aura = 0;
    int32_t plate = 0;
};

Looks LooksOf(const Character& character);

/// Works the stats and the looks out again. Call it when equipment, points or the level have changed.
void RefreshCharacter(Game& game, Character& character);

/// Changes a stat within 0 and another, without telling anybody. Returns the change that was made.
int64_t Adjust(Stats& stats, int32_t stat, int32_t maximum, int64_t change);

/// Both are kept between 0 and the maximum. The last hit point's loss is death; the dead gain nothing.
void ChangeHp(Game& game, Character& character, int64_t change);
void ChangeMana(Game& game, Character& character, int64_t change);
/// Fills health and mana, and raises the dead.
void Restore(Game& game, Character& character);
/// Tells of the death of a character whose last hit point has gone.
void Die(Game& game, Character& character);

/// The row of "levelup_info" that is nearest to the level.
const PlayerLevelUpInfo& LevelRow(Game& game, int32_t level);
/// Raises the level as far as the new total allows.
void GiveExp(Game& game, Character& character, int64_t exp);
/// Gives the experience that is missing to that level.
void RaiseToLevel(Game& game, Character& character, int32_t level);

} // namespace solvarin::sandbox
