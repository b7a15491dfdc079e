/*
 * Answers how a cast flies by looking it up in constant tables for classes, secret arts,
 * disciples, monsters and boss states. BulletSkill asks for a Flight and plays it; for a boss,
 * OfBoss first names a class or art, whose Flight is then looked up in turn. What an absent row
 * means depends on the lookup: no flight for classes and disciples, no shot for bosses, an
 * invisible instant flight for arts, and a plain shot for monsters.
 */
#include "combat/projectiles/Flights.hpp"

#include "core/catalogues/SkillProperties.hpp"

#include <algorithm>

namespace solvarin::Flights {
namespace {

using enum TypeCharacter;

constexpr EffectLook Gale{"Skill2_1/bullet_vanxa", "vanxa"};
constexpr EffectLook Bolt{"Skill2_2/bullet_xalongba", "bullet_xalongba"};
constexpr EffectLook Water{"Skill2_3/17h4Card", "stand"};
constexpr EffectLook Ember{"Skill2_4/spn_vfx_156", "156001_221_skill_1"};
constexpr EffectLook Stone{"Skill2_5/spn_vfx_156", "156001_221_skill_1"};
constexpr EffectLook Star{"Skill2_10/loop", "loop"};
constexpr EffectLook DarkStar{"Skill5_10/Effect.asset", "Skill5_10"};
constexpr EffectLook DiscipleOrb{"Skill2_3_detu/VFX_Qua_Cau_Khi", "VFX_Qua_Cau_Khi"};
constexpr EffectLook Lasso{"Gskill5-Troi/skill_troi", "skill_troi_bullet_loop"};
constexpr EffectLook SpiritGathering{"GSkill6_Vankhi/khavu_set tach khop", "VFX_Tu_QuaCauKenhKhi"};
// Shares its rig with SpiritGathering, so the throw changes just the clip.
constexpr EffectLook SpiritThrown{SpiritGathering.rig, "VFX_Mid_QuaCauKenhKhi"};
constexpr EffectLook Ruin{"GSkill14_HuyDiet/eff_vitalitybomb", "in"};
constexpr EffectLook Sun{"BulletSuperNova/VFX_Qua_Cau_Khi", "Ball_new"};

constexpr EffectLook MonsterShot(std::string_view rig, std::string_view clip = "animation") {
    return {rig, clip, EffectFolder::Projectiles};
}

constexpr std::int32_t ProjectileSkill = 2;
constexpr float MonsterSpeed = 100;

// These looks and speeds serve index 2 alone; for a class's other skills OfClass keeps just
// waitsAFrame. A speed of 35 covers 17.5 units a second.
constexpr std::pair<TypeCharacter, Flight> ProjectileSkills[] = {
    {KHAVU, {.look = Gale.Looping(), .size = 2, .speed = 100}},
    {HANDUC, {.look = Bolt.Looping(), .size = 2, .speed = 100, .waitsAFrame = true}},
    {LACKHE, {.look = Water, .size = 1, .speed = 35, .arc = 2, .waitsAFrame = true}},
    {XICHDIEM, {.look = Ember.Looping(), .size = 0.15f, .speed = 35, .arc = 1, .waitsAFrame = true}},
    {THACHBANG, {.look = Stone.Looping(), .size = 0.15f, .speed = 35, .arc = 1, .waitsAFrame = true}},
    {TUDIEP, {.look = Star.Looping(), .size = 3, .speed = 35, .arc = 2, .waitsAFrame = true}},
};

// Its size stays at the default 1, so it does not swell while it is held. Having a charge is also
// what SetType_Skill_UeTho recognises it by.
constexpr Flight ThrownDarkStar{.look = DarkStar.Looping(2),
                                .speed = 100,
                                .charge = Flight::Charge{5.5f, 1.2f, 1.8f, DarkStar.Looping()},
                                .waitsAFrame = true};

// Grows from 0.6 to 1 in 1.2 s. The wait in seconds is counted from the same moment, so a value
// below 1.2 would throw the orb before it is full-grown.
constexpr Flight GreatOrb(const EffectLook& gathering, const EffectLook& thrown, float height, float seconds) {
    return {.look = gathering, .size = 0.6f, .speed = 100, .charge = Flight::Charge{height, 1.2f, seconds, thrown}};
}

constexpr std::int32_t SunArt = 17;
// Differs from row 17 of SecretArts in the wait alone: 1.8 s instead of 2.2 s.
constexpr Flight BossSun = GreatOrb(Sun.Looping(), Sun.Looping(), 6, 1.8f);

constexpr std::pair<std::int32_t, Flight> SecretArts[] = {
    {5, {.look = Lasso.Looping(), .size = 0.7f, .speed = 25}},
    {6, GreatOrb(SpiritGathering.Looping(2), SpiritThrown.Looping(), 6.5f, 2.1f)},
    {14, GreatOrb(Ruin.Looping(2), Ruin.Looping(), 5.5f, 2.1f)},
    {SunArt, GreatOrb(Sun.Looping(), Sun.Looping(), 6, 2.2f)},
};

constexpr std::pair<std::int32_t, Flight> DiscipleSkills[] = {
    {7, {.look = DiscipleOrb, .speed = 50, .arc = 2, .waitsAFrame = true}},
    {8, {.look = Water, .speed = 50, .arc = 2, .waitsAFrame = true}},
    {9, {.look = Ember.Looping(), .size = 0.15f, .speed = 80, .delay = 0.25f, .waitsAFrame = true}},
    {11, {.look = Water, .speed = 30, .delay = 0.25f, .waitsAFrame = true}},
};

constexpr Flight Small(const EffectLook& look) {
    return {.look = look, .size = 0.5f, .speed = MonsterSpeed};
}

constexpr std::int32_t GrowingShot = -12;
constexpr Flight PlainMonsterShot = Small(MonsterShot("EnemyBullet/bullet/bulletmodorange/bullet_mod").Looping(2));
constexpr Flight BeastBomb{
    .look = MonsterShot("LuuhoBullet/skill_10_Mid/VFX_Mid_QuaCauKenhKhi", "VFX_Tu_QuaCauKenhKhi"),
    .size = 0.7f,
    .speed = MonsterSpeed,
    .charge = Flight::Charge{
        4, 0.15f, 0.2f,
        MonsterShot("EnemyBullet/bulletViThu/VFX_Mid_QuaCauKenhKhi", "VFX_Mid_QuaCauKenhKhi").Looping()}};

// An empty row is not the same as no row: -15 is invisible and arrives at once, while an absent id
// such as -13 gets PlainMonsterShot. -1000 is invisible too, but its speed makes it take the
// travel time.
constexpr std::pair<std::int32_t, Flight> MonsterSkills[] = {
    {-1, Small(Gale.Looping(2))},
    {-2, Small(Bolt.Looping(2))},
    {-3, Small(Water)},
    {-4, Small(Ember.Looping(2))},
    {-5, Small(Stone.Looping())},
    {-6, Small(Gale.Looping(2))},
    {-7, Small(Bolt.Looping(2))},
    {-8, Small(Water)},
    {-9, Small(Ember.Looping(2))},
    {-10, Small(MonsterShot("EnemyBullet/bullet/bulletmodblue/bullet_mod").Looping(2))},
    {-11, PlainMonsterShot},
    {GrowingShot, Small(MonsterShot("HacnhaBullet/skill 2/bullet_skill1").Looping())},
    {-14, BeastBomb},
    {-15, {}},
    {-16, Small(MonsterShot("EnemyBullet/TenLua/cam/skeleton").Looping(2))},
    {-17, Small(MonsterShot("EnemyBullet/TenLua/xanh/skeleton").Looping(2))},
    {-20, {.look = DiscipleOrb, .speed = 50}},
    {-1000, {.speed = MonsterSpeed}},
    {-1001, {}},
    {-1002, {}},
    {-1003, {}},
};

// State 20 flies as KHAVU's skill 2 in rapid fire, while 21 borrows index 5, which is invisible
// and arrives at once.
constexpr std::pair<std::int64_t, BossShot> BossSkills[] = {
    {20, {KHAVU, 2, true}},  {21, {KHAVU, 5}},  {22, {XICHDIEM, 2, true}},
    {23, {LACKHE, 2, true}}, {24, {HANDUC, 2}}, {25, {LACKHE, 2}},
};

// Returns a copy of the first match. Key is deduced from both the table and the argument, so their
// types must be identical: a 32-bit number looked up in BossSkills would not compile.
template <class Key, class Value, std::size_t Count>
std::optional<Value> Find(const std::pair<Key, Value> (&table)[Count], Key key) {
    const auto row = std::ranges::find(table, key, &std::pair<Key, Value>::first);
    return row == std::end(table) ? std::nullopt : std::optional(row->second);
}

} // namespace

std::optional<Flight> OfClass(TypeCharacter type, std::int32_t index) {
    // Checked first, because the rule below would make index 5 invisible.
    if (type == TUDIEP && index == 5) {
        return ThrownDarkStar;
    }
    const std::optional<Flight> visible = Find(ProjectileSkills, type);
    if (visible && index != ProjectileSkill) {
        // Look and speed are dropped, so it arrives without a flight: LACKHE with index 4 after
        // one more frame, KHAVU with index 4 without that wait.
        return Flight{.waitsAFrame = visible->waitsAFrame};
    }
    return visible;
}

Flight OfSecretArt(std::int32_t art, bool byBoss) {
    return byBoss && art == SunArt ? BossSun : Find(SecretArts, art).value_or(Flight{});
}

Flight OfMonster(const SkillProperties& skill) {
    Flight flight = Find(MonsterSkills, skill.IdSkill).value_or(PlainMonsterShot);
    if (skill.IdSkill == GrowingShot) {
        // An IndexSkill of 4 gives 0.5 + 0.2 = 0.7.
        flight.size += 0.05f * static_cast<float>(skill.IndexSkill);
    }
    return flight;
}

std::optional<Flight> OfDisciple(std::int32_t index) {
    return Find(DiscipleSkills, index);
}

std::optional<BossShot> OfBoss(std::int64_t state) {
    // These states name the secret art of the same number: 17 leads to BossSun and 7 to a
    // detonation. The range also keeps the cast to 32 bits lossless.
    const bool isSecretArt = state >= 1 && state <= 18 && state != 13 && state != 15;
    return isSecretArt ? BossShot{UNKNOW, static_cast<std::int32_t>(state)} : Find(BossSkills, state);
}

bool IsFlurry(const SkillProperties& skill) {
    constexpr TypeCharacter Classes[] = {LACKHE, XICHDIEM, THACHBANG, BAMOC, HAKIEU, TUDIEP};
    return skill.IndexSkill == ProjectileSkill && std::ranges::count(Classes, skill.Class()) > 0;
}

bool IsDiscipleFlurry(const SkillProperties& skill) {
    // Skill 11 has a row in DiscipleSkills as well, but is thrown once.
    return skill.IndexSkill >= 7 && skill.IndexSkill <= 9;
}

} // namespace solvarin::Flights
