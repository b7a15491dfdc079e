#pragma once

#include "core/catalogues/TypeBattle.hpp"
#include "sandbox/world/Stage.hpp"

#include <map>
#include <string>

namespace solvarin::sandbox {

/// The battle's phases that the HUD's board tells apart.
namespace BattlePhase {
enum : int32_t { Playing = 2, Ended = 3 };
}

/// What a character has dealt to the world bosses, by the number of the board that ranks the damage.
struct BossDamage {
    static constexpr std::string_view Name = "bossDamage";

    std::map<int32_t, int64_t> dealt;
};

/// The highest floor of the time tower that a character has cleared, and how long the climb took, for its board.
struct BestFloor {
    static constexpr std::string_view Name = "bestFloor";

    int32_t floor = 0;
    int64_t climbMs = 0;
};

/// The hour of the day on the game's clock, which keeps the time of the players' country.
int32_t HourOfDay(const Game& game);
/// Milliseconds from now to that hour and minute today; negative once it is past.
int64_t MsUntil(const Game& game, int32_t hour, int32_t minute = 0);

/// A room of its own for one run: its area is a number that no other run takes.
Room PrivateRoom(Game& game, int32_t mapId, TypeBattle type);

/// Tells the player's HUD of its battle: the phase, the time left and how far it has come.
void SendBattleState(Session& session, TypeBattle type, int32_t phase, int64_t msLeft, int32_t progress = 0,
                     std::string mapName = {});

/// Spreads `count` monsters of a breed over the map's patrol spots.
void SpawnGuards(Game& game, const Room& room, const Breed& breed, int32_t count);

/// The monsters of the room that stand. Those that fell stay down: a battle's guards do not come back.
int32_t StandingGuards(Game& game, const Room& room);

/// The battle's way out: back to the village of the player's class.
void EndRun(Session& session, TypeBattle type);

} // namespace solvarin::sandbox
