/*
 * Rolls the loot of a kill, lays it on the ground and looks after it until it is picked up or too
 * old. Drops live in the stage of their room: DropLoot adds to them, PickUp and AgeDrops remove
 * them, and a joining player is sent those that lie there. The killer alone may pick a drop up for
 * the first 30 seconds, then anyone may, and at 90 seconds it is gone. An owner of 0 means that it
 * is free for all.
 */
#include "core/items/ItemType.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Stage.hpp"

#include <algorithm>

namespace solvarin::sandbox {
namespace {

using enum ItemType;

constexpr int64_t OwnedMs = 30'000;
constexpr int64_t LifetimeMs = 90'000;
constexpr int32_t Spacing = 70;
constexpr int32_t LevelsPerQuality = 10;
constexpr int32_t BestQuality = 6;

/// One of the items from `first` to `last`.
struct Loot {
    int percent; ///< for a common monster; a tougher one multiplies it
    ItemType first;
    // A row that names one item has it as both ends of the range.
    ItemType last = first;
    int32_t count = 1;
};

constexpr Loot LootTable[] = {
    {10, DAU_THAN_1, DAU_THAN_1, 2},
    {8, DA_CUONG_HOA},
    {4, BANH_MY, SALLAD},
    {3, SOLVARIN_1_SAO, SOLVARIN_7_SAO},
    {3, VE_TINH_SINH_LUC, VE_TINH_NANG_LUONG},
    {3, SACH_MO_TUYET_KI_KHIEN_NANG_LUONG, SACH_MO_TUYET_KI_DE_TRUNG},
};
constexpr int SilverPercent = 60;
constexpr int EquipmentPercent = 4;

std::vector<GeneralItemPB> RollLoot(Game& game, const Breed& breed) {
    const auto luck = static_cast<int>(Toughness(breed.type));
    std::vector<GeneralItemPB> items;
    if (game.Chance(SilverPercent * luck)) {
        // A monster of level 10 with luck 1 gives 200 to 400 silver, with luck 2 twice that.
        items.push_back({Currency::Silver, game.Random(20, 40) * breed.level * luck});
    }
    if (game.Chance(EquipmentPercent * luck)) {
        const int64_t slot = game.Random(1, 8) * ItemId(E_VU_KHI);
        // Level 25 gives quality 2, or 3 for a tougher monster; from level 60 on it stays at 6.
        const int32_t quality = std::min(breed.level / LevelsPerQuality + (luck > 1), BestQuality);
        items.push_back({static_cast<int32_t>(slot) + quality + 1, 1});
    }
    for (const Loot& loot : LootTable) {
        // Each row is rolled by itself, so a kill can drop several of them or none.
        if (game.Chance(loot.percent * luck)) {
            items.push_back({static_cast<int32_t>(game.Random(ItemId(loot.first), ItemId(loot.last))), loot.count});
        }
    }
    return items;
}

void DropLoot(Session& session, const Kill& kill) {
    if (!session.game.State<Liveliness>().monstersDrop) {
        return;
    }
    const std::vector<GeneralItemPB> items = RollLoot(session.game, kill.breed);
    // Centres the row of drops on the kill: three items lie at -70, 0 and +70, four at -140 to
    // +70.
    Spot spot{kill.spot.x - static_cast<int32_t>(items.size() / 2) * Spacing, kill.spot.y};
    for (const GeneralItemPB& item : items) {
        SpawnDrop(session.game, kill.room, item.infoId, static_cast<int32_t>(item.Number), spot, session.Id());
        spot.x += Spacing;
    }
}

void PickUp(Session& session, const PBLong& id) {
    if (!session.room) {
        return;
    }
    Game& game = session.game;
    std::vector<Drop>& drops = StageOf(game, *session.room).drops;
    const auto drop = std::ranges::find_if(drops, [&](const Drop& each) { return each.item.Id == id.Value; });
    if (drop == drops.end()) {
        return;
    }
    // A copy, because the erase below invalidates the iterator and the item is still needed after
    // it.
    const BattleDropItemPB item = drop->item;
    if (item.playerId != 0 && item.playerId != session.Id()) {
        return session.Notice("Vật phẩm thuộc về người khác");
    }
    // Checked before the erase, so a drop that does not fit stays on the ground.
    if (!Bag::HasRoomFor(session.Me(), item.infoId)) {
        return session.Notice("Hành trang đã đầy");
    }
    drops.erase(drop);
    game.SendToRoom(*session.room, CMDClient::REMOVE_ITEM, {item.Id});
    Bag::Give(game, session.Me(), {{item.infoId, item.Number}}, Enum_AddNewItems::COLLECT_ITEM);
    RunHooks(game.rules.onPickUp, session, item);
}

void AgeDrops(Game& game) {
    // Age is reckoned from droppedAt, so a room that stood empty catches up on the first tick with
    // someone in it.
    for (const Room& room : OccupiedRooms(game)) {
        std::vector<Drop>& drops = StageOf(game, room).drops;
        const auto isGone = [&](const Drop& drop) { return game.Now() - drop.droppedAt >= LifetimeMs; };
        for (Drop& drop : drops) {
            if (isGone(drop)) {
                game.SendToRoom(room, CMDClient::REMOVE_ITEM, {drop.item.Id});
            } else if (game.Now() - drop.droppedAt >= OwnedMs && std::exchange(drop.item.playerId, 0) != 0) {
                // Sent once for a drop at most: the exchange in the condition sets the owner to 0,
                // and later ticks find it so.
                game.SendToRoom(room, CMDClient::ITEM_ALL_PICK, {drop.item.Id});
            }
        }
        // Erased only after the loop, which would otherwise lose its place in the vector.
        std::erase_if(drops, isGone);
    }
}

} // namespace

void AddDropRules(Rules& rules) {
    rules.On(Request::PlayerGetItem, PickUp);
    rules.onJoin.push_back([](Session& session, InfoMapToPlayerJoinPB& map) {
        for (const Drop& drop : StageOf(session.game, *session.room).drops) {
            map.listDrops.push_back(drop.item);
        }
    });
    rules.onKill.push_back(DropLoot);
    rules.onTick.push_back(AgeDrops);
}

} // namespace solvarin::sandbox
