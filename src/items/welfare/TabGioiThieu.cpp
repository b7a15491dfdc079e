/*
 * Shows the player's own referral id and the commission earned, and sends a referrer's code or a
 * withdrawal request. Show requests the commission data, while two hub events, subscribed in
 * OnOpen, bring results in: one replaces the whole page's figures and list, the other only the
 * balance. The scroller's cells read _data by index, so it is filled and sorted before the reload.
 */
#include "items/welfare/TabGioiThieu.hpp"

#include "core/items/BuffTexts.hpp"
#include "core/text/TextFormat.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"

#include <algorithm>
#include <string>

namespace solvarin {

void TabGioiThieu::Init(UiManager& ui) {
    PopupBase::Init(ui);
    fakeId = Game().Me().GetMyFakeId();
    btnCopy->Clicked.Add(this, &TabGioiThieu::CopyfakeId);
    rutKC->Clicked.Add(this, &TabGioiThieu::OnClick_RutKCHoaHong);
    btnGift->Clicked.Add(this, &TabGioiThieu::OnCLick_NhanKCNhapMa);
    _scroller->Bind<ItemHoaHongGioiThieu>(this, [this](ItemHoaHongGioiThieu& cell, int index) {
        // Cells are numbered from 1 for display, while _data is read from 0: the cell at index 0
        // shows rank 1.
        cell.Init(index + 1, _data.at(static_cast<std::size_t>(index)));
    });
}

void TabGioiThieu::OnOpen() {
    GetNode().SetLocalPosition({});
    Listen(Game().Hub().Call_UpdateHoaHongData, {this, &TabGioiThieu::SetUpListHoaHong});
    Listen(Game().Hub().Call_UpdateCurHoaHong, {this, &TabGioiThieu::SetUpCurHoaHong});
}

void TabGioiThieu::Show() {
    PopupBase::Show();
    fakeIDPlayer->SetPlainText(std::to_string(Game().Me().GetMyFakeId()));
    SendMsgUtils::GetDataHoaHong();
}

void TabGioiThieu::CopyfakeId() {
    Dialogs::Copy("ID", std::to_string(fakeId));
}

void TabGioiThieu::OnCLick_NhanKCNhapMa() {
    const std::string typed = UtilityCode::FormatInputFieldText(codeInput->Text());
    if (typed.empty()) {
        Dialogs::Toast("Mã giới thiệu lỗi");
        return;
    }
    if (const auto code = UtilityCode::ReadWholeNumber<std::int64_t>(typed)) {
        SendMsgUtils::NhapMaGioiThieu(*code);
    }
}

void TabGioiThieu::OnClick_RutKCHoaHong() {
    SendMsgUtils::GetNgocFromHoaHong();
}

void TabGioiThieu::SetUpListHoaHong(const HoaHongDataPB& data) {
    _data.clear();
    soduHienTai->SetPlainText(UtilityCode::FormatHundredths(data.currentValue));
    tongHoaHong->SetPlainText(UtilityCode::FormatHundredths(data.allValue) + " Ngọc đỏ");
    // An id of 0 means that no referrer has been entered, so exactly one of the two nodes is
    // shown.
    const bool named = data.gioiThieuId != 0;
    daNhapMa->SetActive(named);
    chuaNhapMa->SetActive(!named);
    if (named) {
        maDaNhap->SetPlainText(std::to_string(data.gioiThieuId));
    }
    _data = data.listDatas;
    // Greatest value first; the stable sort leaves entries of equal value in the order they
    // arrived, so values 5, 9, 5 become 9 and then the two 5s unchanged.
    std::ranges::stable_sort(_data, std::ranges::greater{}, &HoaHongChildPB::Value);
    _scroller->Reload(_data.size());
}

void TabGioiThieu::SetUpCurHoaHong(std::int64_t value) {
    soduHienTai->SetPlainText(UtilityCode::FormatHundredths(value));
}

} // namespace solvarin
