/*
 * Runs the breakthrough tab around a single piece slot. Init loads the catalogue rows, Offers
 * decides which pieces may go in, and InputEquip places one. SetupText then shows the price and
 * chance from the row that RowFor finds, and Onclick_Upgrade sends the request for the held piece.
 * A first breakthrough and a reroll send the same request; only the labels tell them apart.
 */
#include "progression/forge/TabDotPha.hpp"

#include "core/Config.hpp"
#include "core/catalogues/Catalogues.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/forge/ForgeTexts.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t FirstAccessory = 9001;
constexpr std::int32_t FirstDiscipleKind = 30000;
constexpr std::int32_t LastDiscipleKind = 38999;
// The comparison in Offers is strict, so a piece at +15 is not offered and one at +16 is.
constexpr std::int32_t BreaksAbove = 15;

} // namespace

void TabDotPha::Init(UiManager& ui) {
    ForgeTab::Init(ui);
    _holders = {&*equipSlot};
    listDotPhaJson = UtilityCode::GetListDataJson<DotPhaJson>("equip_dot_pha_info");
}

bool TabDotPha::Offers(const Struct_InfoItemSlot& item) const {
    if (!item.EquipData) {
        return false;
    }
    const std::int32_t info = item.IdInfo();
    return (info < FirstAccessory || (info >= FirstDiscipleKind && info <= LastDiscipleKind)) &&
           item.EquipData->level > BreaksAbove;
}

const DotPhaJson* TabDotPha::RowFor(std::int32_t level) const {
    // Rows are matched by value, not by position: level 16 looks for the row marked 17. A missing
    // row gives null, which SetupText must test before reading a price.
    for (const DotPhaJson& row : listDotPhaJson) {
        if (row.level == level + 1) {
            return &row;
        }
    }
    return nullptr;
}

void TabDotPha::InputEquip(const Struct_InfoItemSlot& item, std::int64_t) {
    if (item.EquipData) {
        Place(*equipSlot, item, 1);
    }
}

void TabDotPha::SetupText() {
    const std::int64_t stones = Owned(DA_THAN_THANH);
    DaThanThanhSlot->InitShowSmallInfo(DA_THAN_THANH, stones);
    const bool divine = Holding(*equipSlot) && equipSlot->IsThanThanh();
    btnLabel->SetText(divine ? "Làm mới chỉ số" : "Đột phá");
    // For a piece that is already divine both labels are hidden, though the rate text is still
    // written below.
    rate->SetVisible(!divine);
    down->SetVisible(!divine);
    if (!Holding(*equipSlot)) {
        // Without a piece the stones are measured against what a breakthrough usually asks.
        DaThanThanhReq->SetText(ForgeTexts::Requirement(stones, Config::daThanThanhReq));
        kimlangReq->SetText("0");
        rate->SetText("0%");
        return;
    }
    const DotPhaJson* row = RowFor(equipSlot->Record().EquipData->level);
    if (!row) {
        DaThanThanhReq->SetText("?");
        kimlangReq->SetText("?");
        rate->SetText("?");
        return;
    }
    DaThanThanhReq->SetText(ForgeTexts::Requirement(stones, row->numberDaThanThanh));
    rate->SetText(ForgeTexts::Chance(row->rate, false));
    kimlangReq->SetText(ForgeTexts::Money(row->numberXu));
}

void TabDotPha::Onclick_Upgrade() {
    if (!Holding(*equipSlot)) {
        return Refuse("Không có trang bị để cường hóa");
    }
    SendMsgUtils::DotPhaEquip(equipSlot->IdItem, false, false, Currency());
}

} // namespace solvarin
