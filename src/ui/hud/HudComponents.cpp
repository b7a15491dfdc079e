/*
 * Enters the HUD's panels, canvases, popups and their smaller parts in a component registry under
 * text names. One function does it in a single pass and keeps no state; plain components pass a
 * name, while three popups go through RegisterScreen, which is given only the type here.
 */
#include "ui/hud/HudComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"
#include "ui/hud/HudCanvases.hpp"
#include "ui/hud/boards/PanelMiniMap.hpp"
#include "ui/hud/boards/PanelNhiemVuVaToDoi.hpp"
#include "ui/hud/boards/PanelPbBoss.hpp"
#include "ui/hud/boards/PanelServerNote.hpp"
#include "ui/hud/controls/PanelActionBtn.hpp"
#include "ui/hud/controls/PanelBtnFunction.hpp"
#include "ui/hud/controls/PanelJoystick.hpp"
#include "ui/hud/idle/BattleUiPopup.hpp"
#include "ui/hud/idle/PanelFusionEfx.hpp"
#include "ui/hud/popups/DiePopup.hpp"
#include "ui/hud/popups/PopupKhuVuc.hpp"
#include "ui/hud/popups/PopupTeleSVBichlam.hpp"
#include "ui/hud/status/PanelInfoCharacter.hpp"
#include "ui/hud/status/PanelMoney.hpp"

namespace solvarin {

// The names are plain strings, which the compiler does not compare with the classes: renaming a
// class leaves its registered name as it was until the string is changed too.
void RegisterHudComponents(ComponentRegistry& registry) {
    registry.Add<BattleBoard>("BattleBoard");
    // Takes the name from the popup's own Row, so the two cannot differ.
    registry.Add<BattleUiPopup>(BattleUiPopup::Row.component);
    registry.Add<CharacterBuffIcon>("CharacterBuffIcon");
    RegisterScreen<DiePopup>(registry);
    registry.Add<FunctionButtonCheck>("FunctionButtonCheck");
    registry.Add<PanelActionBtn>("PanelActionBtn");
    registry.Add<PanelBtnFunction>("PanelBtnFunction");
    registry.Add<PanelCanvasInfo>("PanelCanvasInfo");
    registry.Add<PanelCanvasInfoFreze>("PanelCanvasInfoFreze");
    registry.Add<PanelFusionEfx>("PanelFusionEfx");
    registry.Add<PanelInfoCharacter>("PanelInfoCharacter");
    registry.Add<PanelJoystick>("PanelJoystick");
    registry.Add<PanelMiniMap>("PanelMiniMap");
    registry.Add<PanelMoney>("PanelMoney");
    registry.Add<PanelNhiemVuVaToDoi>("PanelNhiemVuVaToDoi");
    registry.Add<PanelPbBoss>("PanelPbBoss");
    registry.Add<PanelServerNote>("PanelServerNote");
    registry.Add<PhoBanTimeCountUI>("PhoBanTimeCountUI");
    RegisterScreen<PopupKhuVuc>(registry);
    registry.Add<PopupKhuVucItem>("PopupKhuVucItem");
    RegisterScreen<PopupTeleSVBichlam>(registry);
}

} // namespace solvarin
