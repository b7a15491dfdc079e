#include "world/WorldComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"
#include "world/GameManager.hpp"

namespace solvarin {

void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Add<GameManager>("GameManager");
}

} // namespace solvarin
