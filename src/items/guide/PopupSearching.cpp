#include "items/guide/PopupSearching.hpp"

namespace solvarin {

void PopupSearching::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnCloseReceive->Clicked.Add(this, &PopupSearching::Close);
    btnClose2->Clicked.Add(this, &PopupSearching::Close);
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

} // namespace solvarin
