/*
 * Collects three matching gems and an optional clover, prices the upgrade and sends it. InputEquip
 * fills the slots, with CoTheThemNgocKhamVaoNangCapKhong keeping the gems alike, and SetupText
 * reads the price and chance from the catalogue record that Position picks. Onclick_Upgrade sends
 * the gem ids and empties their slots, but keeps the ids in _listNgocNangCap. BeforeGrid looks for
 * those ids in the next grid and leaves its find in _survivor, which Dress reads for each cell, so
 * BeforeGrid has to run first.
 */
#include "progression/forge/TabNangCapNgocKham.hpp"

#include "core/catalogues/Catalogues.hpp"
#include "core/text/NumberFormat.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/forge/ForgeBench.hpp"
#include "progression/forge/ForgeTexts.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace solvarin {
namespace {

constexpr std::int32_t CO_MAY_MAN = 70;
constexpr float WholeChance = 100;

bool IsGem(const Struct_InfoItemSlot& item) {
    return item.EquipData && item.EquipData->type == TypeEquip::NGOC_KHAM;
}

std::int32_t LevelOf(const ItemSlotUI& slot) {
    return slot.Record().EquipData ? slot.Record().EquipData->level : 0;
}

} // namespace

void TabNangCapNgocKham::Init(UiManager& ui) {
    ForgeTab::Init(ui);
    // Checked before the loop, which would otherwise index past the end of a shorter list.
    if (static_cast<std::size_t>(_ngocKhamSlot.Count()) != GemSlots) {
        throw std::runtime_error("the gem upgrade tab wants three gem slots");
    }
    for (std::size_t i = 0; i < GemSlots; ++i) {
        _holders[i] = &_ngocKhamSlot[i];
    }
    // The clover's slot comes last: first(GemSlots) elsewhere in this file relies on the gems
    // filling the front of the array.
    _holders[GemSlots] = &*_coMayManSlotUi;
    _nangCapDataJson = UtilityCode::GetListDataJson<NangCapNgocKhamUiDataJson>("nangcapngockham_info");
}

bool TabNangCapNgocKham::Offers(const Struct_InfoItemSlot& item) const {
    return IsGem(item) || (!item.EquipData && item.Id() == CO_MAY_MAN);
}

const NangCapNgocKhamUiDataJson* TabNangCapNgocKham::RecordAt(std::size_t position) const {
    return position < _nangCapDataJson.size() ? &_nangCapDataJson[position] : nullptr;
}

bool TabNangCapNgocKham::CheckDaDatFullNgocKham() const {
    return std::ranges::all_of(std::span(_holders).first(GemSlots),
                               [](const ItemSlotUI* slot) { return Holding(*slot); });
}

std::size_t TabNangCapNgocKham::Position() const {
    // Record 0 stands for a row that is not full; a full row of level 0 reads record 1, one of
    // level 4 record 5. The first gem's level speaks for all three because they are matched on
    // entry.
    return CheckDaDatFullNgocKham() ? static_cast<std::size_t>(LevelOf(*_holders.front()) + 1) : 0;
}

bool TabNangCapNgocKham::CoTheThemNgocKhamVaoNangCapKhong(const Struct_InfoItemSlot& gem) {
    ItemSlotUI* empty = nullptr;
    for (ItemSlotUI* slot : std::span(_holders).first(GemSlots)) {
        if (!Holding(*slot)) {
            // Remembers the first gap but goes on, so that gems in later slots are still compared.
            // With slot 0 empty and slots 1 and 2 held, the new gem must match both before it
            // lands in slot 0.
            empty = empty ? empty : slot;
            continue;
        }
        // The same gem again goes back into its own slot; without this it could fill a second one
        // and count twice.
        if (slot->IdItem == gem.Id()) {
            Place(*slot, gem, 1);
            return true;
        }
        if (slot->Record().IdInfo() != gem.IdInfo()) {
            Refuse("Vui lòng đặt ngọc khảm cùng loại");
            return false;
        }
        // EquipData is read without a null check here: the caller must have passed the gem through
        // IsGem.
        if (LevelOf(*slot) != gem.EquipData->level) {
            Refuse("Vui lòng đặt ngọc khảm cùng cấp độ");
            return false;
        }
    }
    if (!empty) {
        Refuse("Không thể thêm ngọc khảm vào");
        return false;
    }
    Place(*empty, gem, 1);
    return true;
}

void TabNangCapNgocKham::InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) {
    if (IsGem(item)) {
        CoTheThemNgocKhamVaoNangCapKhong(item);
        return;
    }
    if (!CheckDaDatFullNgocKham()) {
        return Refuse("Bạn cần đặt đủ ngọc khảm vào trước");
    }
    Place(*_coMayManSlotUi, item, count);
}

void TabNangCapNgocKham::Release(ItemSlotUI& slot) {
    // The clover was for the full row: a gem that leaves takes it along.
    if (&slot != &*_coMayManSlotUi) {
        _coMayManSlotUi->Dispose();
    }
    slot.Dispose();
}

void TabNangCapNgocKham::SetupText() {
    const bool clover = Holding(*_coMayManSlotUi);
    const bool anyGem =
        std::ranges::any_of(std::span(_holders).first(GemSlots), [](const ItemSlotUI* slot) { return Holding(*slot); });
    const std::int64_t crystals = Owned(PHA_LE);
    _nguyenLieuSlotUi->InitShowSmallInfo(PHA_LE, crystals);
    ShowHeld(*_coMayManSlotUi, *_txtCoMayManReq);
    // An incomplete row shows record 0's figures. The question marks appear only when the
    // catalogue is too short, such as five records and gems of level 4, which ask for position 5.
    const NangCapNgocKhamUiDataJson* record = RecordAt(Position());
    _txtNguyenLieuReq->SetVisible(anyGem);
    if (!record) {
        _txtNguyenLieuReq->SetText("?");
        _txtValueMoney->SetText("?");
        _txtValueRate->SetText("?");
        return;
    }
    _txtNguyenLieuReq->SetText(ForgeTexts::Requirement(crystals, record->nguyenlieu));
    _txtValueMoney->SetText(UtilityCode::FormatLongNumber(record->numberMoney));
    // The rate is a fraction of one. With a clover 0.3 becomes 60%, and 0.6 would give 120 but is
    // held at 100.
    const float percent = std::min(record->rate * (clover ? 2 : 1) * WholeChance, WholeChance);
    _txtValueRate->SetText(fmt::format("{}%", std::lround(percent)));
}

void TabNangCapNgocKham::Onclick_Upgrade() {
    if (!CheckDaDatFullNgocKham()) {
        return Refuse("Bạn cần đặt đủ ngọc khảm vào trước");
    }
    // The list is what the slots hold at this moment.
    _listNgocNangCap.clear();
    // The ids are copied out before the slots are emptied below.
    for (ItemSlotUI* slot : std::span(_holders).first(GemSlots)) {
        _listNgocNangCap.push_back(slot->IdItem);
    }
    SendMsgUtils::NangCapLevelNgoc(_listNgocNangCap, Currency(), Holding(*_coMayManSlotUi));
    for (ItemSlotUI* slot : std::span(_holders).first(GemSlots)) {
        slot->Dispose();
    }
    Changed();
}

void TabNangCapNgocKham::BeforeGrid(std::span<const Struct_InfoItemSlot> grid) {
    // Reset for each grid, so an old mark cannot linger when none of the sent gems is found. If
    // 11, 12 and 13 were sent and only 12 is in the grid, 12 is marked; if several are, the last
    // one wins.
    _survivor = NoSurvivor;
    for (const Struct_InfoItemSlot& item : grid) {
        if (item.Id() != 0 && std::ranges::find(_listNgocNangCap, item.Id()) != _listNgocNangCap.end()) {
            _survivor = item.Id();
        }
    }
}

void TabNangCapNgocKham::Dress(ItemSlotUI& cell) {
    if (_survivor != NoSurvivor && cell.IdItem == _survivor) {
        cell.ActiveBgItemNew(true);
    }
}

} // namespace solvarin
