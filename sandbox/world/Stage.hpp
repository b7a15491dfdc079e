#pragma once

#include "core/Units.hpp"
#include "protocol/records/MapRecords.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Condition.hpp"

#include <deque>

namespace solvarin::sandbox {

/// What to spawn.
struct Breed {
    int32_t kind = 2;  ///< a row of "enemy_info"
    int32_t level = 0; ///< 0 for the row's own
    TypeEnemy type = TypeEnemy::CommonEnemy;
    bool patrols = true;
    int64_t hp = 0; ///< 0 for what suits the level and the type
};

/// How many common monsters one of that type is worth, in health, experience and loot.
int64_t Toughness(TypeEnemy type);

/// Each client walks a monster to and fro by itself, so the server knows only the middle of its patrol.
struct Monster {
    bool IsDead() const { return stats.ValueOr(Stat::Hp) <= 0; }
    bool IsBoss() const { return breed.type == TypeEnemy::BossEnemy || breed.type == TypeEnemy::WorldEnemy; }
    EnemyDataPB Record(int64_t now) const;

    int32_t id = 0;
    Breed breed;
    EnemyInfoPB info;
    Spot home;
    Stats stats;
    Condition condition;

    int64_t foe = 0; ///< who hit it last; 0 while it is at peace
    int64_t calmAt = 0;
    int64_t strikeAt = 0;
    int32_t strikes = 0;
    int64_t returnAt = 0; ///< while it is dead
};

/// For `Rules::onKill`.
struct Kill {
    Breed breed;
    Room room;
    Spot spot; ///< about where it fell
    bool byDisciple = false;
};

struct Drop {
    BattleDropItemPB item;
    int64_t droppedAt = 0;
};

/// What a room holds besides its players. It is not saved, and stands still while nobody is there.
struct Stage {
    Monster* FindMonster(int64_t id);

    std::deque<Monster> monsters;
    std::vector<Drop> drops;
};

/// An open-world room gets its monsters when it is first asked for.
Stage& StageOf(Game& game, const Room& room);
/// Those that have a player.
std::vector<Room> OccupiedRooms(const Game& game);

/// `spot` is on a floor. Returns the monster's id in the map.
int32_t SpawnMonster(Game& game, const Room& room, const Breed& breed, Spot spot);
/// For good and without a reward.
void RemoveMonsters(Game& game, const Room& room);

/// Anyone may take a drop whose owner is 0. Returns the drop's id.
int64_t SpawnDrop(Game& game, const Room& room, int32_t itemId, int32_t count, Spot spot, int64_t owner = 0);

/// What happens without anybody asking for it. A test switches off whatever would get in its way.
struct Liveliness {
    static constexpr std::string_view Name = "liveliness";

    bool monstersFightBack = true;
    bool monstersReturn = true;
    bool monstersDrop = true;
    bool blowsMiss = true;
    bool regeneration = true;
    /// On in the programs, off in a test.
    bool scriptedPlayers = false;
    /// A new character begins the story's first mission, and the client its tutorial. On in the programs.
    bool story = false;
};

/// Switches all of it off.
inline void Quieten(Game& game) {
    game.State<Liveliness>() = {false, false, false, false, false, false, false};
}

} // namespace solvarin::sandbox
