#pragma once

#include "world/WorldPart.hpp"
#include "world/drops/ItemDropOnGround.hpp"

#include <map>
#include <set>

namespace solvarin {

/// The items that lie on the map; reached as `Game().Drops()`. An id that is not among them is ignored.
class ItemDropManager : public WorldPart {
public:
    explicit ItemDropManager(GameManager& game);

    /// In place of a drop with the same id.
    void AddItem(const BattleDropItemPB& data);

    /// Null when there is none.
    ItemDropOnGround* Find(std::int64_t idItem) const;
    int Count() const { return static_cast<int>(_itemDropOnGrounds.size()); }

    /// Notes that the local player has asked for the drop.
    void PickUpItem(std::int64_t idItem);

    /// Anyone may take it from now on.
    void FreePick(std::int64_t idItem);

    /// A drop that was asked for first flies to `myPlayer`, if that is given.
    void RemoveItem(std::int64_t idItem, const Node* myPlayer);

    void CleanItems();

    Enum_ItemEquipQuality CheckQuanlityItemDrop(std::int64_t idItem) const;

private:
    void MyPlayerPick(std::int64_t idItem, const Node& myPlayer);
    void OtherPlayerPick(std::int64_t idItem);
    void CheckEnemyShowNear();

    std::map<std::int64_t, Ref<ItemDropOnGround>> _itemDropOnGrounds;
    std::set<std::int64_t> _itemWaitToPick;
    std::int32_t indexLayer = 0;
};

} // namespace solvarin
