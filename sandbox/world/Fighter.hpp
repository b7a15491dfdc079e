#pragma once

#include "sandbox/world/Stage.hpp"

namespace solvarin::sandbox {

/// A character, a disciple or a monster, as far as fighting tells no difference. Only good within one rule.
struct Fighter {
    enum class Kind { Player, Disciple, Monster };

    bool IsDead() const { return stats.ValueOr(Stat::Hp) <= 0; }

    Kind kind;
    int64_t id;
    Room room;
    Spot spot;
    Stats& stats;
    Condition& condition;
    Character* owner = nullptr; ///< the character itself, or the disciple's master
    Monster* monster = nullptr;
};

/// Dead or alive.
std::optional<Fighter> FindFighter(Game& game, const Room& room, int64_t id);
std::vector<Fighter> FightersIn(Game& game, const Room& room);

/// One attack.
struct Blow {
    int32_t skillId = 0; ///< 0 for a monster's plain attack
    int32_t percent = 100;
    bool canMiss = false;
    EffectType effect = EffectType::NONE; ///< on those hit
    int32_t effectTime = 0;
    /// What the record says of the attacker.
    OrderedMap<int32_t, int64_t> onAttacker;
};

/// Hits the living among the targets, tells the room, and sees to deaths and their rewards.
void Attack(Game& game, const Fighter& attacker, const std::vector<Fighter>& targets, const Blow& blow);

/// Loses health outside of an attack. A monster that dies of it falls to whoever hit it last.
void Wound(Game& game, const Fighter& target, int64_t damage);

/// Puts an effect on a unit in the room and tells the room. For a transformation, `shape` is the skin.
void Afflict(Game& game, const Room& room, int64_t unitId, EffectType type, int32_t milliseconds, int32_t shape = 0);
/// Ends the effects whose time is up.
void ExpireEffects(Game& game, const Fighter& unit);

} // namespace solvarin::sandbox
