#pragma once

#include "world/WorldPart.hpp"
#include "world/model/MyInventory.hpp"

#include <cstdint>

namespace solvarin {

/// Applies the server's messages about owned things and presents what is new; reached as `Game().Inventory()`.
class InventoryState : public WorldPart {
public:
    explicit InventoryState(GameManager& game);

    /// Takes the login record's bag, with its sizes and collections.
    void InitMyInventory(const BagPB& pb);

    /// Empty until then.
    const MyInventory& GetMyInventory() const { return _myInventory; }

    std::int64_t LaySoLuongVatPham(std::int64_t itemId) const { return _myInventory.LaySoLuongVatPham(itemId); }
    /// Whether the bag has no free place left.
    bool InvIsFull() const { return _myInventory.IsFullSlotBag(); }
    /// The tier, 0 to 4, of the disciple's enhanced set.
    std::int32_t GetSoMonCuongHoaDt() const { return _myInventory.GetKichBoCuongHoaDT(); }

    // What the server says.
    void HandleNewItem(const AddNewItemPB& pb);
    void UpdateVatPham(const UpdateResourcePB& pb);
    void UpdateItemEquip(const EquipPB& pb);
    void UpdateItem(const MapLongIntPB& pb);
    void RemoveItemFromInv(const PBListLong& pb);
    void CallSub_HandleListItemBuy(const BuyItemShopReponsePB& pb);
    void CallSub_UpdateNumberSlotBag(std::int32_t bag, std::int32_t chest);
    void HandlePlayerTradeDone(const TradeDataCompletedPB& pb);
    void UpdateKickBo(std::int32_t tier);

    // The forge's results, each with its toast.
    void CallSub_HandleUpgrade(const UpgradeEquipResponsePB& pb);
    void CallSub_HandleUpgrade(const EquipUpstarResponsePB& pb);
    void CallSub_AttachDaQuyToEquip(const KhamDaQuyToEquipResponsePB& pb);
    void CallSub_RemoveNgocFromEquip(const PBLong& pb);

    /// Publishes the timed items; without an argument, those of the login record.
    void CallSub_TimeItems(const MyInventory::Counts& remaining) const;
    void CallSub_TimeItems() const { CallSub_TimeItems(timeItemUsedsTemp); }

    // Publish the present state.
    void CallSub_MyInv() const { _myInventory.CallSub_UpdateItem(); }
    void CallSub_UpdateMoney() const { _myInventory.CallSub_UpdateMoney(); }
    void CallSub_BtnUseHp() const { _myInventory.CallSub_BtnUseHp(); }
    void CallSub_GetNumberSlogBag() const;

    /// A tap on an item widget: opens the item's details in the mode `state`. A count of -1 means the count held.
    /// A slot says whether it is equipment or a stack; a bare id is taken for equipment if any has that id.
    void CallSubShowInfoItem(const Struct_InfoItemSlot& slot, ItemState state, std::int64_t number = -1) const;
    void CallSubShowInfoItem(std::int64_t id, ItemState state, std::int64_t number = -1) const;

    MyInventory::Counts timeItemUsedsTemp;

private:
    void AnnouncePickUp(const AddNewItemPB& pb);
    void ShowInfoEquip(EquipData copy, ItemState state) const;
    void ShowInfoStack(std::int64_t itemId, ItemState state, std::int64_t number) const;

    template <class Change>
    void ChangeEquip(std::int64_t id, Change change);

    MyInventory _myInventory;
};

} // namespace solvarin
