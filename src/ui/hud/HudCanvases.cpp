/*
 * Fills the HUD's two canvases with panels, each made from a template path on first request and
 * handed out again afterwards. Both Init methods call the getters of their canvas, and each getter
 * passes its own reference and path to the shared Build, so a panel asked for before Init is
 * simply found there later. The template at the path must carry the component type of the
 * reference.
 */
#include "ui/hud/HudCanvases.hpp"

#include "engine/templates/Templates.hpp"
#include "ui/chat/PanelMiniChat.hpp"
#include "ui/hud/boards/PanelMiniMap.hpp"
#include "ui/hud/boards/PanelNhiemVuVaToDoi.hpp"
#include "ui/hud/boards/PanelPbBoss.hpp"
#include "ui/hud/boards/PanelServerNote.hpp"
#include "ui/hud/controls/PanelActionBtn.hpp"
#include "ui/hud/controls/PanelBtnFunction.hpp"
#include "ui/hud/controls/PanelJoystick.hpp"
#include "ui/hud/idle/PanelFusionEfx.hpp"
#include "ui/hud/status/PanelInfoCharacter.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {

// The body stands in this source file, so a canvas written elsewhere cannot use Build with a new
// panel type without an instantiation here.
template <class Panel>
Panel& HudCanvas::Build(LastingRef<Panel>& panel, std::string_view templatePath) {
    if (!panel) {
        panel = Templates::Instantiate(templatePath, &GetNode()).GetComponent<Panel>();
        // The reference is set before Start, so a getter reached while the panel starts returns
        // this one and builds no second.
        panel->Start(Ui());
    }
    return *panel;
}

void PanelCanvasInfo::Init() {
    GetInfoCharacter();
    GetPanelBtnFunction();
    GetPanelServerNote();
    GetPanelMiniChat();
}

PanelInfoCharacter& PanelCanvasInfo::GetInfoCharacter() {
    return Build(panelInfoCharacter, "UI/Hud/PanelInfoCharacter");
}

PanelBtnFunction& PanelCanvasInfo::GetPanelBtnFunction() {
    return Build(panelBtnFunction, "UI/Hud/PanelBtnFunction");
}

PanelServerNote& PanelCanvasInfo::GetPanelServerNote() {
    return Build(panelServerNote, "UI/Hud/PanelServerNote");
}

PanelMiniChat& PanelCanvasInfo::GetPanelMiniChat() {
    return Build(panelMiniChat, "UI/Hud/PanelMiniChat");
}

// The fusion panel is left out: GetPanelFusionEfx builds it when first called.
void PanelCanvasInfoFreze::Init() {
    GetPanelActionBtn();
    GetPanelMiniMap();
    GetPanelNhiemVuVaToDoi();
    GetPanelPbBoss();
    GetPanelJoystick();
}

PanelActionBtn& PanelCanvasInfoFreze::GetPanelActionBtn() {
    return Build(panelActionBtn, "UI/Hud/PanelActionBtn");
}

PanelMiniMap& PanelCanvasInfoFreze::GetPanelMiniMap() {
    return Build(panelMiniMap, "UI/Hud/PanelMiniMap");
}

PanelNhiemVuVaToDoi& PanelCanvasInfoFreze::GetPanelNhiemVuVaToDoi() {
    return Build(panelNhiemVuVaToDoi, "UI/Hud/PanelNhiemVuVaToDoi");
}

PanelPbBoss& PanelCanvasInfoFreze::GetPanelPbBoss() {
    return Build(panelPbBoss, "UI/Hud/PanelPbBoss");
}

PanelJoystick& PanelCanvasInfoFreze::GetPanelJoystick() {
    return Build(panelJoystick, "UI/Hud/PanelJoystick");
}

PanelFusionEfx& PanelCanvasInfoFreze::GetPanelFusionEfx() {
    return Build(_panelFusionEfx, "UI/Hud/PanelFusionEfx");
}

} // namespace solvarin
