/*
 * Raises accessories by a level, with one catalogue for each accepted kind. InputEquip fills the
 * piece slot and, where the level allows it, the clover slot. Kind and Level read the held piece,
 * and RowAfter uses both to find the row behind the prices in SetupText and the material check in
 * Onclick_Upgrade. The request itself leaves through _Upgrade, either directly or after the player
 * has agreed to the risk of losing the piece.
 */
#include "progression/forge/TabNangCap.hpp"

#include "core/Config.hpp"
#include "core/catalogues/Catalogues.hpp"
#include "core/items/EquipInfo.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/forge/ForgeTexts.hpp"

#include <fmt/format.h>
#include <algorithm>

namespace solvarin {
namespace {

constexpr std::int32_t CO_MAY_MAN = 70;

/// The levels from which a failure costs the accessory itself.
constexpr std::int32_t RiskyLevels[] = {3, 7, 9};

constexpr std::pair<TypeEquip, std::string_view> Catalogues[] = {
    {TypeEquip::AoChoang, "upgrade_ao_choang_info"},
    {TypeEquip::Pet, "upgrade_pet_info"},
    {TypeEquip::ThuCuoi, "upgrade_thu_cuoi_info"},
    {TypeEquip::Bangten, "upgrade_bangten_info"},
};

// A level outside the table gives 0 instead of reading past its end: with N = 10, levels 0 to 9
// are read, and -1 or 10 gives 0.
template <std::size_t N>
std::int64_t EntryAt(const std::array<std::int64_t, N>& table, std::int32_t level) {
    return level >= 0 && static_cast<std::size_t>(level) < N ? table[static_cast<std::size_t>(level)] : 0;
}

} // namespace

void TabNangCap::Init(UiManager& ui) {
    ForgeTab::Init(ui);
    _holders = {&*equipSlot, &*CoMayManSlot};
    // The keys made here are also the list of accepted kinds: Offers and InputEquip test them with
    // contains, so no accessory is accepted before this has run.
    for (const auto& [kind, name] : Catalogues) {
        cUONG_HOA_INFO_JSONs[kind] = UtilityCode::GetListDataJson<NangCapUiDataJson>(name);
    }
}

bool TabNangCap::Offers(const Struct_InfoItemSlot& item) const {
    if (!item.EquipData) {
        return item.Id() == CO_MAY_MAN;
    }
    return cUONG_HOA_INFO_JSONs.contains(item.EquipData->type);
}

const NangCapUiDataJson* TabNangCap::RowAfter(TypeEquip kind, std::int32_t level) const {
    const auto rows = cUONG_HOA_INFO_JSONs.find(kind);
    if (rows == cUONG_HOA_INFO_JSONs.end()) {
        return nullptr;
    }
    // The search compares each row's level member with level + 1, so a piece at +3 finds row 4
    // wherever it stands in the list.
    const auto row = std::ranges::find(rows->second, level + 1, &NangCapUiDataJson::level);
    return row == rows->second.end() ? nullptr : &*row;
}

TypeEquip TabNangCap::Kind() const {
    return equipSlot->Record().EquipData ? equipSlot->Record().EquipData->type : TypeEquip::None;
}

std::int32_t TabNangCap::Level() const {
    return equipSlot->Record().EquipData ? equipSlot->Record().EquipData->level : 0;
}

void TabNangCap::InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) {
    if (!item.EquipData) {
        if (!Holding(*equipSlot)) {
            return Refuse("Bạn cần đặt trang bị nâng cấp vào trước");
        }
        // The table is read here as item ids by level, not as rates. An entry of 70 at the piece's
        // present level admits the clover; 0, which EntryAt also gives for a level outside the
        // table, refuses it.
        if (EntryAt(Config::RateCoMayManLevelNangCap, Level()) != item.Id()) {
            return Refuse("Không được sử dụng cỏ may mắn ở mốc nâng cấp này");
        }
        return Place(*CoMayManSlot, item, count);
    }
    if (!cUONG_HOA_INFO_JSONs.contains(item.EquipData->type)) {
        return;
    }
    if (Holding(*equipSlot) && equipSlot->IdItem != item.Id()) {
        Release(*equipSlot);
    }
    // The limit comes from the piece's own info. Reaching it clears the tab, even when the same
    // piece was already in the slot.
    if (item.EquipData->level >= item.EquipData->EquipInfo->maxLevel) {
        Release(*equipSlot);
        return Refuse("Trang bị đã đạt cấp tối đa");
    }
    Place(*equipSlot, item, 1);
}

void TabNangCap::Release(ItemSlotUI& slot) {
    // The clover was admitted for this piece's level, so it leaves with the piece. Taking out the
    // clover alone leaves the piece and its preview in place.
    if (&slot == &*equipSlot) {
        CoMayManSlot->Dispose();
        nextEquipSlot->Dispose();
    }
    slot.Dispose();
}

void TabNangCap::ClearReq() {
    TinhThachReq->SetVisible(false);
    TinhThachSlot->Dispose();
    EquipLevelTitle->SetText("Cấp nâng cấp : ?");
    kimlangReq->SetText("0");
    kcReq->SetText("0");
    rate->SetText("0%");
    nextEquipSlot->Dispose();
}

void TabNangCap::SetupText() {
    ShowHeld(*CoMayManSlot, *CoMayManReq);
    if (!Holding(*equipSlot)) {
        return ClearReq();
    }
    // The material depends on the kind, item 45 for a mount and item 8 otherwise, so the owned
    // count can only be read once a piece is held.
    const std::int32_t material = MaterialOf(Kind());
    const std::int64_t held = Owned(material);
    TinhThachSlot->InitShowSmallInfo(material, held);
    EquipLevelTitle->SetText(fmt::format("Cấp nâng cấp: +{}", Level()));
    nextEquipSlot->Init(Raised(equipSlot->Record(), 1, 0), ItemState::JUST_Watch_Equip_Upgrade);
    TinhThachReq->SetVisible(true);
    const NangCapUiDataJson* row = RowAfter(Kind(), Level());
    // A piece without a next row still shows its level and the material owned; only the prices and
    // the chance become question marks.
    if (!row) {
        TinhThachReq->SetText("?");
        kimlangReq->SetText("?");
        kcReq->SetText("?");
        rate->SetText("?");
        return;
    }
    TinhThachReq->SetText(ForgeTexts::Requirement(held, row->numberTinhThach));
    kimlangReq->SetText(ForgeTexts::Money(row->numberKimlang));
    kcReq->SetText(ForgeTexts::Money(row->numberKimCuong));
    rate->SetText(ForgeTexts::Chance(static_cast<std::int64_t>(row->rate), Holding(*CoMayManSlot)));
}

void TabNangCap::Onclick_Upgrade() {
    if (!Holding(*equipSlot)) {
        return Refuse("Không có trang bị để nâng cấp");
    }
    const NangCapUiDataJson* row = RowAfter(Kind(), Level());
    if (!row || Owned(MaterialOf(Kind())) < row->numberTinhThach) {
        return Refuse("Không đủ nguyên vật liệu để nâng cấp");
    }
    // Level() is the level before the attempt, so 3, 7 and 9 are the steps to +4, +8 and +10 that
    // the question names. At other levels the request goes out at once.
    if (std::ranges::find(RiskyLevels, Level()) != std::end(RiskyLevels)) {
        CanvasNotice::Instance()->ShowNoticeYesNo(
            "Nâng cấp thất bại ở mốc 4, 8 và 10 sẽ mất trang bị. Bạn có muốn tiếp tục?", {this, &TabNangCap::_Upgrade});
        return;
    }
    _Upgrade();
}

void TabNangCap::_Upgrade() {
    SendMsgUtils::OtherUpgrade(equipSlot->IdItem, Holding(*CoMayManSlot), Currency());
}

} // namespace solvarin
