#include "ui/hud/status/PanelMoney.hpp"

#include "core/text/NumberFormat.hpp"
#include "ui/hud/controls/PanelBtnFunction.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

namespace solvarin {

void PanelMoney::Init(UiManager& parent) {
    _parent = parent;
    btnPlus->Clicked.Add(this, &PanelMoney::Onclick_BtnPlus);
}

void PanelMoney::Show(Node& master) {
    // It may come from a popup that is still open.
    Close();
    SetupPanel(master);
    _parent->Hub().AddHandleUpdateMoneyUI({this, &PanelMoney::UpdateMoney});
    Game().Inventory().CallSub_UpdateMoney();
}

void PanelMoney::SetupPanel(Node& master) {
    GetNode().SetParent(&master);
    GetNode().SetAsLastSibling();
    SetVisible(true);
    HideMenu(true);
}

void PanelMoney::Close() {
    if (_parent) {
        _parent->Hub().RemoveHandleUpdateMoneyUI({this, &PanelMoney::UpdateMoney});
    }
    HideMenu(false);
}

void PanelMoney::HideMenu(bool hidden) {
    // The bar lies over the menu's first row: of a menu left to show, only its captions would peek out below.
    if (!_parent || !_parent->Hud().panelBtnFunction) {
        return;
    }
    if (Widget* menu = _parent->Hud().panelBtnFunction->GetNode().GetComponent<Widget>()) {
        menu->SetAlpha(hidden ? 0 : 1);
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
    _parent->Screens().CloseAllPopup();
    _parent->Popups().ShowPopupSuKien();
}

} // namespace solvarin
