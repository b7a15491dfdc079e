/*
 * An item's guide record is looked up by its id, and its description becomes the popup's text,
 * with a hint about the underlined links below it.
 */
#include "items/guide/PopupSearching.hpp"

#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {

void PopupSearching::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnCloseReceive->Clicked.Add(this, &PopupSearching::Close);
    btnClose2->Clicked.Add(this, &PopupSearching::Close);
    // Follow runs this before it opens the linked tab, so the popup is gone by then.
    huongDanClickableText->InitAction([this] { Close(); });
}

void PopupSearching::ShowReceive(const std::string& description) {
    PopupBase::Show();
    if (description.empty()) {
        txtReceive->SetText("*Vật phẩm có thể tìm thấy trong khi chơi*");
    } else {
        txtReceive->SetText(description + "\n\n*Bấm vào dòng chữ có gạch chân để chuyển đến nơi nhận vật phẩm*");
    }
}

void PopupCatalogue::ShowPopupSearching(std::int32_t infoId) {
    const auto& guide = _ui.Catalogues().LoadDataHuongDanJson();
    const auto entry = std::ranges::find(guide, infoId, &HuongDanJson::itemInfo);
    // An item without a record opens nothing, while a record with an empty description still opens
    // the popup with the general text.
    if (entry != guide.end()) {
        Open<PopupSearching>(entry->description);
    }
}

} // namespace solvarin
