#pragma once

#include "core/items/Struct_InfoItemSlot.hpp"
#include "protocol/OrderedMap.hpp"
#include "protocol/RecordsFwd.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace solvarin {

class WorldHub;

struct Struct_UpdateMoney {
    std::int64_t Silver = 0;
    std::int64_t Gold = 0;
    std::int64_t Diamond = 0;
    std::int64_t Ruby = 0;
    std::int64_t Operation = 0; ///< Activity points.
};

/// Everything that the player owns, by place and in the order of display.
/// A piece of equipment is known by its own id and a stack by its item id; the two may be the same number.
class ItemSlotTable {
public:
    using Slots = std::vector<Struct_InfoItemSlot>;

    /// Empty for a state that is no place.
    const Slots& operator[](ItemState place) const;

    const Struct_InfoItemSlot* FindEquip(ItemState place, std::int64_t id) const;
    const Struct_InfoItemSlot* FindStack(ItemState place, std::int64_t itemId) const;

private:
    friend class MyInventory;

    /// Null for a state that is no place.
    Slots* Edit(ItemState place);

    /// By `ItemState` value; those of `DROP` and `SU_DUNG` stay empty.
    std::array<Slots, static_cast<std::size_t>(ItemState::SUU_TAP_DE_TU) + 1> _places;
};

/// The mirror of the player's items and currencies. Only the server changes it; its news goes out on the hub.
class MyInventory {
public:
    /// Absolute counts by item id.
    using Counts = OrderedMap<std::int32_t, std::int64_t>;

    explicit MyInventory(WorldHub& hub) : _hub(hub) {}

    /// Replaces everything by the login record's bag.
    void Load(const BagPB& pb);

    const ItemSlotTable& Slots() const { return _listSlot; }

    /// The equipment in one place.
    std::vector<std::shared_ptr<EquipData>> GetListItem(ItemState place) const;

    /// The piece of equipment wherever it is, or null.
    std::shared_ptr<EquipData> GetEquipData(std::int64_t id) const;

    /// The count of a stack in one place. The trade and forge modes stand for the bag.
    std::int64_t LaySoLuongVatPham(ItemState state, std::int64_t itemId) const;

    /// The amount of a currency; for another item its count in the bag or, failing that, in the chest.
    std::int64_t LaySoLuongVatPham(std::int64_t itemId) const;

    /// The best recovery bean in the bag and its count; both 0 when there is none.
    PBIntLong LaySoLuongVatPhamHoiPhuc() const;

    bool IsFullSlotBag() const { return IsFullSlotLeft(0); }
    bool IsFullSlotLeft(std::int32_t need) const;

    /// How many pieces of a set are worn: by the disciple for `typeCharUse` 2, else by the character.
    std::int32_t GetSoMonTrangBiKichHoat(std::int32_t typeSpecial, std::int32_t typeCharUse) const;

    /// The tier, 0 to 4, that the enhancement levels of the disciple's full set give.
    std::int32_t GetKichBoCuongHoaDT() const;

    std::int64_t MoneySilver() const { return _money.Silver; }
    std::int64_t MoneyGold() const { return _money.Gold; }
    std::int64_t MoneyDiamond() const { return _money.Diamond; }
    std::int64_t KimCuongDo() const { return _money.Ruby; }
    std::int64_t DiemNangDong() const { return _money.Operation; }
    std::int32_t ItemSlotMaxBag() const { return _maxBag; }
    std::int32_t ItemSlotMaxBox() const { return _maxBox; }
    /// The tier of the character's equipment set.
    std::int32_t kickBoType() const { return _kickBoType; }

    static bool IsCurrency(std::int64_t itemId);

    // What the server says.
    void UpdateVatPham(const Counts& bag, const Counts& chest = {});
    void UpdateMaxSlot(std::int32_t bag, std::int32_t chest);
    void UpdateKickHoatBo(std::int32_t tier) { _kickBoType = tier; }
    void AddItem(const EquipData& item);
    void AddListItem(const std::vector<EquipPB>& items);
    /// Overwrites a piece where it is, so that all who share it see the change.
    void UpdateItem(EquipData item);
    void UpdateListItem(const std::vector<EquipData>& items);
    /// Moves each piece to its new `ItemState`.
    void UpdateListItem(const OrderedMap<std::int64_t, std::int32_t>& states);
    void RemoveItem(std::int64_t id);
    /// Removes from the bag and the collections only.
    void RemoveListItem(const std::vector<std::int64_t>& ids);
    void UpdateTrade(const std::vector<EquipPB>& added, const std::vector<std::int64_t>& removed, const Counts& counts);

    // Publish the present state.
    void CallSub_UpdateMoney() const;
    void CallSub_UpdateItem() const;
    void CallSub_BtnUseHp() const;

private:
    struct Changes {
        bool money = false;
        bool stacks = false;
    };

    Changes SetBagCounts(const Counts& counts);

    // A stack in the bag, or in the chest. One of 0 or less is removed.
    void SetNumberVatpham(std::int32_t itemId, std::int64_t count) { SetCount(ItemState::TUI_DO, itemId, count); }

    void SetNumberVatphamBox(std::int32_t itemId, std::int64_t count) { SetCount(ItemState::KHO_DO, itemId, count); }

    void SetCount(ItemState place, std::int32_t itemId, std::int64_t count);
    void AddResouce(ItemState place, std::int32_t itemId, std::int64_t count);

    void Store(std::shared_ptr<EquipData> item);
    void Erase(ItemState place, std::int64_t id);
    void SortedListSlot(ItemState place);

    WorldHub& _hub;
    ItemSlotTable _listSlot;
    Struct_UpdateMoney _money;
    std::int32_t _maxBag = 0;
    std::int32_t _maxBox = 0;
    std::int32_t _kickBoType = 0;
};

} // namespace solvarin
