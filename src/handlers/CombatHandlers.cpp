/*
 * Passes the server's combat messages on to the loadout, cooldowns, casting, hits and effects.
 * Skill messages change what the player knows or when a skill is ready again; hit messages create
 * bullets, settle them and update effects. The handlers only unpack records, so the rules of
 * combat lie in the objects they call.
 */
#include "combat/effects/EffectsManager.hpp"
#include "combat/projectiles/BulletHits.hpp"
#include "combat/projectiles/SkillCasting.hpp"
#include "combat/skills/SkillCooldowns.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "handlers/GameSocketHandler.hpp"
#include "handlers/WorldHandlerTable.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "protocol/records/SkillRecords.hpp"
#include "protocol/records/ValueRecords.hpp"

namespace solvarin::GameSocketHandler {
namespace {

using namespace CMDClient;

void UpgradeSkillSuccess(const UpgradeSkillSuccessPB& pb) {
    Game().Loadout().UpdateMapMySkill(pb.idSkillOld, pb.idSkillNew, pb.pointSkill);
}

// After this line the bare name means the function, so the record of the same name has to be
// written with its namespace.
void LearningSkillRemain(const solvarin::LearningSkillRemain& pb) {
    Game().Loadout().LearningSkillRemain(pb);
}

void UnlockOrUpgradeSuccessBiThuat(const PBIntInt& pb) {
    Game().Loadout().UpdateMapMyBiThuat(pb.Key, pb.Value);
}

void UpdatePointUpSkill(const PBInt& pb) {
    Game().Loadout().UpdateSkillPoint(pb);
}

void SkillDataPlayer(const SkillDataPB& pb) {
    Game().Loadout().HandleTaySkill(pb);
}

void CooldownSkill(const PBIntIntLong& pb) {
    Game().Cooldowns().HandleUpdateCooldownSkill(pb);
}

void CooldownSkillInfoAll(const MapIntIntPB& pb) {
    Game().Cooldowns().UpdateAllCooldown(pb);
}

void PlayerCreateBulletToTarget(const ClienCreateBulletPB& pb) {
    Game().Casting().CreateBullet(pb);
}

// The target kind is not read from the record: this message stands for hits on players, so the
// kind is fixed here.
void PlayerAttackTargetSuccess(const AttackInfoPB& pb) {
    Game().Hits().BulletHit(pb, TypeTarget::Player);
}

void UpdateHieuUngPlayer(const PBIntIntLong& pb) {
    Game().Effects().UpdateHieuUngPlayer(pb);
}

void UpdateHieuUng(const ListHieuUngPB& pb) {
    Game().Effects().UpdateBoHieuUng(pb);
}

/// The server's absorption needs nothing more than what its hit results show.
void HapThuSatThuong(const PBLong& pb) {
    Log::Info("HapThuSatThuong {}", pb.Value);
}

// None of these handlers is wrapped in `AfterJoin`. The unnamed namespace matters too: the
// disciple handlers have a `RegisterSkills` with the same signature, and without it the two would
// clash when linked.
void RegisterSkills(WorldHandlerTable& table) {
    table.On(UPDATE_SKILL, UpgradeSkillSuccess);
    table.OnOrDefault(REMAIN_LEARN_SKILL, LearningSkillRemain);
    table.On(NEW_BI_THUAT, UnlockOrUpgradeSuccessBiThuat);
    table.OnOrDefault(UPDATE_POINT_SKILL, UpdatePointUpSkill);
    table.On(SKILL_DATA, SkillDataPlayer);
    table.On(COOL_DOWN_SKILL, CooldownSkill);
    table.On(INFO_COOLDOWN_ALL, CooldownSkillInfoAll);
    table.Note(ACITVE_AUTO, "ActiveAutoAttack");
    // The catalogues in the bundles say the same.
    table.Ignore(DATA_SKILL_INFO);
    table.Ignore(DATA_BI_THUAT_INFO);
}

// Only the two handlers that reach `Effects()` go through `AfterJoin`; the bullet, hit and log
// handlers are bound directly.
void RegisterHits(WorldHandlerTable& table) {
    table.On(PLAYER_CREATE_BULLET, PlayerCreateBulletToTarget);
    table.On(PLAYER_ATTACK_SUCCESS, PlayerAttackTargetSuccess);
    table.On(UPDATE_TIME_EFFECT, AfterJoin(UpdateHieuUngPlayer));
    table.On(UPDATE_HIEU_UNG, AfterJoin(UpdateHieuUng));
    table.On(ANIM_HAP_THU_SAT_THUONG, HapThuSatThuong);
}

} // namespace

void RegisterCombatHandlers(HandlerTable& table) {
    WorldHandlerTable world(table);
    RegisterSkills(world);
    RegisterHits(world);
}

} // namespace solvarin::GameSocketHandler
