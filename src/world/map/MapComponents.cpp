/*
 * Registers the components of maps and of the world map with the registry, each under the name of
 * its class. The order of the calls follows the alphabet and carries no meaning here.
 */
#include "world/map/MapComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"
#include "world/map/BackdropLayer.hpp"
#include "world/map/CameraFollow.hpp"
#include "world/map/DauThanVisual.hpp"
#include "world/map/EdgeOutSide.hpp"
#include "world/map/MapBuilder.hpp"
#include "world/map/MapFixtures.hpp"
#include "world/map/MapManager.hpp"
#include "world/map/MapTerrain.hpp"
#include "world/map/NpcVisual.hpp"
#include "world/map/VeTinhObj.hpp"
#include "world/map/idle/LightController.hpp"
#include "world/map/worldmap/ItemSelectInWorldMap.hpp"
#include "world/map/worldmap/PopupWorldMap.hpp"

namespace solvarin {

// A new map component needs its header above and a line here. BoatIdle, MapPortal, ObjFaded and
// Ornament share MapFixtures.hpp, so they have no headers of their own in the list.
void RegisterMapComponents(ComponentRegistry& registry) {
    registry.Add<BackdropLayer>("BackdropLayer");
    registry.Add<BoatIdle>("BoatIdle");
    registry.Add<CameraFollow>("CameraFollow");
    registry.Add<DauThanVisual>("DauThanVisual");
    registry.Add<EdgeOutSide>("EdgeOutSide");
    registry.Add<ItemSelectInWorldMap>("ItemSelectInWorldMap");
    registry.Add<Light2D>("Light2D");
    registry.Add<LightController>("LightController");
    registry.Add<MapBuilder>("MapBuilder");
    registry.Add<MapManager>("MapManager");
    registry.Add<MapPortal>("MapPortal");
    registry.Add<MapTerrain>("MapTerrain");
    registry.Add<NpcVisual>("NpcVisual");
    registry.Add<ObjFaded>("ObjFaded");
    registry.Add<Ornament>("Ornament");
    registry.Add<ParrallaxEffect>("ParrallaxEffect");
    // The popup is a screen, so it goes through RegisterScreen, which takes no name.
    RegisterScreen<PopupWorldMap>(registry);
    registry.Add<VeTinhObj>("VeTinhObj");
}

} // namespace solvarin
