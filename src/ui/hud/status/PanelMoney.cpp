#include "ui/hud/status/PanelMoney.hpp"

#include "core/text/NumberFormat.hpp"
#include "ui/hud/controls/PanelBtnFunction.hpp"
#include "ui/hud/status/PanelInfoCharacter.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/InventoryState.hpp"

namespace solvarin {

void PanelMoney::Init() {
    btnPlus->Clicked.Add(this, &PanelMoney::Onclick_BtnPlus);
}

void PanelMoney::Show(Node& master) {
    // It may come from a popup that is still open.
    Close();
    SetupPanel(master);
    Listen(Game().Hub().NotifyMoney, {this, &PanelMoney::UpdateMoney});
    Game().Inventory().CallSub_UpdateMoney();
}

void PanelMoney::SetupPanel(Node& master) {
    GetNode().SetParent(&master);
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
    HideMenu(true);
}

void PanelMoney::Close() {
    EndListening();
    HideMenu(false);
}

void PanelMoney::HideMenu(bool hidden) {
    if (!uiManager) {
        return;
    }
    // The bar lies over the menu's first row: of a menu left to show, only its captions would peek out below.
    if (uiManager->Hud().panelBtnFunction) {
        if (Widget* menu = uiManager->Hud().panelBtnFunction->GetNode().GetComponent<Widget>()) {
            menu->SetAlpha(hidden ? 0 : 1);
        }
    }
    // It lies over the target's panel too, whose name and hit points would peek out beside it.
    if (uiManager->Hud().panelInfoCharacter) {
        uiManager->Hud().panelInfoCharacter->SetTargetHidden(hidden);
    }
}

void PanelMoney::UpdateMoney(const Struct_UpdateMoney& data) {
    txtGold->SetText(UtilityCode::ParseNumberToString(data.Gold));
    txtSilver->SetText(UtilityCode::ParseNumberToString(data.Silver));
    txtDiamond->SetText(UtilityCode::ParseNumberToString(data.Diamond));
    txtNgoc->SetText(UtilityCode::ParseNumberToString(data.Ruby));
    txtHoatDong->SetText(UtilityCode::ParseNumberToString(data.Operation));
}

void PanelMoney::Onclick_BtnPlus() {
    uiManager->Screens().CloseAllPopup();
    uiManager->Popups().ShowPopupSuKien();
}

} // namespace solvarin
