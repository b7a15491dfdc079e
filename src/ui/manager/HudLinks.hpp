#pragma once

#include "engine/base/Object.hpp"
#include "protocol/RecordsFwd.hpp"

#include <cstdint>

namespace solvarin {

enum class TypeBattle : std::int32_t;
class PanelActionBtn;
class PanelBtnFunction;
class PanelInfoCharacter;
class PanelMiniMap;
class PanelMoney;
class PanelNhiemVuVaToDoi;
class PanelPbBoss;
class PopupBase;
class UiHanhTrang;
class UiManager;

/// The way from the world and the popups to the HUD's panels; reached as `Ui().Hud()`.
class HudLinks : public Object {
public:
    explicit HudLinks(UiManager& ui) : _ui(ui) {}

    /// Moves the one currency bar onto the popup.
    void ShowPanelMoney(PopupBase& popup);

    /// Folds the function menu.
    void ClosePopupFunc();

    /// Starts the dungeon countdown of the status frame.
    void UpdateTimePhoBan(float seconds);

    void updateAvatar(std::int32_t id);

    /// The monster kind that the status frame holds for auto-play.
    std::int32_t GetIdEnemyAuto() const;

    /// Puts the boss board in the quest tracker's place, then gives it the damage ranking.
    void CallUpdatetopDameBossTg(const ListPBLongString& ranking);

    /// Shows the panels that belong on a map of this type.
    void ArrangeFor(TypeBattle type);

    /// Whether the player may fold the menu and the tracker away.
    void AllowFolding(bool allowed);

    // Each enters itself here when it is set up, which `UiManager::Init` does before the first map.
    Ref<PanelInfoCharacter> panelInfoCharacter;
    Ref<PanelBtnFunction> panelBtnFunction;
    Ref<PanelNhiemVuVaToDoi> nhiemVuVaToDoi;
    Ref<PanelMiniMap> panelMiniMap;
    Ref<PanelPbBoss> panelPbBoss;
    Ref<PanelActionBtn> panelActionBtn;
    Ref<UiHanhTrang> uiHanhTrang;

private:
    UiManager& _ui;
    Ref<PanelMoney> _panelMoney;
};

} // namespace solvarin
