/*
 * Chooses how a blow looks where it lands. The looks are constants built at compile time, and the
 * functions hand out pointers to them, which stay valid for the whole run and which the caller
 * must not free. Skills of characters and enemies are looked up in one table by type and index,
 * while disciples, the great boss's blasts and one sphere have functions of their own. Null means
 * that there is no look to show.
 */
#include "combat/impacts/ImpactLooks.hpp"

#include "core/catalogues/SkillProperties.hpp"

namespace solvarin::ImpactLooks {
namespace {

using enum TypeCharacter;
using enum ImpactLook::Facing;

constexpr Vec2 Waist{0, 0.5f};
constexpr Vec2 Chest{0, 1};
// Shared by the three great blasts and `RuinSphere`, so a change here alters the shake of all
// four.
constexpr ImpactLook::Shake Quake{0.9f, 0.3f, 1};

constexpr EffectLook Sparks{"Skill1/impact", "fx_attack_normal"};
constexpr EffectLook Sphere{"Impact_cau_xanh/impact_cau_xanh", "impact"};
constexpr EffectLook Wave{"Skill5_3/FXSkill5_3", "Skill5_3"};
// Several rigs name their clip alike; a look that plays it still has to name its own rig.
constexpr std::string_view BlastClip = "VFX_End_QuaCauKenhKhi";

// In this look and those below, a field that is not named keeps the default that `ImpactLook`
// gives it.
constexpr ImpactLook Hit{.effect = Sparks, .size = 1.2f, .offset = Waist, .facing = AlongBlow};
constexpr ImpactLook Hit2{
    .effect = {"Skill1_2/effect_skill2_hit", "skill2"}, .size = 1.2f, .offset = Waist, .facing = AlongBlow};
constexpr ImpactLook Palm{
    .effect = {"LienkiemAttack02/mocvan_phyattack_02", "animation"}, .size = 1.2f, .offset = Waist};
/// Where a class's thrown skill lands, in the colours of its projectile.
constexpr ImpactLook ClassHit(std::string_view rig, float size = 1.2f) {
    return {.effect = {rig, "animation"}, .size = size, .offset = Waist};
}

constexpr ImpactLook WindHit = ClassHit("ClassHit/Wind");
constexpr ImpactLook LightningHit = ClassHit("ClassHit/Lightning");
constexpr ImpactLook WaterHit = ClassHit("ClassHit/Water");
constexpr ImpactLook FireHit = ClassHit("ClassHit/Fire");
constexpr ImpactLook EarthHit = ClassHit("ClassHit/Earth");
constexpr ImpactLook StarHit = ClassHit("ClassHit/Star");
// The same rig as `StarHit`, at 2.2 instead of the usual 1.2.
constexpr ImpactLook GreatStarHit = ClassHit("ClassHit/Star", 2.2f);
constexpr ImpactLook TidalWave{.effect = Wave, .size = 0.75f, .offset = {5, 0}, .mirrored = true};

constexpr ImpactLook SpiritBlast{
    .effect = {"GSkill6_Vankhi/khavu_set tach khop", BlastClip}, .size = 1.5f, .shake = Quake};
constexpr ImpactLook RuinBlast{
    .effect = {"GSkill14_HuyDiet_Impact/khavu_set tach khop", BlastClip}, .size = 1.3f, .shake = Quake};
constexpr ImpactLook RuinSphere{.effect = Sphere, .size = 4.5f, .offset = Waist, .shake = Quake};
constexpr ImpactLook SunBlast{
    .effect = {"ImpactSuperNova/khavu_set tach khop", BlastClip}, .size = 1.5f, .shake = Quake};
// Names no effect, only a shake.
constexpr ImpactLook Aftershocks{.shake = {0.5f, 0.1f, 10}};
constexpr ImpactLook Whirlwind{.effect = {"Gskill11_tranmaba/100110jn", "play_skill_self"}, .size = 4};

// Puts the rig in the `Impacts` folder, which the plain two-part looks above do not name; the clip
// needs naming only where it is not "animation".
constexpr EffectLook MonsterEffect(std::string_view rig, std::string_view clip = "animation") {
    return {rig, clip, EffectFolder::Impacts};
}

constexpr ImpactLook SmallSparks{.effect = Sparks, .size = 0.6f, .offset = Chest};
constexpr ImpactLook LowSparks{.effect = Sparks, .offset = Waist};
constexpr ImpactLook LargeSparks{.effect = Sparks, .size = 1.1f, .offset = Chest};
constexpr ImpactLook BluePop{.effect = MonsterEffect("EnemyImpact/impact/impactmodblue/impact_mod"), .offset = Chest};
constexpr ImpactLook OrangePop{.effect = MonsterEffect("EnemyImpact/impact/impactmodorange/impact_mod"),
                               .offset = Chest};
constexpr ImpactLook BeastBlast{.effect = MonsterEffect("EnemyImpact/impactViThu/VFX_End_QuaCauKenhKhi", BlastClip),
                                .size = 0.7f,
                                .offset = {0, -0.5f},
                                .shake = {0.5f, 0.5f, 1}};
constexpr ImpactLook Spikes{
    .effect = MonsterEffect("EnemyImpact/bachcot/Bachcot_skill_1_vfx", "Skill_1_1"), .size = 0.75f, .mirrored = true};

constexpr ImpactLook BossClaw{
    .effect = {"skill1/trungson_skill_01", "animation", EffectFolder::GreatBoss}, .size = 0.75f, .facing = AlongBlow};
constexpr ImpactLook BossPillar{
    .effect = {"skill3/vivan_skill2_2", "animation", EffectFolder::GreatBoss}, .facing = Right, .delay = 0.5f};
// The two beams name no effect and differ only in their `Beam` values; both wait as long as
// `BossPillar`.
constexpr ImpactLook BossHighBeam{.delay = 0.5f, .beam = ImpactLook::Beam{1.2f, 0.7f}};
constexpr ImpactLook BossLowBeam{.delay = 0.5f, .beam = ImpactLook::Beam{0.2f, 0.1f}};
constexpr ImpactLook BossEruption{.effect = {"Pure_impact/001Pure_impact", "animation"}, .size = 0.2f, .facing = Right};
constexpr ImpactLook BossWave{.effect = Wave, .offset = {7, 0}, .facing = Right, .mirrored = true};

// As an index in a row, it fits whatever index is asked for. It is also what a caller's own index
// of 0 equals, but that finds a look only for a type that has such a row.
constexpr std::int32_t AnyOther = 0;

// `look` points at one of the constants above and is null for a skill that is known to show no
// impact.
struct Row {
    TypeCharacter type;
    std::int32_t index;
    const ImpactLook* look;
};

// clang-format off
/// The first row that fits counts.
constexpr Row Rows[] = {
    {KHAVU, 1, &Hit2},   {KHAVU, 2, &WindHit},
    {HANDUC, 1, &Hit2}, {HANDUC, 2, &LightningHit},
    {LACKHE, 1, &Hit2},  {LACKHE, 2, &WaterHit},   {LACKHE, 5, &TidalWave},
    {XICHDIEM, 1, &Hit2}, {XICHDIEM, 2, &FireHit},   {XICHDIEM, 6, &Hit2},
    {THACHBANG, 1, &Hit2},  {THACHBANG, 2, &EarthHit},
    {TUDIEP, 1, &Hit2},   {TUDIEP, 2, &StarHit},     {TUDIEP, 4, &StarHit}, {TUDIEP, 5, &GreatStarHit},

    // Secret arts. The fifth shows only its rope.
    {UNKNOW, 5, nullptr},       {UNKNOW, 6, &SpiritBlast}, {UNKNOW, 7, &Aftershocks}, {UNKNOW, 10, &Hit},
    {UNKNOW, 11, &Whirlwind},   {UNKNOW, 12, &Hit},        {UNKNOW, 14, &RuinBlast},  {UNKNOW, 17, &SunBlast},
    {UNKNOW, 21, &Aftershocks}, {UNKNOW, AnyOther, &Hit2},

    {ENEMY, 1, &Hit2},       {ENEMY, 4, &SmallSparks},  {ENEMY, 8, &LowSparks},   {ENEMY, 10, &BluePop},
    {ENEMY, 11, &OrangePop}, {ENEMY, 12, &LargeSparks}, {ENEMY, 14, &BeastBlast}, {ENEMY, 15, &Spikes},
    {ENEMY, 16, &Hit2},      {ENEMY, 17, &Hit2},        {ENEMY, AnyOther, &Palm},
};
// clang-format on

} // namespace

// Walks the rows from the top, so a type's `AnyOther` row must stand after its numbered ones, or
// it would hide them. For `ENEMY`, 8 gives `LowSparks`, while 9 has no row of its own and falls to
// `Palm`.
const ImpactLook* OfSkill(TypeCharacter type, std::int32_t index) {
    for (const Row& row : Rows) {
        if (row.type == type && (row.index == index || row.index == AnyOther)) {
            // A null look ends the search too: `UNKNOW` 5 gives null here and does not go on to
            // the `Hit2` of that type's last row.
            return row.look;
        }
    }
    // Reached by types without an `AnyOther` row: `KHAVU` 3, for one, has no look.
    return nullptr;
}

// Goes by the kind of skill alone, past the table, and does not return null.
const ImpactLook* OfDiscipleSkill(const SkillProperties& skill) {
    return skill.TypeSkill == SkillType::Basic ? &Hit2 : &Palm;
}

// Only `WarningOmega` depends on the boss's skin; the other kinds have one look each.
const ImpactLook* OfSubImpact(TypeSubExplode type, std::int32_t skinIDBoss) {
    constexpr std::int32_t EruptingBoss = 1000;
    constexpr std::int32_t LastWaveBoss = 1013;
    switch (type) {
        case TypeSubExplode::BasicOmega:
            return &BossClaw;
        case TypeSubExplode::Skill1Omega:
            return &BossPillar;
        case TypeSubExplode::Skill2Omega:
            return &BossHighBeam;
        case TypeSubExplode::WarningOmega:
            if (skinIDBoss == EruptingBoss) {
                return &BossEruption;
            }
            // 1013 still gets the wave and 1014 is the first with the low beam. Skins below 1000
            // get the wave as well, since only 1000 itself was taken out above.
            return skinIDBoss > LastWaveBoss ? &BossLowBeam : &BossWave;
    }
    // A kind that the switch does not name ends here, without a look.
    return nullptr;
}

// No row of the table holds this sphere, so it can be had only from here; `UNKNOW` 14 gives
// `RuinBlast` instead.
const ImpactLook* HuyDiet() {
    return &RuinSphere;
}

} // namespace solvarin::ImpactLooks
