/*
 * Keeps the monsters and drops of each room in the game's state and tells the room when they
 * appear or are removed. StageOf is the way in: the first request for a room creates its stage,
 * and an open-world field is then filled by Populate, which picks kinds with FieldBreed and places
 * them with SpawnMonster. RemoveMonsters leaves the dead in the deque, because SpawnMonster
 * derives a new id from the deque's size.
 */
#include "sandbox/world/Stage.hpp"

#include "core/catalogues/GameTables.hpp"
#include "core/items/ItemInfo.hpp"
#include "sandbox/world/Maps.hpp"

#include <algorithm>

namespace solvarin::sandbox {
namespace {

/// A walking monster's pivot is this far above the floor.
constexpr int32_t MonsterLift = 20;
/// The client lets a drop fall from 3 units above its point; from lower down it does not land on a platform overhead.
constexpr int32_t DropSink = 100;

constexpr int32_t Scarecrow = 1;
constexpr int32_t CommonKinds = 8;
constexpr int32_t StoneDemon = 9;
constexpr int32_t BlackDragon = 10;
constexpr int32_t MapsPerRegion = 100;
constexpr int64_t LairRadius = 900;

struct Stages {
    static constexpr std::string_view Name = "stages";

    std::map<Room, Stage> byRoom;
};

/// The first and the second kind of a field. Past the catalogue's levels, the kinds come round again, stronger.
Breed FieldBreed(Game& game, const MapInfo& map, int32_t which) {
    const auto& rows = game.catalogues.Rows<EnemyInfo>("enemy_info");
    const auto next = std::ranges::find_if(rows, [&](const EnemyInfo& row) { return row.level > map.LevelRequire; });
    // With rows sorted by level and numbered in sequence, this takes the kinds on either side of
    // the map's level: if row 5 is the first above it, `which` 0 gives kind 4 and `which` 1 gives
    // kind 5.
    if (next != rows.end() && next->id <= CommonKinds) {
        return {.kind = next->id - 1 + which};
    }
    // The remainder runs from 0 to 6, so the kind is 2 to 8 and never the scarecrow. Map 12 gives
    // 12 % 7 = 5, kind 7, and then 13 % 7 = 6, kind 8, two levels higher.
    return {.kind = Scarecrow + 1 + (map.IdMap + which) % (CommonKinds - 1), .level = map.LevelRequire + which * 2};
}

/// The weaker kind comes first, an elite is on the last spot, and a boss at the far end of two fields in three.
void Populate(Game& game, const Room& room) {
    const MapInfo* map = FindMap(game, room.mapId);
    if (!map || map->IsCity || !IsOpenWorld(room)) {
        return;
    }
    const Terrain& terrain = TerrainOf(game, room.mapId);
    const std::size_t count = terrain.monsterSpots.size();
    const Spot lair = terrain.OnGround(terrain.Width() * 4 / 5);
    // Map 105 gives 5 % 3 = 2 and a stone demon, map 103 gives 0 and a black dragon, and map 104
    // gives 1 and no boss.
    const int32_t place = room.mapId % MapsPerRegion % 3;
    for (std::size_t i = 0; i < count; ++i) {
        const bool isElite = i + 1 == count;
        // Where a boss will stand, the spots around it stay empty, except the last one, which
        // keeps its monster.
        if (place != 1 && !isElite && Distance(terrain.monsterSpots[i], lair) < LairRadius) {
            continue;
        }
        // Of 9 spots, the first 4 get the first kind and the other 5 the second.
        Breed breed = FieldBreed(game, *map, i < count / 3 + 1 ? 0 : 1);
        // This test comes before the elite's, so a scarecrow on the last spot stays idle. Its new
        // breed has level 0, which means the row's own.
        if (breed.kind == Scarecrow) {
            breed = {.kind = Scarecrow, .type = TypeEnemy::IdleEnemy, .patrols = false};
        } else if (isElite) {
            breed.type = TypeEnemy::EliteEnemy;
        }
        SpawnMonster(game, room, breed, terrain.monsterSpots[i]);
    }
    if (place == 2) {
        SpawnMonster(game, room, {StoneDemon, map->LevelRequire + 2, TypeEnemy::BossEnemy}, lair);
    } else if (place == 0) {
        SpawnMonster(game, room, {BlackDragon, map->LevelRequire + 4, TypeEnemy::WorldEnemy}, lair);
    }
}

} // namespace

int64_t Toughness(TypeEnemy type) {
    switch (type) {
        case TypeEnemy::EliteEnemy:
            return 3;
        case TypeEnemy::LeaderEnemy:
            return 6;
        case TypeEnemy::BossEnemy:
            return 15;
        case TypeEnemy::WorldEnemy:
            return 30;
        default:
            return 1;
    }
}

EnemyDataPB Monster::Record(int64_t now) const {
    return {.idInMap = id,
            .enemyId = info.Id,
            .Cx = home.x,
            .Cy = home.y + MonsterLift,
            .currentHP = stats.at(Stat::Hp),
            .mapHieuUngs = condition.EffectsLeft(now),
            .typeClass = info.Type,
            .maxHp = stats.at(Stat::MaxHp),
            .typeMove = breed.patrols};
}

// Finds the dead as well as the living. The pointer stays good while monsters are added, because
// push_back on a deque does not move its elements.
Monster* Stage::FindMonster(int64_t id) {
    const auto found = std::ranges::find(monsters, id, &Monster::id);
    return found == monsters.end() ? nullptr : &*found;
}

Stage& StageOf(Game& game, const Room& room) {
    // The entry exists before Populate runs, so the StageOf call inside SpawnMonster finds it and
    // does not populate again; otherwise the two would call each other without end.
    const auto [entry, isNew] = game.State<Stages>().byRoom.try_emplace(room);
    if (isNew) {
        Populate(game, room);
    }
    return entry->second;
}

std::vector<Room> OccupiedRooms(const Game& game) {
    std::vector<Room> rooms;
    for (const Session* player : game.Players()) {
        if (player->room && std::ranges::count(rooms, *player->room) == 0) {
            rooms.push_back(*player->room);
        }
    }
    return rooms;
}

int32_t SpawnMonster(Game& game, const Room& room, const Breed& breed, Spot spot) {
    const EnemyInfo* row = game.catalogues.Find("enemy_info", &EnemyInfo::id, breed.kind);
    if (!row) {
        throw std::invalid_argument(fmt::format("no monster of kind {}", breed.kind));
    }
    Stage& stage = StageOf(game, room);
    // Ids start at 1 and stay unique only as long as nothing is erased from the deque.
    Monster monster{.id = static_cast<int32_t>(stage.monsters.size()) + 1, .breed = breed, .home = spot};
    const int32_t level = monster.breed.level = breed.level ? breed.level : row->level;
    const int32_t type = static_cast<int32_t>(breed.type);
    // An elite of level 10 gets (45 + 250) * 3 = 885 health and (5 + 40) * 2 = 90 damage:
    // toughness multiplies health in full, but damage by no more than 2.
    const int64_t hp = breed.hp ? breed.hp : (45 + 25 * level) * Toughness(breed.type);
    const int64_t damage = (5 + 4 * level) * (Toughness(breed.type) > 1 ? 2 : 1);
    // A client keeps the first description that it hears under an id, so each variant has its own.
    const bool isPlain = level == row->level && Toughness(breed.type) == 1;
    // Row 3 at level 12 with a type value of 1 becomes 3 + (120 + 1) * 100 = 12103. The ids stay
    // distinct while row ids are below 100 and type values below 10.
    const int32_t variant = isPlain ? 0 : (level * 10 + type) * 100;
    monster.info = {row->id + variant, row->spin_id, type, hp, damage, row->name, level};
    monster.stats = {
        {Stat::Hp, hp}, {Stat::MaxHp, hp}, {Stat::Damage, damage}, {Stat::Accuracy, 10 + level}, {Stat::Evasion, 4}};

    stage.monsters.push_back(monster);
    game.SendToRoom(room, CMDClient::SPAM_ENEMY, {monster.Record(game.Now()), monster.info});
    return monster.id;
}

void RemoveMonsters(Game& game, const Room& room) {
    for (Monster& monster : StageOf(game, room).monsters) {
        if (!monster.IsDead()) {
            game.SendToRoom(room, CMDClient::ENEMY_DIE, {monster.id});
        }
        monster.stats[Stat::Hp] = 0;
        // Set for those already dead too, so that a return they were waiting for is put off to the
        // end of time.
        monster.returnAt = std::numeric_limits<int64_t>::max();
    }
}

int64_t SpawnDrop(Game& game, const Room& room, int32_t itemId, int32_t count, Spot spot, int64_t owner) {
    const ItemInfo* info = game.catalogues.Find("item_info", &ItemInfo::id, itemId);
    // An item that the catalogue lacks is still dropped, with quality 0.
    const BattleDropItemPB item{
        game.NewId(), itemId, count, spot.x, spot.y - DropSink, owner, info ? info->quality : 0};
    StageOf(game, room).drops.push_back({item, game.Now()});
    game.SendToRoom(room, CMDClient::DROP_ITEM, {{item}});
    return item.Id;
}

} // namespace solvarin::sandbox
