#include "items/welfare/DiemDanh.hpp"

#include "net/SendMsgUtils.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

#include <string>

namespace solvarin {

void ItemDiemDanh::OnCreate() {
    claim->Claim.Add(this, &ItemDiemDanh::OnClick_Get);
}

void ItemDiemDanh::SetData(const DiemDanhJson& _DiemDanhJson, int dayCollect, bool isColected) {
    id = _DiemDanhJson.id;
    title->SetText("Điểm danh ngày  <color=red>" + std::to_string(id) + "</color> ");
    slots->Show(_DiemDanhJson.gift, &giftJson::infoId, &giftJson::number);
    if (isColected) {
        claim->SetState(id <= dayCollect ? ClaimState::Claimed : ClaimState::Locked);
    } else {
        claim->SetState(id == dayCollect ? ClaimState::Claimable : ClaimState::Locked);
    }
}

void ItemDiemDanh::OnClick_Get() {
    SendMsgUtils::PlayerGetGiftDiemDanh();
}

void DiemDanh::Init(UiManager& ui) {
    PopupBase::Init(ui);
    _scroller->Bind<ItemDiemDanh>(this, &DiemDanh::GetCellView);
    _data = ui.Catalogues().CheckInDays();
    _scroller->Reload(_data.size());
}

void DiemDanh::OnOpen() {
    GetNode().SetLocalPosition({});
    Listen(uiManager->Hub().CallDataInfodiemdanh, {this, &DiemDanh::Setupdate});
}

void DiemDanh::Show() {
    PopupBase::Show();
    // The days wait for the server's state, so that no claim is offered on a day that is not today.
    _scroller->GetNode().SetActive(false);
    SendMsgUtils::PlayerGetInfoDiemDanh();
}

void DiemDanh::Setupdate(const PBIntBool& state) {
    // A state without a day is no state: the days keep the last one known.
    if (state.Value1 > 0) {
        daylogin = state.Value1;
        collected = state.Value2;
    }
    _scroller->GetNode().SetActive(true);
    _scroller->Reload(_data.size(), ListView::Scroll::Keep);
}

void DiemDanh::GetCellView(ItemDiemDanh& cell, int index) {
    cell.SetData(_data.at(static_cast<std::size_t>(index)), daylogin, collected);
}

} // namespace solvarin
