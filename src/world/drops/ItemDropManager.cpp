/*
 * Keeps the items lying on the map, keyed by id, and takes them from their arrival to their return
 * to the pool. AddItem borrows a scene object and fills it; RemoveItem parks it at once or, if the
 * local player had asked for it, lets it fly first and parks it a second later. Both ways end in
 * OtherPlayerPick, which takes the id out of the map before the object is parked. The hub's fixed
 * update shows or hides drops by their distance from the camera.
 */
#include "world/drops/ItemDropManager.hpp"

#include "core/PoolingObject.hpp"
#include "protocol/records/MapRecords.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

constexpr float ShowDistance = 15;

/// For the flight and the sparkle.
constexpr float CollectSeconds = 1;

void Park(ItemDropOnGround& drop) {
    drop.Dispose();
    PoolingObject::Instance()->ReturnObject(drop);
}

} // namespace

ItemDropManager& GameManager::Drops() {
    return Part<ItemDropManager>();
}

ItemDropManager::ItemDropManager(GameManager& game) : WorldPart(game) {
    // A part of the world listens as long as the world lives, and the hub ends with it.
    game.Hub().AddSub_FixUpdate({this, &ItemDropManager::CheckEnemyShowNear});
}

// A drop already held under this id is parked first, since overwriting its entry would lose it to
// the pool. The rising indexLayer sorts later drops above earlier ones.
void ItemDropManager::AddItem(const BattleDropItemPB& data) {
    OtherPlayerPick(data.Id);
    auto& drop = PoolingObject::Instance()->Get<ItemDropOnGround>("ItemDropOnGround");
    _itemDropOnGrounds[data.Id] = drop;
    drop.GetNode().SetName(fmt::format("Item: {0} IdInfo: {1}", data.Id, data.infoId));
    drop.Init(data, _game.HolderItemDrop(), indexLayer++);
}

ItemDropOnGround* ItemDropManager::Find(std::int64_t idItem) const {
    const auto found = _itemDropOnGrounds.find(idItem);
    return found != _itemDropOnGrounds.end() ? found->second.Get() : nullptr;
}

void ItemDropManager::PickUpItem(std::int64_t idItem) {
    _itemWaitToPick.insert(idItem);
}

void ItemDropManager::FreePick(std::int64_t idItem) {
    if (ItemDropOnGround* drop = Find(idItem)) {
        drop->FreePick();
    }
}

void ItemDropManager::RemoveItem(std::int64_t idItem, const Node* myPlayer) {
    // The request is used up even when myPlayer is null; the drop then goes at once, without a
    // flight.
    if (_itemWaitToPick.erase(idItem) > 0 && myPlayer) {
        MyPlayerPick(idItem, *myPlayer);
    } else {
        OtherPlayerPick(idItem);
    }
}

void ItemDropManager::MyPlayerPick(std::int64_t idItem, const Node& myPlayer) {
    if (ItemDropOnGround* drop = Find(idItem)) {
        drop->ItemCollection(myPlayer);
        // The drop owns the wait, which therefore cannot reach a later drop with the same id.
        CallAfter(CollectSeconds, {drop, [this, idItem] { OtherPlayerPick(idItem); }});
    }
}

void ItemDropManager::OtherPlayerPick(std::int64_t idItem) {
    if (ItemDropOnGround* drop = Find(idItem)) {
        _itemDropOnGrounds.erase(idItem);
        Park(*drop);
    }
}

void ItemDropManager::CleanItems() {
    _itemWaitToPick.clear();
    // The map is emptied before the first drop is parked, so the loop runs over a list that
    // nothing else can change.
    for (const auto& [id, drop] : std::exchange(_itemDropOnGrounds, {})) {
        Park(*drop);
    }
}

Enum_ItemEquipQuality ItemDropManager::CheckQuanlityItemDrop(std::int64_t idItem) const {
    const ItemDropOnGround* drop = Find(idItem);
    return drop ? drop->GetQuanlity() : Enum_ItemEquipQuality::White;
}

void ItemDropManager::CheckEnemyShowNear() {
    for (const auto& [id, drop] : _itemDropOnGrounds) {
        Node& node = drop->GetNode();
        node.SetActive(_game.CheckDistanceWithCamera(node.Position()) <= ShowDistance);
    }
}

} // namespace solvarin
