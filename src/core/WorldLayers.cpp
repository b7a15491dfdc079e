#include "core/WorldLayers.hpp"

#include "engine/physics/Physics.hpp"

namespace solvarin {

WorldLayers::WorldLayers() {
    const auto unitLayers = {localPlayer, remotePlayer, enemy, npc};
    for (const Layer a : unitLayers) {
        for (const Layer b : unitLayers) {
            Physics::SetLayersCollide(a, b, false);
        }
    }
}

} // namespace solvarin
