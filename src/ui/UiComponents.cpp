#include "ui/UiComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<UiManager>("UiManager");
}

} // namespace solvarin
