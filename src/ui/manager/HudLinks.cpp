/*
 * Passes calls from the world and the popups on to the HUD panels, through references that are
 * used without a null check, so the panels must have entered themselves first. The currency bar is
 * the exception: it is created here on first demand and then reused.
 */
#include "ui/manager/HudLinks.hpp"

#include "engine/templates/Templates.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "ui/PopupBase.hpp"
#include "ui/hud/boards/PanelNhiemVuVaToDoi.hpp"
#include "ui/hud/boards/PanelPbBoss.hpp"
#include "ui/hud/controls/PanelBtnFunction.hpp"
#include "ui/hud/status/PanelInfoCharacter.hpp"
#include "ui/hud/status/PanelMoney.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {

HudLinks& UiManager::Hud() {
    return Part<HudLinks>();
}

void HudLinks::ShowPanelMoney(PopupBase& popup) {
    if (!_panelMoney) {
        _panelMoney = Templates::Instantiate("UI/Money", &popup.GetNode()).GetComponent<PanelMoney>();
        _panelMoney->Start(_ui);
    }
    _panelMoney->Show(popup.GetNode());
}

void HudLinks::ClosePopupFunc() {
    panelBtnFunction->Close();
}

void HudLinks::UpdateTimePhoBan(float seconds) {
    panelInfoCharacter->phoBanTimeCountUI->SetupTime(seconds);
}

void HudLinks::updateAvatar(std::int32_t id) {
    panelInfoCharacter->updateAvatar(id);
}

std::int32_t HudLinks::GetIdEnemyAuto() const {
    return panelInfoCharacter->GetIdEnemyAuto();
}

void HudLinks::CallUpdatetopDameBossTg(const ListPBLongString& ranking) {
    nhiemVuVaToDoi->GetNode().SetActive(false);
    panelPbBoss->GetNode().SetActive(true);
    _ui.Hub().NotifyTopDameBoss(ranking);
}

// Three cases: a world boss fight shows only the boss board of these three panels; the open world
// shows tracker and menu without the exit button; another mode shows both, with the exit button
// and the menu folded.
void HudLinks::ArrangeFor(TypeBattle type) {
    const bool isBossFight = IsWorldBossFight(type);
    nhiemVuVaToDoi->GetNode().SetActive(!isBossFight);
    panelBtnFunction->GetNode().SetActive(!isBossFight);
    panelPbBoss->GetNode().SetActive(isBossFight);
    // Runs for every type, so the board is handed empty data at each arrangement.
    panelPbBoss->SetupData({});

    nhiemVuVaToDoi->SetActiveBtnExit(!IsOpenWorld(type));
    if (IsOpenWorld(type)) {
        nhiemVuVaToDoi->CloseDataPhoBan();
    } else {
        ClosePopupFunc();
    }
}

void HudLinks::AllowFolding(bool allowed) {
    panelBtnFunction->ActiveBtnClose(allowed);
    nhiemVuVaToDoi->ActiveBtnSize(allowed);
}

} // namespace solvarin
