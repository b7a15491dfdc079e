/*
 * Chooses what a monster sends at its target, going by its skin. Plain attacks, and the skills of
 * skins below FirstFighter, look up a projectile in the tables through Fire; higher skins pass the
 * skill id to the boss casting. Omega makes impacts through Strike instead. Projectiles are given
 * the wind-up, whereas an impact gets just the two positions of the moment.
 */
#include "world/enemies/EnemyAttacks.hpp"

#include "combat/impacts/ImpactManager.hpp"
#include "combat/projectiles/SkillCasting.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "engine/scene/Node.hpp"
#include "world/GameManager.hpp"
#include "world/enemies/EnemySkins.hpp"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace solvarin {
namespace {

/// Seconds from the start of the animation to the shot.
constexpr float WindUp = 0.5f;

struct Shot {
    std::int32_t projectile;
    // The array behind each list lives as long as the table, which sits at namespace scope. A Shot
    // built in a function and returned would point to a dead array.
    std::initializer_list<std::int32_t> skins;
};

// A skin belongs in one row at most: Fire does not stop at a match, so a second row would add a
// second projectile. A skin in no row fires nothing.
const Shot AttackShots[] = {
    {-1, {3, 7, 8, 9, 10, 12, 13, 14, 17, 18, 19, 22, 23, 25, 28, 31, 34, 40, 42, 44, 45, 49, 50, 51}},
    {-2, {4}},
    {-5, {27}},
    {-8, {24, 512}},
    {-10, {2, 5, 29, 35, 39, 41, 43, 46}},
    {-11, {6, 11, 15, 20, 21, 26, 32, 37}},
    {-12, {30}},
    {-14, {54}},
    {-15, {301, 331, 361}},
    {-16, {171, 251, 271}},
};

// The skill id plays no part here: skin 4 fires -3 for whichever skill it uses, against -2 for a
// plain attack.
const Shot SkillShots[] = {{-3, {4}}, {-9, {24}}, {-6, {27}}, {-13, {30}}, {-14, {51}}};

void Fire(std::span<const Shot> shots, std::int32_t skin, Node& attacker, Node& target) {
    for (const Shot& shot : shots) {
        if (std::ranges::count(shot.skins, skin) > 0) {
            Game().Casting().CreateBulletEnemy(shot.projectile, attacker.Position(), &target, WindUp);
        }
    }
}

void Strike(TypeSubExplode blow, const Node& attacker, const Node& target) {
    Game().Skills().Impacts().CreateImpactSub(attacker.Position(), target.Position(), blow);
}

constexpr std::pair<std::int32_t, TypeSubExplode> OmegaSkills[] = {
    {31, TypeSubExplode::Skill1Omega},
    {32, TypeSubExplode::Skill2Omega},
    {100, TypeSubExplode::WarningOmega},
};

/// A champion fires the second of these in place of the first.
constexpr std::int32_t PlainShot = 20;
constexpr std::int32_t ChampionsShot = 23;

} // namespace

void EnemyAttacks::CreateAttack(std::int32_t skin, Node& attacker, Node& target) {
    if (skin == EnemySkins::Omega) {
        Strike(TypeSubExplode::BasicOmega, attacker, target);
    } else {
        Fire(AttackShots, skin, attacker, target);
    }
}

void EnemyAttacks::CreateSkill(std::int32_t skin, std::int32_t idSkill, Node& attacker, Node& target) {
    // The tests climb through the skin numbers, so their order matters. A skin above Omega but
    // below FirstChampion passes them all and fires nothing.
    if (skin < EnemySkins::FirstFighter) {
        Fire(SkillShots, skin, attacker, target);
    } else if (skin < EnemySkins::Omega) {
        Game().Casting().CreateBulletEnemyBoss(idSkill, &attacker, &target, WindUp);
    } else if (skin == EnemySkins::Omega) {
        for (const auto& [id, blow] : OmegaSkills) {
            if (id == idSkill) {
                Strike(blow, attacker, target);
            }
        }
    } else if (skin >= EnemySkins::FirstChampion) {
        // Skill 20 goes out as 23, while 21 stays 21.
        const std::int32_t fired = idSkill == PlainShot ? ChampionsShot : idSkill;
        Game().Casting().CreateBulletEnemyBoss(fired, &attacker, &target, WindUp);
    }
}

} // namespace solvarin
