#include "combat/CombatComponents.hpp"

#include "combat/impacts/EffectObjects.hpp"
#include "combat/impacts/ImpactSkill.hpp"
#include "combat/projectiles/BulletSkill.hpp"
#include "engine/templates/ComponentRegistry.hpp"

namespace solvarin {

void RegisterCombatComponents(ComponentRegistry& registry) {
    registry.Add<BulletSkill>("BulletSkill");
    registry.Add<ImpactSkill>("ImpactSkill");
    registry.Add<Kamejoko>("Kamejoko");
    registry.Add<TuChuong>("TuChuong");
    registry.Add<DayTroi>("DayTroi");
    registry.Add<FxDatDaBayLen>("FxDatDaBayLen");
}

} // namespace solvarin
