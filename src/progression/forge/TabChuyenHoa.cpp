/*
 * Takes a source piece and then a target piece, shows the ticket that the source's level asks for,
 * and sends the transfer. The source slot steers the rest: while it is empty, an item is judged as
 * a source, and once it is filled, as a target. The ticket is worked out again from the source at
 * each redraw and before sending.
 */
#include "progression/forge/TabChuyenHoa.hpp"

#include "core/Config.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/forge/ForgeTexts.hpp"

#include <algorithm>

namespace solvarin {
namespace {

constexpr std::int32_t TransfersFrom = 8;

constexpr TypeEquip NotTransferred[] = {TypeEquip::AoChoang, TypeEquip::TrangPhuc, TypeEquip::Pet,
                                        TypeEquip::ThuCuoi,  TypeEquip::DanhHieu,  TypeEquip::Aura,
                                        TypeEquip::Bangten};

} // namespace

void TabChuyenHoa::Init(UiManager& ui) {
    ForgeTab::Init(ui);
    // The source comes first because InputEquip takes whatever arrives while that slot is empty as
    // the source. Retaken the other way round, the target would be judged by the wrong rule.
    _holders = {&*equipSlot, &*nextEquipSlot};
}

bool TabChuyenHoa::Offers(const Struct_InfoItemSlot& item) const {
    return item.EquipData && std::ranges::find(NotTransferred, item.EquipData->type) == std::end(NotTransferred) &&
           item.EquipData->type != TypeEquip::NGOC_KHAM;
}

std::int64_t TabChuyenHoa::TicketFor(std::int32_t level) {
    // The table is indexed by level and holds item ids; 0 stands for no ticket.
    const auto& table = Config::VeChuyenHoareq;
    return level >= 0 && static_cast<std::size_t>(level) < table.size() ? table[static_cast<std::size_t>(level)] : 0;
}

std::int32_t TabChuyenHoa::curentLevel() const {
    return equipSlot->Record().EquipData && Holding(*equipSlot) ? equipSlot->Record().EquipData->level : 0;
}

void TabChuyenHoa::InputEquip(const Struct_InfoItemSlot& item, std::int64_t) {
    if (!item.EquipData) {
        return;
    }
    if (!Holding(*equipSlot)) {
        // +7 is refused and +8 is the first level taken.
        if (item.EquipData->level < TransfersFrom) {
            return Refuse("Trang bị cần có cấp độ cường hoá cao hơn +7");
        }
        return Place(*equipSlot, item, 1);
    }
    // This also keeps the source from being its own target, since its level is at least 8. A
    // second untouched piece replaces the first.
    if (item.EquipData->level != 0 || item.EquipData->star != 0) {
        return Refuse("Trang bị phải là trang bị nguyên bản!");
    }
    Place(*nextEquipSlot, item, 1);
}

void TabChuyenHoa::Release(ItemSlotUI& slot) {
    // A target means nothing without its source, but taking out the target leaves the source in
    // place.
    if (&slot == &*equipSlot) {
        nextEquipSlot->Dispose();
    }
    slot.Dispose();
}

void TabChuyenHoa::SetupText() {
    const std::int64_t ticket = Holding(*equipSlot) ? TicketFor(curentLevel()) : 0;
    if (!Holding(*equipSlot)) {
        VeChuyenSlot->Dispose();
        VeChuyenReq->SetVisible(false);
        return;
    }
    VeChuyenReq->SetVisible(true);
    if (ticket == 0) {
        // A level beyond the tickets that there are.
        VeChuyenSlot->Dispose();
        VeChuyenReq->SetText("?");
        return;
    }
    VeChuyenSlot->InitShowSmallInfo(static_cast<std::int32_t>(ticket), 1);
    VeChuyenReq->SetText(ForgeTexts::Requirement(Owned(static_cast<std::int32_t>(ticket)), 1));
}

void TabChuyenHoa::Onclick_Upgrade() {
    if (!Holding(*equipSlot) || !Holding(*nextEquipSlot)) {
        return Refuse("Không có trang bị để chuyển hóa");
    }
    const std::int64_t ticket = TicketFor(curentLevel());
    if (ticket == 0 || Owned(static_cast<std::int32_t>(ticket)) <= 0) {
        return Refuse("Không đủ nguyên vật liệu để chuyển hóa");
    }
    // The ids are read from the slots, so the request must go out before they are emptied.
    SendMsgUtils::ChuyenHoa(equipSlot->IdItem, nextEquipSlot->IdItem);
    // The tab empties at once; both pieces come back to the grid with the server's word.
    equipSlot->Dispose();
    nextEquipSlot->Dispose();
    SetupText();
}

} // namespace solvarin
