/*
 * Fills one row of an exchange list with the item given and the item received, and sends the
 * exchange once the player confirms.
 */
#include "items/exchange/ExchangeRows.hpp"

#include "core/items/ItemInfo.hpp"
#include "engine/text/Markup.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/widgets/Dialogs.hpp"

namespace solvarin {

void ItemPopupDoiHaoQuang::OnCreate() {
    btnTrade->Clicked.Add(this, &ItemPopupDoiHaoQuang::Onclick_Trade);
}

void ItemPopupDoiHaoQuang::InitData(std::int32_t _idManh, std::int64_t valueManh, std::int32_t _idVp,
                                    std::int32_t slManhNhanDc) {
    // The click handler reads these fields, so a row needs InitData before it is used.
    idManh = _idManh;
    idVp = _idVp;
    nameVP = UtilityCode::GetItemInfoOrPlaceholder(_idVp).name;
    txtName->SetPlainText(nameVP);
    itemSlotUI1->InitShowSmallInfo(idManh, valueManh);
    itemSlotUI2->InitShowSmallInfo(idVp, slManhNhanDc);
}

void ItemPopupDoiHaoQuang::Onclick_Trade() {
    const std::string question = Markup::Format("Bạn có chắc chắn muốn đổi  <color=yellow>{}</color>?", nameVP);
    // Copied ids keep the answer tied to the pair asked about, even if the row is refilled
    // meanwhile.
    Dialogs::Confirm(question, [input = idManh, output = idVp] { SendMsgUtils::ExchangeGift(input, output); });
}

} // namespace solvarin
