#include "world/WorldComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"
#include "world/GameManager.hpp"
#include "world/map/MapComponents.hpp"

namespace solvarin {

void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Add<GameManager>("GameManager");
    RegisterMapComponents(registry);
}

} // namespace solvarin
