/*
 * Looks maps up by id in a catalogue loaded on demand, and publishes the row of the current map
 * together with the local character's record; the initial id of -1 stands until a join sets it.
 */
#include "world/state/CurrentMap.hpp"

#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

CurrentMap& GameManager::Map() {
    return Part<CurrentMap>();
}

const std::vector<MapInfo>& CurrentMap::GetMapInfo() {
    return _mapInfo.Rows();
}

const MapInfo* CurrentMap::GetMapInfo(std::int32_t idMap) {
    return _mapInfo.Find(idMap);
}

void CurrentMap::CallSub_UpdateWorldMap() {
    if (const MapInfo* info = GetMapInfo(idMapCurrent)) {
        _game.Hub().NotifyWorldMap(*info, _game.Me().GetMyProperties());
    }
}

} // namespace solvarin
