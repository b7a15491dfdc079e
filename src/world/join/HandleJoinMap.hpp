#pragma once

#include "engine/routines/Routine.hpp"
#include "protocol/records/MapRecords.hpp"
#include "world/WorldPart.hpp"

#include <stdexcept>
#include <string>

namespace solvarin {

class MapHud;

/// A join that cannot go on, and what the player is to be told of it.
class JoinFailure : public std::runtime_error {
public:
    JoinFailure(const std::string& cause, std::string notice) : std::runtime_error(cause), notice(std::move(notice)) {}

    std::string notice;
};

/// The steps of one join, behind the loading overlay: it clears the old map away and builds that of the record.
class HandleJoinMap : public WorldPart {
public:
    HandleJoinMap(GameManager& game, MapHud& hud, InfoMapToPlayerJoinPB pb);

    /// A bad entry of the record is logged and skipped; any other failure is thrown, a `JoinFailure` where the
    /// player can be told what is at fault.
    Routine InitMap();

private:
    void ActionCleanObjAsync();
    void ActionCleanObj();
    Routine ActionLoadAssetEnemies();
    Routine ActionInitMapObj();
    void BuildMap(const std::string& path);
    void ActionInitPlayersWhenJoinMap();
    void RendererVisualAllPlayers();
    void ApplyCooldown(std::int32_t idSkill, std::int32_t remainingMs);
    void InitMyself();
    Routine GarbageCollection();
    void ReadyIntoMap();

    MapHud& _hud;
    const InfoMapToPlayerJoinPB DataPb;
};

} // namespace solvarin
