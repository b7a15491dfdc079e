/*
 * Sets the collision rules once, when the service is built; the layers are looked up by the member
 * initializers, which run before the constructor's body.
 */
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
    constexpr int LayerCount = 32;
    for (int index = 0; index < LayerCount; ++index) {
        const Layer other{static_cast<std::uint8_t>(index)};
        // This also switches off localTrigger against itself.
        Physics::SetLayersCollide(localTrigger, other, other == localPlayer);
    }
}

} // namespace solvarin
