/*
 * Adds stars to one held piece, with an optional clover. InputEquip fills the two holder slots,
 * and SetupText redraws the preview, price and chance from them. Stars reads the held piece and
 * RowAfter turns that number into a catalogue row, so the price shown and the check in
 * Onclick_Upgrade rest on the same row. The crystal slot is not a holder: it only shows how many
 * crystals the player owns.
 */
#include "progression/forge/TabDucLo.hpp"

#include "core/Config.hpp"
#include "core/catalogues/Catalogues.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/forge/ForgeTexts.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

constexpr std::int32_t PHA_LE = 9;
constexpr std::int32_t CO_MAY_MAN = 70;
constexpr std::int64_t NoKind = 100;

bool IsBetween(std::int64_t value, std::int64_t first, std::int64_t last) {
    return value >= first && value <= last;
}

} // namespace

void TabDucLo::Init(UiManager& ui) {
    ForgeTab::Init(ui);
    silverTitle = " Tiêu hao Bạc:";
    goldTitle = " Tiêu hao Vàng:";
    _holders = {&*equipSlot, &*CoMayManSlot};
    dUC_LO_INFO_JSONs = UtilityCode::GetListDataJson<DUC_LO_INFO_JSON>("equip_upStar");
}

bool TabDucLo::Offers(const Struct_InfoItemSlot& item) const {
    const auto kind = static_cast<std::int64_t>(item.Type());
    if (kind == static_cast<std::int64_t>(TypeEquip::TrangPhuc) || kind == static_cast<std::int64_t>(TypeEquip::Aura)) {
        return false;
    }
    if (!item.EquipData) {
        return item.Id() == CO_MAY_MAN;
    }
    // A kind from 14000 to 29999 is turned away unless the item's info id lies in 30000 to 38999.
    // Kind 15000 with info 31000 passes; kind 15000 with info 500 does not.
    return kind != NoKind && (!IsBetween(kind, 14000, 29999) || IsBetween(item.IdInfo(), 30000, 38999));
}

const DUC_LO_INFO_JSON* TabDucLo::RowAfter(std::int32_t stars) const {
    for (const DUC_LO_INFO_JSON& row : dUC_LO_INFO_JSONs) {
        // A piece with 3 stars reads the row of star 4. The pointer looks into the member vector,
        // so it holds only until the catalogue is loaded again.
        if (row.star == stars + 1) {
            return &row;
        }
    }
    return nullptr;
}

std::int32_t TabDucLo::Stars() const {
    return equipSlot->Record().Star();
}

void TabDucLo::InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) {
    if (!item.EquipData) {
        if (!Holding(*equipSlot)) {
            return Refuse("Bạn cần đặt trang bị nâng cấp vào trước");
        }
        return Place(*CoMayManSlot, item, count);
    }
    // A second piece sends the first back; the clover stays.
    if (Holding(*equipSlot) && equipSlot->IdItem != item.Id()) {
        // Dispose empties this one slot; Release would take the clover out as well.
        equipSlot->Dispose();
    }
    // A piece at the star limit is not placed, and the slot ends up empty without a message.
    if (item.Star() >= Config::MaxStarEquip) {
        equipSlot->Dispose();
        return;
    }
    Place(*equipSlot, item, 1);
}

void TabDucLo::Release(ItemSlotUI& slot) {
    if (&slot == &*equipSlot) {
        CoMayManSlot->Dispose();
    }
    slot.Dispose();
}

void TabDucLo::ClearReq() {
    PhaLeReq->SetVisible(false);
    EquipLevelTitle->SetText("Đục lỗ trang bị: ?");
    kimlangReq->SetText("0");
    rate->SetText("0%");
    diamondReq->SetText("0");
    nextEquipSlot->Dispose();
}

void TabDucLo::SetupText() {
    const std::int64_t crystals = Owned(PHA_LE);
    PhaLeSlot->InitShowSmallInfo(PHA_LE, crystals);
    ShowHeld(*CoMayManSlot, *CoMAyManReq);
    if (!Holding(*equipSlot)) {
        return ClearReq();
    }
    EquipLevelTitle->SetText(fmt::format("Đục lỗ trang bị: {} Sao", Stars()));
    nextEquipSlot->Init(Raised(equipSlot->Record(), 0, 1), ItemState::JUST_Watch_Equip_Star);
    const DUC_LO_INFO_JSON* row = RowAfter(Stars());
    PhaLeReq->SetVisible(true);
    // Without a row there is no next star to price, so the labels show question marks;
    // Onclick_Upgrade refuses in the same case.
    if (!row) {
        PhaLeReq->SetText("?");
        kimlangReq->SetText("?");
        rate->SetText("?");
        diamondReq->SetText("?");
        return;
    }
    PhaLeReq->SetText(ForgeTexts::Requirement(crystals, row->PhaLeReq));
    kimlangReq->SetText(ForgeTexts::Money(IsSilver() ? row->BacReq : row->VangReq));
    rate->SetText(ForgeTexts::Chance(row->rate, Holding(*CoMayManSlot)));
    diamondReq->SetText(std::to_string(row->diaReq));
}

void TabDucLo::Onclick_Upgrade() {
    if (!Holding(*equipSlot)) {
        return Refuse("Không có trang bị để cường hóa");
    }
    const DUC_LO_INFO_JSON* row = RowAfter(Stars());
    if (!row || Owned(PHA_LE) < row->PhaLeReq) {
        return Refuse("Không đủ nguyên vật liệu để cường hóa");
    }
    SendMsgUtils::EquipUpStar(equipSlot->IdItem, Holding(*CoMayManSlot), Currency());
}

} // namespace solvarin
