#include "sandbox/world/BattleRuns.hpp"

#include "protocol/records/BattleModeRecords.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Travel.hpp"

#include <limits>

namespace solvarin::sandbox {
namespace {

constexpr int64_t MsAnHour = 60 * 60 * 1000;
constexpr int64_t MsADay = 24 * MsAnHour;
/// The players' clocks are seven hours ahead of the world's.
constexpr int64_t ZoneMs = 7 * MsAnHour;
/// Far above every area of the open world.
constexpr int32_t FirstPrivateArea = 1000;

struct PrivateAreas {
    static constexpr std::string_view Name = "privateAreas";

    int32_t last = FirstPrivateArea;
};

int64_t MsOfDay(const Game& game) {
    return (game.Now() + ZoneMs) % MsADay;
}

} // namespace

int32_t HourOfDay(const Game& game) {
    return static_cast<int32_t>(MsOfDay(game) / MsAnHour);
}

int64_t MsUntil(const Game& game, int32_t hour, int32_t minute) {
    return hour * MsAnHour + minute * 60'000 - MsOfDay(game);
}

Room PrivateRoom(Game& game, int32_t mapId, TypeBattle type) {
    return {.mapId = mapId, .area = ++game.State<PrivateAreas>().last, .typeMap = static_cast<int32_t>(type)};
}

void SendBattleState(Session& session, TypeBattle type, int32_t phase, int64_t msLeft, int32_t progress,
                     std::string mapName) {
    session.Send(CMDClient::UPDATE_STATE_BATTLE, {.typeBattle = static_cast<int32_t>(type),
                                                  .State = phase,
                                                  .Time = static_cast<int32_t>(std::max<int64_t>(msLeft, 0)),
                                                  .Type = progress,
                                                  .nameMap = std::move(mapName)});
}

void SpawnGuards(Game& game, const Room& room, const Breed& breed, int32_t count) {
    const std::vector<Spot>& spots = TerrainOf(game, room.mapId).monsterSpots;
    for (int32_t i = 0; i < count && !spots.empty(); ++i) {
        SpawnMonster(game, room, breed, spots[static_cast<std::size_t>(i) % spots.size()]);
    }
}

int32_t StandingGuards(Game& game, const Room& room) {
    int32_t standing = 0;
    for (Monster& monster : StageOf(game, room).monsters) {
        if (monster.IsDead()) {
            monster.returnAt = std::numeric_limits<int64_t>::max();
        } else {
            ++standing;
        }
    }
    return standing;
}

void EndRun(Session& session, TypeBattle type) {
    SendBattleState(session, type, BattlePhase::Ended, 0);
    SendHome(session);
}

} // namespace solvarin::sandbox
