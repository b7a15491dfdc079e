/*
 * Registers the shared widgets, the HUD and the chat, tutorial and manager components by name, so
 * that templates can refer to them.
 */
#include "ui/UiComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"
#include "ui/chat/PanelMiniChat.hpp"
#include "ui/chat/TabTinNhan.hpp"
#include "ui/hud/HudComponents.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/tutorial/TutorialController.hpp"
#include "ui/widgets/SharedWidgets.hpp"

namespace solvarin {

void RegisterUiComponents(ComponentRegistry& registry) {
    RegisterSharedWidgets(registry);
    RegisterHudComponents(registry);
    registry.Add<ItemPanelMiniChat>("ItemPanelMiniChat");
    registry.Add<ItemPopupTinNhan>("ItemPopupTinNhan");
    registry.Add<ItemTabPopupTinNhan>("ItemTabPopupTinNhan");
    registry.Add<PanelMiniChat>("PanelMiniChat");
    // RegisterScreen also adds the class's row to ScreenList, which a plain Add would not do.
    RegisterScreen<TabTinNhan>(registry);
    registry.Add<TutorialCommand>("TutorialCommand");
    registry.Add<TutorialLayer>("TutorialLayer");
    registry.Add<UiManager>("UiManager");
}

} // namespace solvarin
