#include "progression/collection/TabKhamNgocBST.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/collection/PopupBST.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/ProgressState.hpp"

namespace solvarin {

void TabKhamNgocBST::Init(UiManager& ui) {
    ForgeTab::Init(ui);
    silverTitle = "Tiêu hao Bạc";
    goldTitle = "Tiêu hao Vàng";
    _holders = {&*ngocKhamSlot};
    btnThao->Clicked.Add(this, &TabKhamNgocBST::OnClick_Thao);
}

void TabKhamNgocBST::OnOpen() {
    if (const PopupBST* window = GetNode().GetComponentInParent<PopupBST>()) {
        _typeBST = window->State();
    }
    Listen(Game().Hub().NotifyBSTSuPhu, {this, &TabKhamNgocBST::SetUpInfo});
    Listen(Game().Hub().NotifyBSTDeTu, {this, &TabKhamNgocBST::SetUpInfo});
    ForgeTab::OnOpen();
}

bool TabKhamNgocBST::Offers(const Struct_InfoItemSlot& item) const {
    return item.EquipData && item.EquipData->type == TypeEquip::NGOC_KHAM;
}

const GalleryPB& TabKhamNgocBST::Gallery() const {
    const ProgressState& progress = Game().Progress();
    return _typeBST == TypeBST::BST_DETU ? progress.GetInfoBSTDeTu() : progress.GetInfoBSTSuPhu();
}

void TabKhamNgocBST::InputEquip(const Struct_InfoItemSlot& item, std::int64_t) {
    // A second gem takes the place of the first, which the grid shows again.
    if (Offers(item)) {
        Place(*ngocKhamSlot, item, 1);
    }
}

void TabKhamNgocBST::SetUpInfo(const GalleryPB& /*pb*/) {
    // Each owner's record is stored before it is published; the tab reads its own owner's.
    SetupText();
}

void TabKhamNgocBST::SetupText() {
    // Always drawn from the stored collection: taking the waiting gem out changes neither sockets nor prices.
    const GalleryPB& gallery = Gallery();
    curentStar = gallery.Start;
    NgocKhamSlots->SetupNgocKhamList(curentStar, gallery.listNgocKhams);
    const SocketStrip::Price price = SocketStrip::PriceOf(gallery.listNgocKhams.size(), IsSilver());
    kimlangReq->SetText(price.money);
    kcReq->SetText(price.diamonds);
}

void TabKhamNgocBST::Onclick_Upgrade() {
    if (!Holding(*ngocKhamSlot)) {
        return Refuse("Không có ngọc để khảm");
    }
    SendMsgUtils::KhamNgocBST(static_cast<std::int32_t>(_typeBST), ngocKhamSlot->IdItem, Currency());
}

void TabKhamNgocBST::OnClick_Thao() {
    const auto kind = static_cast<std::int32_t>(_typeBST);
    CanvasNotice::Instance()->ShowNoticeYesNo("Bạn có muốn gỡ toàn bộ ngọc đã khảm không?",
                                              {this, [kind] { SendMsgUtils::GoNgocKhamBST(kind); }});
}

} // namespace solvarin
