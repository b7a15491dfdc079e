/*
 * Registers the component types that templates may name and the scenes that the client knows by
 * name. RegisterComponents fills the registry that its caller passes in, with one call for each
 * area of the engine and the game, and leaves the list of types to that area's own function.
 * RegisterScenes takes no argument, as it adds to the table that Scenes keeps behind its static
 * calls.
 */
#include "app/Tables.hpp"

#include "battlemodes/BattleModeComponents.hpp"
#include "characters/CharacterComponents.hpp"
#include "combat/CombatComponents.hpp"
#include "core/CoreComponents.hpp"
#include "engine/animation/AnimationComponents.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/sound/AudioSource.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "items/ItemComponents.hpp"
#include "progression/ProgressionComponents.hpp"
#include "social/SocialComponents.hpp"
#include "startup/StartupComponents.hpp"
#include "startup/StartupScenes.hpp"
#include "ui/UiComponents.hpp"
#include "world/WorldComponents.hpp"

namespace solvarin {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>("AudioSource");
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterWidgetComponents(registry);
    RegisterCoreComponents(registry);
    RegisterStartupComponents(registry);
    RegisterWorldComponents(registry);
    RegisterCharacterComponents(registry);
    RegisterCombatComponents(registry);
    RegisterUiComponents(registry);
    RegisterItemComponents(registry);
    RegisterProgressionComponents(registry);
    RegisterSocialComponents(registry);
    RegisterBattleModeComponents(registry);
}

void RegisterScenes() {
    Scenes::Register(BootScene, "Scenes/Boot");
    // A scene's name and its path are separate arguments, so a moved asset changes only the
    // second.
    Scenes::Register(StartMenuScene, "Scenes/FirstSceneNew");
    Scenes::Register(OfflineScene, "Scenes/GameplayOffline");
    Scenes::Register("Gameplay", "Scenes/Gameplay");
}

} // namespace solvarin
