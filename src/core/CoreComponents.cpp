#include "core/CoreComponents.hpp"

#include "core/PoolingObject.hpp"
#include "core/sound/AudioManager.hpp"
#include "engine/templates/ComponentRegistry.hpp"

namespace solvarin {

void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Add<AudioManager>("AudioManager");
    registry.Add<PoolingObject>("PoolingObject");
}

} // namespace solvarin
