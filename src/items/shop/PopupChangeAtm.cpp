/*
 * Offers two ways to pay for one pack. Show writes both amounts and keeps the pack's id; each pay
 * button sends that id with its currency and closes the popup. The amounts are for display and go
 * into neither request.
 */
#include "items/shop/PopupChangeAtm.hpp"

#include "core/text/NumberFormat.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/PopupCatalogue.hpp"

namespace solvarin {

void popupChangeAtm::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnNap->Clicked.Add(this, &popupChangeAtm::PayWithMoney);
    btnBuy->Clicked.Add(this, &popupChangeAtm::PayWithGems);
    btnClose->Clicked.Add(this, &popupChangeAtm::Close);
    btnClose2->Clicked.Add(this, &popupChangeAtm::Close);
}

void popupChangeAtm::Show(std::int64_t valueMoney, std::int64_t valueNgoc, PAY_MENT_TYPE kind, std::int32_t _id) {
    PopupBase::Show();
    txtMoney->SetPlainText(UtilityCode::ParseNumberToString(valueMoney) + " VND");
    txtNgoc->SetPlainText(UtilityCode::ParseNumberToString(valueNgoc));
    pAY_MENT_TYPE = kind;
    // Both payments read this id, so Show has to run before either button is used.
    id = _id;
}

void popupChangeAtm::PayWithMoney() {
    SendMsgUtils::RequestGoiNap(id, PackCurrency::Money);
    Close();
}

void popupChangeAtm::PayWithGems() {
    SendMsgUtils::RequestGoiNap(id, PackCurrency::Gem);
    Close();
}

void PopupCatalogue::ShowPopupChangeAtm(std::int64_t money, std::int64_t gems, PAY_MENT_TYPE kind, std::int32_t id) {
    Open<popupChangeAtm>(money, gems, kind, id);
}

} // namespace solvarin
