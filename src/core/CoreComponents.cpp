/*
 * Enters the core components in the registry, each under a string equal to its class name.
 * Templates name components by these strings, as the world scene does with PoolingObject, so
 * renaming one also means changing the templates that use it.
 */
#include "core/CoreComponents.hpp"

#include "core/PoolingObject.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "core/notices/VersionDisplay.hpp"
#include "core/sound/AudioManager.hpp"
#include "core/ui/InventoryPage.hpp"
#include "core/ui/Rotate.hpp"
#include "core/ui/SpineSelectSlot.hpp"
#include "core/ui/SwipeScollView.hpp"
#include "engine/templates/ComponentRegistry.hpp"

namespace solvarin {

void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Add<AudioManager>("AudioManager");
    registry.Add<PoolingObject>("PoolingObject");
    registry.Add<CanvasNotice>("CanvasNotice");
    registry.Add<VersionDisplay>("VersionDisplay");
    registry.Add<InventoryPage>("InventoryPage");
    registry.Add<Rotate>("Rotate");
    registry.Add<SpineSelectSlot>("SpineSelectSlot");
    registry.Add<SwipeScollView>("SwipeScollView");
}

} // namespace solvarin
