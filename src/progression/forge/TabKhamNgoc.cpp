/*
 * Sets a gem into a piece and takes gems out again. InputEquip sorts what comes in by type into
 * the piece slot or the gem slot, and a gem needs a piece there first. SetupText draws the sockets
 * and the price from the held piece, Onclick_Upgrade sends the pair, and Onclick_Thao asks before
 * it sends the removal. Release empties both slots, while Lost can empty the gem slot alone.
 */
#include "progression/forge/TabKhamNgoc.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "net/SendMsgUtils.hpp"

namespace solvarin {

void TabKhamNgoc::Init(UiManager& ui) {
    ForgeTab::Init(ui);
    silverTitle = "Bạc";
    goldTitle = "Vàng";
    _holders = {&*equipSlot, &*ngocKhamSlot};
    btnThao->Clicked.Add(this, &TabKhamNgoc::Onclick_Thao);
}

bool TabKhamNgoc::Offers(const Struct_InfoItemSlot& item) const {
    if (!item.EquipData) {
        return false;
    }
    const TypeEquip kind = item.EquipData->type;
    return kind != TypeEquip::TrangPhuc && kind != TypeEquip::Aura;
}

void TabKhamNgoc::InputEquip(const Struct_InfoItemSlot& item, std::int64_t) {
    if (!item.EquipData) {
        return;
    }
    // A gem carries EquipData too, so its type must be tested before the star check, which is
    // meant for pieces.
    if (item.EquipData->type == TypeEquip::NGOC_KHAM) {
        if (!Holding(*equipSlot)) {
            return Refuse("Chưa có trang bị nào được đặt vào");
        }
        return Place(*ngocKhamSlot, item, 1);
    }
    // A different piece empties both slots, so the gem has to be put in again; placing the same
    // piece twice keeps it.
    if (Holding(*equipSlot) && equipSlot->IdItem != item.Id()) {
        Release(*equipSlot);
    }
    if (item.Star() == 0) {
        Release(*equipSlot);
        return Refuse("Trang bị chưa có ô để khảm");
    }
    Place(*equipSlot, item, 1);
}

void TabKhamNgoc::Release(ItemSlotUI&) {
    // Taking out either item empties both slots.
    equipSlot->Dispose();
    ngocKhamSlot->Dispose();
}

void TabKhamNgoc::Lost(ItemSlotUI& slot) {
    // A gem that went into the piece leaves the piece in the tab.
    if (&slot == &*ngocKhamSlot) {
        return slot.Dispose();
    }
    Release(slot);
}

void TabKhamNgoc::SetupText() {
    if (!Holding(*equipSlot)) {
        NgocKhamSlots->ClearNgocKhamList();
        kimlangReq->SetText("0");
        kcReq->SetText("0");
        return;
    }
    // Drawn from the piece's own record, whatever else has left the tab.
    const Struct_InfoItemSlot& piece = equipSlot->Record();
    NgocKhamSlots->SetupNgocKhamList(piece.Star(), piece.ListNgocKham());
    // The price follows the number of gems already set: with 4 in the piece, 4 is passed and the
    // gem to come is the fifth.
    const SocketStrip::Price price = SocketStrip::PriceOf(piece.ListNgocKham().size(), IsSilver());
    kimlangReq->SetText(price.money);
    kcReq->SetText(price.diamonds);
}

void TabKhamNgoc::Onclick_Upgrade() {
    if (!Holding(*equipSlot)) {
        return Refuse("Không có trang bị để cường hóa");
    }
    if (!Holding(*ngocKhamSlot)) {
        return Refuse("Không có ngọc để khảm");
    }
    SendMsgUtils::AttachDaQuyToEquip(equipSlot->IdItem, ngocKhamSlot->IdItem, Currency());
}

void TabKhamNgoc::Onclick_Thao() {
    if (!Holding(*equipSlot)) {
        return Refuse("Chưa có trang bị nào được đặt vào");
    }
    if (equipSlot->Record().ListNgocKham().empty()) {
        return Refuse("Chưa có ngọc khảm trên trang bị");
    }
    // The id is copied into the callback, so a yes acts on the piece the question was about, even
    // if the slot has changed since.
    const std::int64_t piece = equipSlot->IdItem;
    CanvasNotice::Instance()->ShowNoticeYesNo(
        "Bạn có muốn tháo toàn bộ ngọc đã khảm không? Ngọc đã gỡ sẽ được chuyển về hành trang!",
        {this, [piece] { SendMsgUtils::RemoveDaQuyFromEquip(piece); }});
}

} // namespace solvarin
