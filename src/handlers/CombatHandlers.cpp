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

void RegisterSkills(WorldHandlerTable& table) {
    table.On(UPDATE_SKILL, UpgradeSkillSuccess);
    table.OnOrDefault(REMAIN_LEARN_SKILL, [](const auto& pb) { Game().Loadout().LearningSkillRemain(pb); });
    table.On(NEW_BI_THUAT, [](const auto& pb) { Game().Loadout().UpdateMapMyBiThuat(pb.Key, pb.Value); });
    table.OnOrDefault(UPDATE_POINT_SKILL, [](const auto& pb) { Game().Loadout().UpdateSkillPoint(pb); });
    table.On(SKILL_DATA, [](const auto& pb) { Game().Loadout().HandleTaySkill(pb); });
    table.On(COOL_DOWN_SKILL, [](const auto& pb) { Game().Cooldowns().HandleUpdateCooldownSkill(pb); });
    table.On(INFO_COOLDOWN_ALL, [](const auto& pb) { Game().Cooldowns().UpdateAllCooldown(pb); });
    table.Note(ACITVE_AUTO, "ActiveAutoAttack");
    // The catalogues in the bundles say the same.
    table.Ignore(DATA_SKILL_INFO);
    table.Ignore(DATA_BI_THUAT_INFO);
}

void RegisterHits(WorldHandlerTable& table) {
    table.On(PLAYER_CREATE_BULLET, [](const auto& pb) { Game().Casting().CreateBullet(pb); });
    table.On(PLAYER_ATTACK_SUCCESS, [](const auto& pb) { Game().Hits().BulletHit(pb, TypeTarget::Player); });
    table.On(UPDATE_TIME_EFFECT, AfterJoin([](const auto& pb) { Game().Effects().UpdateHieuUngPlayer(pb); }));
    table.On(UPDATE_HIEU_UNG, AfterJoin([](const auto& pb) { Game().Effects().UpdateBoHieuUng(pb); }));
    table.On(ANIM_HAP_THU_SAT_THUONG, [](const auto& pb) { Log::Info("HapThuSatThuong {}", pb.Value); });
}

} // namespace

void RegisterCombatHandlers(HandlerTable& table) {
    WorldHandlerTable world(table);
    RegisterSkills(world);
    RegisterHits(world);
}

} // namespace solvarin::GameSocketHandler
