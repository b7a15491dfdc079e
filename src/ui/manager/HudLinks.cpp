#include "ui/manager/HudLinks.hpp"

#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {

HudLinks& UiManager::Hud() {
    return Part<HudLinks>();
}

void HudLinks::ShowPanelMoney(PopupBase& /*popup*/) {
    // WIRE(hud): unless _panelMoney lives, instantiate "UI/Money" under _ui.GetNode() and Init(_ui) it; then
    // _panelMoney->Show(popup.GetNode())
}

void HudLinks::ClosePopupFunc() {
    // WIRE(hud): panelBtnFunction->Close(), if it is set
}

void HudLinks::UpdateTimePhoBan(float /*seconds*/) {
    // WIRE(hud): the status frame's phoBanTimeCountUI->SetupTime(seconds)
}

void HudLinks::updateAvatar(std::int32_t /*id*/) {
    // WIRE(hud): PanelCanvasInfo::GetInfoCharacter().updateAvatar(id)
}

std::int32_t HudLinks::GetIdEnemyAuto() const {
    // WIRE(hud): return the status frame's _currentIdEnemy
    return 0;
}

void HudLinks::CallUpdatetopDameBossTg(const ListPBLongString& ranking) {
    // WIRE(hud): deactivate nhiemVuVaToDoi's node and activate panelPbBoss's
    _ui.Hub().NotifyTopDameBoss(ranking);
}

} // namespace solvarin
