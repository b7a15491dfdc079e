/*
 * Applies changes to what the local character has learnt and then has `SkillLoadout` publish them,
 * so screens and server see the new state. Work on live projectiles and impacts is passed to the
 * two managers owned here. The learning countdown runs from a fixed-step subscription that the
 * constructor makes.
 */
#include "combat/skills/SkillsManager.hpp"

#include "combat/impacts/ImpactManager.hpp"
#include "combat/projectiles/ProjectileManager.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/base/Time.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"

namespace solvarin {

SkillsManager& GameManager::Skills() {
    return Part<SkillsManager>();
}

SkillsManager::SkillsManager(GameManager& game)
    : WorldPart(game),
      _projectiles(std::make_unique<ProjectileManager>(game)),
      _impacts(std::make_unique<ImpactManager>(game)) {
    // A part of the world listens as long as the world lives, and the hub ends with it.
    game.Hub().AddSub_FixUpdate({this, &SkillsManager::CountDownLearning});
}

// Defined here because the header only forward-declares both managers, and `unique_ptr` needs
// their full types to delete them.
SkillsManager::~SkillsManager() = default;

void SkillsManager::InitMySkill(const SkillDataPB& pb) {
    TakeRecord(pb);
}

// The skill and the points are stored before anything is published, since both calls below hand
// out the stored state.
void SkillsManager::UpdateMySkill(std::int32_t oldIdSkill, std::int32_t newIdSkill, std::int32_t pointRemain) {
    ReplaceSkill(oldIdSkill, newIdSkill);
    PointRemain = pointRemain;
    _game.Loadout().CallUpdateMyTreeSkill();
    _game.Loadout().CallChangeEquipSkill(SlotEquipKiNang());
}

void SkillsManager::UpdateMyBiThuat(std::int32_t oldIdBiThuat, std::int32_t newIdBiThuat) {
    // A true result means the skill slots have to go out again too; the art slots go out either
    // way.
    if (ReplaceBiThuat(oldIdBiThuat, newIdBiThuat)) {
        _game.Loadout().CallChangeEquipSkill(SlotEquipKiNang());
    }
    _game.Loadout().CallChangeEquipBiThuat(SlotEquipBiThuat());
}

void SkillsManager::CountDownLearning() {
    // The last step may pass zero: with 10 ms left and a step of 20, the value ends at -10 and
    // stays there.
    if (timeLearnSkillRemain > 0) {
        timeLearnSkillRemain -= Time::FixedStepMs;
    }
}

void SkillsManager::CallJob() {
    _projectiles->CallJob();
}

void SkillsManager::DisposeAllProjectile() {
    CanvasNotice::Instance()->SetTextLoadScene("Tải các kỹ năng");
    _projectiles->DisposeAllProjectile();
}

void SkillsManager::DisposeAllExplore() {
    CanvasNotice::Instance()->SetTextLoadScene("Tải các hiệu ứng va chạm");
    _impacts->DisposeAllExplore();
}

} // namespace solvarin
