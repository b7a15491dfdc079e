#pragma once

#include "ui/Panelbase.hpp"

#include <string_view>

namespace solvarin {

class PanelActionBtn;
class PanelBtnFunction;
class PanelFusionEfx;
class PanelInfoCharacter;
class PanelJoystick;
class PanelMiniChat;
class PanelMiniMap;
class PanelNhiemVuVaToDoi;
class PanelPbBoss;
class PanelServerNote;

/// A canvas whose panels are built from their templates when they are first asked for.
class HudCanvas : public Component {
protected:
    template <class Panel>
    Panel& Build(LastingRef<Panel>& panel, std::string_view templatePath);
};

/// The HUD's front canvas: what the player reads, and the menu.
class PanelCanvasInfo final : public HudCanvas {
public:
    void Init();

    PanelInfoCharacter& GetInfoCharacter();
    PanelBtnFunction& GetPanelBtnFunction();
    PanelServerNote& GetPanelServerNote();
    PanelMiniChat& GetPanelMiniChat();

private:
    LastingRef<PanelInfoCharacter> panelInfoCharacter;
    LastingRef<PanelBtnFunction> panelBtnFunction;
    LastingRef<PanelServerNote> panelServerNote;
    LastingRef<PanelMiniChat> panelMiniChat;
};

/// The HUD's back canvas: the controls and the boards.
class PanelCanvasInfoFreze final : public HudCanvas {
public:
    void Init();

    PanelActionBtn& GetPanelActionBtn();
    PanelMiniMap& GetPanelMiniMap();
    PanelNhiemVuVaToDoi& GetPanelNhiemVuVaToDoi();
    PanelPbBoss& GetPanelPbBoss();
    PanelJoystick& GetPanelJoystick();
    PanelFusionEfx& GetPanelFusionEfx();

private:
    LastingRef<PanelActionBtn> panelActionBtn;
    LastingRef<PanelMiniMap> panelMiniMap;
    LastingRef<PanelNhiemVuVaToDoi> panelNhiemVuVaToDoi;
    LastingRef<PanelPbBoss> panelPbBoss;
    LastingRef<PanelJoystick> panelJoystick;
    LastingRef<PanelFusionEfx> _panelFusionEfx;
};

} // namespace solvarin
