#include "ui/UiComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"
#include "ui/hud/HudComponents.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/SharedWidgets.hpp"

namespace solvarin {

void RegisterUiComponents(ComponentRegistry& registry) {
    RegisterSharedWidgets(registry);
    RegisterHudComponents(registry);
    registry.Add<UiManager>("UiManager");
}

} // namespace solvarin
