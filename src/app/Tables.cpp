#include "app/Tables.hpp"

#include "core/CoreComponents.hpp"
#include "engine/animation/AnimationComponents.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/sound/AudioSource.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/widgets/UiSystem.hpp"

namespace solvarin {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>("AudioSource");
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterWidgetComponents(registry);
    RegisterCoreComponents(registry);
}

void RegisterScenes() {
    // WIRE(startup): give the boot scene its template here, and register the other start-up scenes.
    Scenes::Register(BootScene, [] {});
}

} // namespace solvarin
