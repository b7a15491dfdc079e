/*
 * Keeps a local copy of the player's equipment, item stacks and currencies, and publishes it on
 * the hub when the server's news changes it. Equipment goes through `Store`, which files a piece
 * under its own `state` and clears it from the other places. Stack counts go through `SetCount`,
 * while currency counts in the bag's list go straight into `_money`. `Load` starts from empty
 * tables, and the later updates edit what it left. Lookups read the same slot table, where
 * equipment and stacks are told apart by whether a slot has `EquipData`.
 */
#include "world/model/MyInventory.hpp"

#include "engine/base/Log.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "world/WorldHub.hpp"

#include <algorithm>

namespace solvarin {
namespace {

using enum ItemState;

/// The places that hold something, in the order in which they are searched.
constexpr ItemState Places[] = {
    TUI_DO, KHO_DO, TRANG_BI, TRANG_BI_DE_TU, NGOC_KHAM_DA_SU_DUNG, SUU_TAP_DE_TU, SUU_TAP_SU_PHU,
};

constexpr std::int32_t DiscipleUse = 2;
constexpr std::size_t FullSet = 8;

/// The lowest enhancement level in a full set that gives the tiers 1 to 4.
constexpr std::int32_t TierLevels[] = {8, 12, 14, 16};

using Purse = std::int64_t Struct_UpdateMoney::*;

/// Null for an item that is no currency.
Purse PurseOf(std::int64_t itemId) {
    constexpr std::pair<ItemType, Purse> Purses[] = {
        {ItemType::BAC, &Struct_UpdateMoney::Silver},
        {ItemType::KIM_CUONG, &Struct_UpdateMoney::Diamond},
        {ItemType::TIEN_NAP, &Struct_UpdateMoney::Ruby},
        {ItemType::VANG, &Struct_UpdateMoney::Gold},
        {ItemType::DIEM_NANG_DONG, &Struct_UpdateMoney::Operation},
    };
    for (const auto& [currency, purse] : Purses) {
        if (static_cast<std::int64_t>(currency) == itemId) {
            return purse;
        }
    }
    // Callers use null to tell a stack from a currency, so an item added to the table above stops
    // being stored as a stack in the bag.
    return nullptr;
}

bool IsPlace(ItemState state) {
    return std::ranges::find(Places, state) != std::end(Places);
}

// Testing `EquipData` is essential: a piece with id 12 and a stack of item 12 can lie in the same
// place, and the id alone would match both.
auto IsEquip(std::int64_t id) {
    return [id](const Struct_InfoItemSlot& slot) { return slot.EquipData && slot.Id() == id; };
}

auto IsStack(std::int64_t itemId) {
    return [itemId](const Struct_InfoItemSlot& slot) { return !slot.EquipData && slot.Id() == itemId; };
}

// The result points into the vector, so it is valid only until that place is next edited.
template <class Match>
const Struct_InfoItemSlot* FindSlot(const ItemSlotTable::Slots& slots, Match match) {
    const auto slot = std::ranges::find_if(slots, match);
    return slot == slots.end() ? nullptr : &*slot;
}

/// Replaces the matching slot where it stands, or appends.
template <class Match>
void PutSlot(ItemSlotTable::Slots& slots, Match match, Struct_InfoItemSlot slot) {
    // Overwriting in place keeps the slot's position, so a changed count does not make the item
    // jump in the display.
    if (const auto old = std::ranges::find_if(slots, match); old != slots.end()) {
        *old = std::move(slot);
    } else {
        slots.push_back(std::move(slot));
    }
}

} // namespace

// Any other state is sent to the `DROP` entry, which stays empty because `Edit` refuses that
// state. This also keeps an out-of-range state from indexing past the array.
const ItemSlotTable::Slots& ItemSlotTable::operator[](ItemState place) const {
    return _places[static_cast<std::size_t>(IsPlace(place) ? place : DROP)];
}

const Struct_InfoItemSlot* ItemSlotTable::FindEquip(ItemState place, std::int64_t id) const {
    return FindSlot((*this)[place], IsEquip(id));
}

const Struct_InfoItemSlot* ItemSlotTable::FindStack(ItemState place, std::int64_t itemId) const {
    return FindSlot((*this)[place], IsStack(itemId));
}

ItemSlotTable::Slots* ItemSlotTable::Edit(ItemState place) {
    return IsPlace(place) ? &_places[static_cast<std::size_t>(place)] : nullptr;
}

void MyInventory::Load(const BagPB& pb) {
    _listSlot = {};
    _money = {};
    _kickBoType = pb.kickBoType;
    UpdateMaxSlot(pb.maxSlotHanhTrang, pb.maxSlotRuongDo);
    for (const EquipPB& equip : pb.Equips) {
        // Pieces in a state that is no place are skipped here, before `Store` would log them as
        // having left.
        if (IsPlace(ItemState{equip.State})) {
            Store(std::make_shared<EquipData>(equip));
        }
    }
    // `UpdateVatPham` sorts the bag only when a stack is among the counts, so the equipment needs
    // its own sort here.
    SortedListSlot(TUI_DO);
    UpdateVatPham(pb.Resources, pb.resourcesBoxs);
}

std::vector<std::shared_ptr<EquipData>> MyInventory::GetListItem(ItemState place) const {
    std::vector<std::shared_ptr<EquipData>> equipment;
    for (const Struct_InfoItemSlot& slot : _listSlot[place]) {
        if (slot.EquipData) {
            equipment.push_back(slot.EquipData);
        }
    }
    return equipment;
}

// Shares the stored piece instead of copying it: a later `UpdateItem` shows through the returned
// pointer.
std::shared_ptr<EquipData> MyInventory::GetEquipData(std::int64_t id) const {
    for (const ItemState place : Places) {
        if (const Struct_InfoItemSlot* slot = _listSlot.FindEquip(place, id)) {
            return slot->EquipData;
        }
    }
    return nullptr;
}

std::int64_t MyInventory::LaySoLuongVatPham(ItemState state, std::int64_t itemId) const {
    const Struct_InfoItemSlot* stack = _listSlot.FindStack(PlaceOf(state), itemId);
    return stack ? stack->Value : 0;
}

std::int64_t MyInventory::LaySoLuongVatPham(std::int64_t itemId) const {
    if (const Purse purse = PurseOf(itemId)) {
        return _money.*purse;
    }
    const std::int64_t inBag = LaySoLuongVatPham(TUI_DO, itemId);
    // The two counts are not added up: 3 in the bag and 10 in the chest give 3, while 0 and 10
    // give 10.
    return inBag > 0 ? inBag : LaySoLuongVatPham(KHO_DO, itemId);
}

PBIntLong MyInventory::LaySoLuongVatPhamHoiPhuc() const {
    PBIntLong best;
    for (const Struct_InfoItemSlot& slot : _listSlot[TUI_DO]) {
        // The best bean is the one with the highest item id, whatever its count. `best.Key` starts
        // at 0, so an id must be above 0 to be chosen.
        if (!slot.EquipData && UtilityCode::IsVatPhamHoiPhuc(slot.IdInfo()) && slot.IdInfo() > best.Key) {
            best = {.Key = slot.IdInfo(), .Value = slot.Value};
        }
    }
    return best;
}

// With a `need` of 0 this is the plain test for a full bag: 30 slots used of 30 give true, 29 give
// false.
bool MyInventory::IsFullSlotLeft(std::int32_t need) const {
    return need + std::ssize(_listSlot[TUI_DO]) >= _maxBag;
}

std::int32_t MyInventory::GetSoMonTrangBiKichHoat(std::int32_t typeSpecial, std::int32_t typeCharUse) const {
    const auto belongsToSet = [typeSpecial](const Struct_InfoItemSlot& slot) {
        // Relies on the worn places holding equipment alone, as `EquipData` is not checked. Stacks
        // are put only into the bag and the chest.
        return slot.EquipData->typeSpecial == typeSpecial;
    };
    const ItemState wearer = typeCharUse == DiscipleUse ? TRANG_BI_DE_TU : TRANG_BI;
    return static_cast<std::int32_t>(std::ranges::count_if(_listSlot[wearer], belongsToSet));
}

std::int32_t MyInventory::GetKichBoCuongHoaDT() const {
    const ItemSlotTable::Slots& worn = _listSlot[TRANG_BI_DE_TU];
    if (worn.size() < FullSet) {
        return 0;
    }
    // The weakest piece decides. With a lowest level of 13, `upper_bound` stops at 14, whose index
    // 2 is the tier; a level of 7 gives 0, and 16 or more gives 4.
    const std::int32_t lowest = std::ranges::min_element(worn, {}, &Struct_InfoItemSlot::Enchant)->Enchant;
    return static_cast<std::int32_t>(std::ranges::upper_bound(TierLevels, lowest) - TierLevels);
}

bool MyInventory::IsCurrency(std::int64_t itemId) {
    return PurseOf(itemId) != nullptr;
}

void MyInventory::UpdateVatPham(const Counts& bag, const Counts& chest) {
    Changes changes = SetBagCounts(bag);
    for (const auto& [itemId, count] : chest) {
        // Silver and diamonds listed for the chest are ignored, so they neither become stacks nor
        // overwrite the purses, which are set from the bag's counts.
        if (ItemType{itemId} != ItemType::BAC && ItemType{itemId} != ItemType::KIM_CUONG) {
            SetNumberVatphamBox(itemId, count);
            changes.stacks = true;
        }
    }
    if (changes.money) {
        CallSub_UpdateMoney();
    }
    if (changes.stacks) {
        // New stacks were appended at the end, so the bag is sorted before its slots are
        // published.
        SortedListSlot(TUI_DO);
        CallSub_UpdateItem();
        CallSub_BtnUseHp();
    }
}

void MyInventory::UpdateMaxSlot(std::int32_t bag, std::int32_t chest) {
    _maxBag = bag;
    _maxBox = chest;
}

// Makes a new shared object. If the id is already stored, its slot is replaced, and holders of the
// former pointer keep the former data.
void MyInventory::AddItem(const EquipData& item) {
    Store(std::make_shared<EquipData>(item));
    SortedListSlot(item.state);
    CallSub_UpdateItem();
}

void MyInventory::AddListItem(const std::vector<EquipPB>& items) {
    for (const EquipPB& item : items) {
        AddItem(EquipData(item));
    }
}

void MyInventory::UpdateItem(EquipData item) {
    // Trade and forge modes are turned into the bag first, since the lookup and `Store` both need
    // a real place. The piece must already be in that place; one that lies elsewhere is logged and
    // left unchanged.
    item.state = PlaceOf(item.state);
    const Struct_InfoItemSlot* slot = _listSlot.FindEquip(item.state, item.id);
    if (!slot) {
        Log::Error("Update failed, item not exist!");
        return;
    }
    // Writes into the existing object, then has `Store` rebuild the slot, because the slot carries
    // values of its own, such as `Enchant`, taken from the piece.
    slot->EquipData->Clone(item);
    Store(slot->EquipData);
    CallSub_UpdateItem();
}

void MyInventory::UpdateListItem(const std::vector<EquipData>& items) {
    for (const EquipData& item : items) {
        UpdateItem(item);
    }
}

void MyInventory::UpdateListItem(const OrderedMap<std::int64_t, std::int32_t>& states) {
    for (const auto& [id, state] : states) {
        const std::shared_ptr<EquipData> item = GetEquipData(id);
        if (!item) {
            Log::Error("ko co item trong tui do");
            continue;
        }
        // Must come before the new state is set, because `RemoveItem` erases from the place that
        // `item->state` names. The local pointer keeps the piece alive while no slot holds it.
        RemoveItem(id);
        item->state = ItemState{state};
        Store(item);
        SortedListSlot(item->state);
        CallSub_UpdateItem();
    }
    CallSub_UpdateItem();
}

void MyInventory::RemoveItem(std::int64_t id) {
    const std::shared_ptr<EquipData> item = GetEquipData(id);
    if (!item) {
        Log::Error("Remove failed, item not exist!");
        return;
    }
    // Depends on the rule that a stored piece's `state` equals the place it lies in. Changing
    // `state` without moving the piece would make this erase nothing.
    Erase(item->state, id);
    CallSub_UpdateItem();
}

// Unlike `RemoveItem`, ids that are not found pass silently, and the slots are published once for
// the whole list.
void MyInventory::RemoveListItem(const std::vector<std::int64_t>& ids) {
    for (const ItemState place : {TUI_DO, SUU_TAP_SU_PHU, SUU_TAP_DE_TU}) {
        for (const std::int64_t id : ids) {
            Erase(place, id);
        }
    }
    CallSub_UpdateItem();
}

void MyInventory::UpdateTrade(const std::vector<EquipPB>& added, const std::vector<std::int64_t>& removed,
                              const Counts& counts) {
    AddListItem(added);
    for (const std::int64_t id : removed) {
        RemoveItem(id);
    }
    const Changes changes = SetBagCounts(counts);
    if (changes.money) {
        CallSub_UpdateMoney();
    }
    // Beans may have changed hands, and the healing button offers what is left.
    if (changes.stacks) {
        CallSub_UpdateItem();
        CallSub_BtnUseHp();
    }
}

void MyInventory::CallSub_UpdateMoney() const {
    _hub.NotifyMoney(_money);
}

void MyInventory::CallSub_UpdateItem() const {
    _hub.NotifyMyInv(_listSlot);
}

void MyInventory::CallSub_BtnUseHp() const {
    _hub.NotifyBtnUseHp(LaySoLuongVatPhamHoiPhuc());
}

MyInventory::Changes MyInventory::SetBagCounts(const Counts& counts) {
    Changes changes;
    for (const auto& [itemId, count] : counts) {
        if (const Purse purse = PurseOf(itemId)) {
            // Counts are absolute: 100 followed by 40 leaves 40, not 140.
            _money.*purse = count;
            changes.money = true;
        } else {
            SetNumberVatpham(itemId, count);
            changes.stacks = true;
        }
    }
    return changes;
}

void MyInventory::SetCount(ItemState place, std::int32_t itemId, std::int64_t count) {
    if (count > 0) {
        AddResouce(place, itemId, count);
    } else {
        // `Edit` is dereferenced unchecked, here and in `AddResouce`, so `place` must be a real
        // place; the callers pass the bag or the chest.
        std::erase_if(*_listSlot.Edit(place), IsStack(itemId));
    }
}

void MyInventory::AddResouce(ItemState place, std::int32_t itemId, std::int64_t count) {
    PutSlot(*_listSlot.Edit(place), IsStack(itemId), UtilityCode::GetNew_Struct_InfoResouceSlot(itemId, count, place));
}

// Takes the pointer by value, so a caller may pass the one held in a slot, as `UpdateItem` does,
// although that slot is then overwritten.
void MyInventory::Store(std::shared_ptr<EquipData> item) {
    // A piece is in one place only, also when the server announces it anew in another.
    for (const ItemState place : Places) {
        if (place != item->state) {
            Erase(place, item->id);
        }
    }
    if (ItemSlotTable::Slots* slots = _listSlot.Edit(item->state)) {
        PutSlot(*slots, IsEquip(item->id), UtilityCode::GetNew_Struct_InfoItemSlot(item));
    } else {
        Log::Info("Equipment {} has left the inventory for state {}", item->id, static_cast<int>(item->state));
    }
}

void MyInventory::Erase(ItemState place, std::int64_t id) {
    if (ItemSlotTable::Slots* slots = _listSlot.Edit(place)) {
        std::erase_if(*slots, IsEquip(id));
    }
}

void MyInventory::SortedListSlot(ItemState place) {
    if (ItemSlotTable::Slots* slots = _listSlot.Edit(place)) {
        // A stable sort keeps slots of equal `Type` in their previous order, so repeated sorting
        // does not shuffle them.
        std::ranges::stable_sort(*slots, {}, &Struct_InfoItemSlot::Type);
    }
}

} // namespace solvarin
