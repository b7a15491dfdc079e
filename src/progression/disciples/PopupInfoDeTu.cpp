/*
 * Opens a small popup on a copy of one disciple and turns its stance buttons into messages for the
 * server. Init wires the buttons; ShowInfo then stores the copy and writes the labels from it. A
 * stance command has to keep three things in step: the markers on the HUD panel, the guard flag in
 * the shared disciple list and the state that the server is told. The popup closes right after
 * sending, without waiting for an answer.
 */
#include "progression/disciples/PopupInfoDeTu.hpp"

#include "characters/disciples/UeThoModel.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/hud/status/PanelInfoCharacter.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

void PopupInfoDeTu::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PopupInfoDeTu::Close);
    btnTancong->Clicked.Add(this, &PopupInfoDeTu::Onclick_SetUeThoAtk);
    btnBaove->Clicked.Add(this, &PopupInfoDeTu::Onclick_SetUeThoDef);
    btnDitheo->Clicked.Add(this, &PopupInfoDeTu::Onclick_SetUeThoFollow);
    btnVenha->Clicked.Add(this, &PopupInfoDeTu::Onclick_SetUeThoVeNha);
    btnHopthe->Clicked.Add(this, &PopupInfoDeTu::Onclick_SetUeThoHopThe);
}

void PopupInfoDeTu::ShowInfo(const DeTuData& data) {
    GetNode().SetLocalPosition({});
    Show();
    currentDetuData = data;
    SetupDataUeTho();
}

void PopupInfoDeTu::SetupDataUeTho() {
    txtHP->SetText(std::to_string(currentDetuData.maxHp()));
    txtKI->SetText(std::to_string(currentDetuData.maxMana()));
    txtSucManh->SetText(std::to_string(currentDetuData.exp));
    txtAtk->SetText(std::to_string(currentDetuData.GetChiSo(PlayerStats::CURRENT_DAMAGE)));
}

void PopupInfoDeTu::Onclick_SetUeThoAtk() {
    // The panel is optional. When the HUD link is empty only the markers are skipped; the flag and
    // the message below still go out.
    if (PanelInfoCharacter* panel = uiManager->Hud().panelInfoCharacter.Get()) {
        panel->Onclick_SetUeThoFollow(false);
        panel->Onclick_SetUeThoAtk();
    }
    uiManager->Disciples().SetDtBaoVe(false);
    SendMsgUtils::UpdateStateDeTu(Enum_StateDeTu::TAN_CONG);
    Close();
}

void PopupInfoDeTu::Onclick_SetUeThoDef() {
    if (PanelInfoCharacter* panel = uiManager->Hud().panelInfoCharacter.Get()) {
        panel->Onclick_SetUeThoFollow(false);
        panel->Onclick_SetUeThoDef();
    }
    // Defend is the one command here that raises this flag; the other four clear it.
    uiManager->Disciples().SetDtBaoVe(true);
    SendMsgUtils::UpdateStateDeTu(Enum_StateDeTu::BAO_VE);
    Close();
}

void PopupInfoDeTu::Onclick_SetUeThoFollow() {
    // The stance markers stay as they are.
    if (PanelInfoCharacter* panel = uiManager->Hud().panelInfoCharacter.Get()) {
        panel->Onclick_SetUeThoFollow(true);
    }
    SendMsgUtils::UpdateStateDeTu(Enum_StateDeTu::DI_THEO);
    uiManager->Disciples().SetDtBaoVe(false);
    Close();
}

void PopupInfoDeTu::Onclick_SetUeThoHopThe() {
    uiManager->Disciples().SetDtBaoVe(false);
    SendMsgUtils::HopThePlayerNormal();
    Close();
}

void PopupInfoDeTu::Onclick_SetUeThoVeNha() {
    // Going home takes two messages: first the disciple in use becomes 0, which stands for none,
    // then the state changes.
    SendMsgUtils::PlayerUseDeTu(0);
    SendMsgUtils::UpdateStateDeTu(Enum_StateDeTu::VE_NHA);
    uiManager->Disciples().SetDtBaoVe(false);
    Close();
}

void PopupCatalogue::ShowPopupInfoDetu(const DeTuData& data) {
    // Exactly 0 health is refused like a negative value, so the popup opens only above 0.
    if (Game().Me().GetMyProperties().HeathPointCur <= 0) {
        CanvasNotice::Instance()->ShowTextNotice("Hiện tại không thể thực hiện thao tác này!");
    } else {
        Open<PopupInfoDeTu>(data);
    }
}

} // namespace solvarin
