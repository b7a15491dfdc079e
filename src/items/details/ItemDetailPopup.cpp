/*
 * Runs the common part of the item detail popups: the head, the frame, the guide link and the
 * wiring of action buttons. Init connects the fixed buttons once, ShowHead fills the popup for
 * each item, and Offer then sets up the buttons that suit it.
 */
#include "items/details/ItemDetailPopup.hpp"

#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {

void ItemDetailPopup::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &ItemDetailPopup::Close);
    btnBigClose->Clicked.Add(this, &ItemDetailPopup::Close);
    btnHuongDan->Clicked.Add(this, &ItemDetailPopup::OpenGuide);
}

void ItemDetailPopup::Dispose() {
    iconBgFrame->SetVisible(false);
}

void ItemDetailPopup::ShowHead(const Struct_InfoItemSlot& item, std::string_view name, bool canTrade) {
    PopupBase::Show();
    GetNode().SetAsLastSibling();
    _infoId = item.IdInfo();
    ShowItemIcon(item, *iconItem, *bigIconItem);
    // Hides the last item's frame; SetBgFrame therefore has to come after ShowHead.
    iconBgFrame->SetVisible(false);
    nameItem->SetText(name);
    lockIcon->SetActive(!canTrade);
    lockTxt->SetActive(!canTrade);
    notLockTxt->SetActive(canTrade);
    btnHuongDan->SetVisible(uiManager->Catalogues().GetHuongDanJson(_infoId) != nullptr);
}

void ItemDetailPopup::SetBgFrame(std::int32_t level) {
    PlayItemFrame(*iconBgFrame, uiManager->Catalogues().GetBgEquipFrameName(level));
}

void ItemDetailPopup::Offer(Button& button, std::string_view caption, Action action) {
    button.SetVisible(true);
    button.SetText(caption);
    // Clearing also removes the earlier Close, so it is added again, ahead of the action, which
    // may open a dialog of its own.
    button.Clicked.Clear();
    button.Clicked.Add(this, &ItemDetailPopup::Close);
    if (action) {
        button.Clicked.Add(this, std::move(action));
    }
}

void ItemDetailPopup::OpenGuide() {
    uiManager->Popups().ShowPopupSearching(_infoId);
    Close();
}

} // namespace solvarin
