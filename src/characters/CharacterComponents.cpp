/*
 * Enters the character components in the registry, each under a text name equal to its class name.
 * The one function covers input, motion, targeting and the visual parts, and keeps no state of its
 * own; the registry is the caller's.
 */
#include "characters/CharacterComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"

#include "characters/disciples/UeThoVisual.hpp"
#include "characters/input/PlayerInput.hpp"
#include "characters/motion/PlayerHandler.hpp"
#include "characters/target/HpBar.hpp"
#include "characters/target/OnClickTarget.hpp"
#include "characters/visual/PlayerVisual.hpp"
#include "characters/visual/attacks/AttackAnimator.hpp"
#include "characters/visual/body/DropShadow.hpp"
#include "characters/visual/body/FlyingMount.hpp"
#include "characters/visual/body/MotionEffects.hpp"
#include "characters/visual/body/SwitchSprite.hpp"
#include "characters/visual/overhead/AuraView.hpp"
#include "characters/visual/overhead/BuffIcons.hpp"
#include "characters/visual/overhead/ChatBubble.hpp"
#include "characters/visual/overhead/NamePlate.hpp"

namespace solvarin {

void RegisterCharacterComponents(ComponentRegistry& registry) {
    // The compiler does not check the text against the type, so a renamed class needs its string
    // looked at by hand. A new component needs both its include above and a line here.
    registry.Add<PlayerInput>("PlayerInput");
    registry.Add<PlayerHandler>("PlayerHandler");
    registry.Add<AttackAnimator>("AttackAnimator");
    registry.Add<AuraView>("AuraView");
    registry.Add<BuffIcons>("BuffIcons");
    registry.Add<ChatBubble>("ChatBubble");
    registry.Add<DropShadow>("DropShadow");
    registry.Add<FlyingMount>("FlyingMount");
    registry.Add<MotionEffects>("MotionEffects");
    registry.Add<NamePlate>("NamePlate");
    registry.Add<PlayerVisual>("PlayerVisual");
    registry.Add<SwitchSprite>("SwitchSprite");
    registry.Add<UeThoVisual>("UeThoVisual");
    registry.Add<HpBar>("HpBar");
    registry.Add<OnClickTarget>("OnClickTarget");
}

} // namespace solvarin
