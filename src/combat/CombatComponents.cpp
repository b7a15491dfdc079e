/*
 * Fills a component registry with the combat types, each under a string that matches its class
 * name, then adds the auto-play screen through RegisterScreen and passes the same registry on to
 * the character effects. The keys are plain strings, so renaming a class does not change the key
 * it is registered under.
 */
#include "combat/CombatComponents.hpp"

#include "characters/effects/CharacterEffects.hpp"
#include "characters/target/OnClickTarget.hpp"
#include "combat/autoplay/TabAuto.hpp"
#include "combat/effects/TextUp.hpp"
#include "combat/impacts/EffectObjects.hpp"
#include "combat/impacts/ImpactSkill.hpp"
#include "combat/projectiles/BulletSkill.hpp"
#include "combat/targeting/OnClickTargetNPC.hpp"
#include "engine/templates/ComponentRegistry.hpp"

namespace solvarin {

void RegisterCombatComponents(ComponentRegistry& registry) {
    registry.Add<BulletSkill>("BulletSkill");
    registry.Add<ImpactSkill>("ImpactSkill");
    registry.Add<Thienxa>("Thienxa");
    registry.Add<TuChuong>("TuChuong");
    registry.Add<DayTroi>("DayTroi");
    registry.Add<FxDatDaBayLen>("FxDatDaBayLen");
    registry.Add<OnClickPlayer>("OnClickPlayer");
    registry.Add<OnClickTargetNPC>("OnClickTargetNPC");
    registry.Add<TextUp>("TextUp");
    RegisterScreen<TabAuto>(registry);
    RegisterCharacterEffects(registry);
}

} // namespace solvarin
