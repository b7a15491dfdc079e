/*
 * Turns server messages about items into changes of the one MyInventory, then tells the hub, the
 * popups and the toasts. The inventory is changed before anything is shown, because the listeners
 * may read their counts from it. Forge results that carry only an equipment id and a new value go
 * through ChangeEquip, which rebuilds the full record. Item details come from the held record
 * where there is one, so they show its present state.
 */
#include "world/state/InventoryState.hpp"

#include "characters/disciples/UeThoManager.hpp"
#include "core/items/ItemSources.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/base/Log.hpp"
#include "protocol/records/ForgeRecords.hpp"
#include "protocol/records/RewardRecords.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "protocol/records/TradeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/ChatSystem.hpp"
#include "world/state/ProgressState.hpp"
#include "world/state/TradeState.hpp"

namespace solvarin {
namespace {

void ToastUpgrade(bool success) {
    CanvasNotice::Instance()->ShowTextNotice(success ? "Nâng cấp thành công!" : "Nâng cấp thất bại!");
}

// The name comes from the item type table when it has the id; otherwise the placeholder lookup
// supplies one, so a caller gets a name either way.
const std::string& NameOfType(std::int32_t itemType) {
    const ItemInfo* info = UtilityCode::getItemTypeInfoJson(itemType);
    return info ? info->name : UtilityCode::GetItemInfoOrPlaceholder(itemType).name;
}

// A bag record may carry fewer galleries than are asked for; a missing one reads as an empty
// GalleryPB instead of an access past the end.
GalleryPB GalleryAt(const BagPB& bag, std::size_t index) {
    return index < bag.galleryInfoes.size() ? bag.galleryInfoes[index] : GalleryPB{};
}

} // namespace

InventoryState& GameManager::Inventory() {
    return Part<InventoryState>();
}

// The inventory gets the hub at construction because it publishes some of its news itself, such as
// money and the HP button.
InventoryState::InventoryState(GameManager& game) : WorldPart(game), _myInventory(game.Hub()) {}

void InventoryState::InitMyInventory(const BagPB& pb) {
    _myInventory.Load(pb);
    ProgressState& progress = _game.Progress();
    progress.CallSub_ListSuuTam(pb.listCollections);
    progress.UpdateInfoBSTSuphu(GalleryAt(pb, 0));
    progress.UpdateInfoBSTDT(GalleryAt(pb, 1));
    // Comes after Load because it reads the bag and chest sizes back from the inventory.
    CallSub_GetNumberSlogBag();
}

// Equipment, resources and disciples are all stored before the source is looked at, so the source
// decides only how the gain is announced: a line of text for a pick-up, a popup for the sources
// that open one, and nothing more for the rest.
void InventoryState::HandleNewItem(const AddNewItemPB& pb) {
    UiManager& ui = _game.uiManager();
    _myInventory.AddListItem(pb.listEquips);
    _myInventory.UpdateVatPham(pb.mapResources);
    std::ranges::copy(pb.listDetus, std::back_inserter(_game.UeThos().listMyDeTu));
    ui.Disciples().AddDetu(pb.listDetus);
    ui.Hub().CallUpdateUiSoLuongVp();

    const Enum_AddNewItems source{pb.Type};
    if (source == Enum_AddNewItems::COLLECT_ITEM) {
        AnnouncePickUp(pb);
    } else if (OpensRewardPopup(source)) {
        ui.Popups().ShowPopupReward(source, pb.resourceGifts, pb.listEquips, pb.listDetus);
    }
}

void InventoryState::AnnouncePickUp(const AddNewItemPB& pb) {
    std::string items;
    for (const auto& [itemId, count] : pb.resourceGifts) {
        // BAC is left out of the text, so a pick-up of BAC alone leaves the string empty and shows
        // neither a toast nor a chat line.
        if (ItemType{itemId} != ItemType::BAC) {
            items += fmt::format("{} {}", count, NameOfType(itemId));
        }
    }
    for (const EquipPB& equip : pb.listEquips) {
        items += UtilityCode::GetItemInfoOrPlaceholder(equip.infoId).name;
    }
    if (!items.empty()) {
        const std::string line = "Bạn đã nhặt được " + items;
        CanvasNotice::Instance()->ShowTextNotice(line);
        _game.ChatSys().AddNewChatSys(line);
    }
}

void InventoryState::UpdateVatPham(const UpdateResourcePB& pb) {
    _myInventory.UpdateVatPham(pb.Resources, pb.resourcesBoxs);
    _game.uiManager().Hub().CallUpdateUiSoLuongVp();
}

void InventoryState::UpdateItemEquip(const EquipPB& pb) {
    _myInventory.UpdateItem(EquipData(pb));
}

void InventoryState::UpdateItem(const MapLongIntPB& pb) {
    _myInventory.UpdateListItem(pb.Maps);
}

void InventoryState::RemoveItemFromInv(const PBListLong& pb) {
    _myInventory.RemoveListItem(pb.Lists);
}

void InventoryState::CallSub_HandleListItemBuy(const BuyItemShopReponsePB& pb) {
    // The coin entry is a total that replaces the old count, while the bought item arrives as an
    // amount to add. With 20 held and 5 bought, the map gets 25 for the item, next to the coin's
    // new total.
    MyInventory::Counts counts{{pb.typeCoin, pb.valueCoin}};
    // What is paid with arrives as its new total, which already holds anything bought of the same kind.
    if (pb.Item && pb.Item->infoId != pb.typeCoin) {
        const std::int32_t itemId = pb.Item->infoId;
        // Currencies are counted by id alone, other items only by what lies in TUI_DO, so the sum
        // starts from the count that matches the kind of item.
        const std::int64_t held = MyInventory::IsCurrency(itemId)
                                      ? _myInventory.LaySoLuongVatPham(itemId)
                                      : _myInventory.LaySoLuongVatPham(ItemState::TUI_DO, itemId);
        // A saturating sum stops at the limit of the type where a plain one would overflow.
        counts[itemId] = SaturatingAdd(held, pb.Item->Number);
    }
    _myInventory.UpdateVatPham(counts);
}

void InventoryState::CallSub_UpdateNumberSlotBag(std::int32_t bag, std::int32_t chest) {
    _myInventory.UpdateMaxSlot(bag, chest);
    CallSub_GetNumberSlogBag();
}

void InventoryState::HandlePlayerTradeDone(const TradeDataCompletedPB& pb) {
    _myInventory.UpdateTrade(pb.listEquipAdds, pb.listEquipRemoves, pb.mapVatPhamUpdates);
    // The trade moves to Done only after the goods have changed hands in the inventory, so
    // whatever reacts to that step finds the new contents.
    _game.Trade().UpdateActionTrade(TradeStep::Done);
}

void InventoryState::UpdateKickBo(std::int32_t tier) {
    _myInventory.UpdateKickHoatBo(tier);
    _game.uiManager().Popups().UpdateKickBoTrangBi();
}

// Edits a copy and hands it to UpdateItem, the same way in as a full record from the server,
// instead of altering the shared record behind the inventory's back. An id that is not held is
// logged and changes nothing.
template <class Change>
void InventoryState::ChangeEquip(std::int64_t id, Change change) {
    const std::shared_ptr<EquipData> held = _myInventory.GetEquipData(id);
    if (!held) {
        Log::Warning("The forge's result is for equipment {}, which is not held", id);
        return;
    }
    EquipData changed = *held;
    change(changed);
    _myInventory.UpdateItem(std::move(changed));
}

void InventoryState::CallSub_HandleUpgrade(const UpgradeEquipResponsePB& pb) {
    ToastUpgrade(pb.Success);
    // The record is optional: without one the equipment stays as it is, but the toast and the
    // hub's result still go out.
    if (pb.Equip) {
        UpdateItemEquip(*pb.Equip);
    }
    _game.Hub().NotifyUpgradeResult(pb.Success);
}

void InventoryState::CallSub_HandleUpgrade(const EquipUpstarResponsePB& pb) {
    ToastUpgrade(pb.Success);
    // The star is the resulting value, not a step, and is written after a failure as well as a
    // success.
    ChangeEquip(pb.equipId, [&pb](EquipData& equip) { equip.star = pb.Star; });
    _game.Hub().NotifyUpgradeResult(pb.Success);
}

void InventoryState::CallSub_AttachDaQuyToEquip(const KhamDaQuyToEquipResponsePB& pb) {
    CanvasNotice::Instance()->ShowTextNotice("Khảm thành công");
    // The message's list replaces the old one whole, so it must name every gem that is now set,
    // not just the added one.
    ChangeEquip(pb.equipId, [&pb](EquipData& equip) { equip.ListNgocKham = pb.listNgocKhams; });
}

void InventoryState::CallSub_RemoveNgocFromEquip(const PBLong& pb) {
    CanvasNotice::Instance()->ShowTextNotice("Gỡ Thành công");
    ChangeEquip(pb.Value, [](EquipData& equip) { equip.ListNgocKham.clear(); });
}

void InventoryState::CallSub_TimeItems(const MyInventory::Counts& remaining) const {
    _game.Hub().NotifyTimeItems(remaining);
}

void InventoryState::CallSub_GetNumberSlogBag() const {
    _game.Hub().NotifyNumberSlotBag(_myInventory.ItemSlotMaxBag(), _myInventory.ItemSlotMaxBox());
}

// Held equipment takes precedence over the slot's own data, which may be older. The slot's data
// serves for equipment that the player does not hold.
void InventoryState::CallSubShowInfoItem(const Struct_InfoItemSlot& slot, ItemState state, std::int64_t number) const {
    if (!slot.EquipData) {
        ShowInfoStack(slot.Id(), state, number);
        return;
    }
    const std::shared_ptr<EquipData> held = _myInventory.GetEquipData(slot.Id());
    ShowInfoEquip(held ? *held : *slot.EquipData, state);
}

void InventoryState::CallSubShowInfoItem(std::int64_t id, ItemState state, std::int64_t number) const {
    if (const std::shared_ptr<EquipData> held = _myInventory.GetEquipData(id)) {
        ShowInfoEquip(*held, state);
    } else {
        ShowInfoStack(id, state, number);
    }
}

// The record is taken by value so that its state can be set for this view alone; None keeps the
// state it came with. The hub gets a pointer to this local copy, which ends with the call, so a
// listener must not keep it.
void InventoryState::ShowInfoEquip(EquipData copy, ItemState state) const {
    if (state != ItemState::None) {
        copy.state = state;
    }
    _game.Hub().NotifyShowInfoItem(&copy, copy.state, 0, 0);
}

void InventoryState::ShowInfoStack(std::int64_t itemId, ItemState state, std::int64_t number) const {
    // Only -1 asks for a count. A 0 is shown as 0, and a 3 as 3 even if ten are held.
    const std::int64_t count = number == -1 ? _myInventory.LaySoLuongVatPham(state, itemId) : number;
    _game.Hub().NotifyShowInfoItem(nullptr, state, itemId, count);
}

} // namespace solvarin
