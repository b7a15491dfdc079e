#include "world/state/CurrentMap.hpp"

#include "core/catalogues/Catalogues.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

CurrentMap& GameManager::Map() {
    return Part<CurrentMap>();
}

const std::map<std::int32_t, MapInfo>& CurrentMap::GetMapInfo() {
    if (_mapInfo.empty()) {
        for (const MapInfo& info : UtilityCode::GetListDataJson<MapInfo>("MapInfo_Client")) {
            _mapInfo[info.IdMap] = info;
        }
    }
    return _mapInfo;
}

const MapInfo* CurrentMap::GetMapInfo(std::int32_t idMap) {
    const auto info = GetMapInfo().find(idMap);
    return info == _mapInfo.end() ? nullptr : &info->second;
}

void CurrentMap::CallSub_UpdateWorldMap() {
    if (const MapInfo* info = GetMapInfo(idMapCurrent)) {
        _game.Hub().NotifyWorldMap(*info, _game.Me().GetMyProperties());
    }
}

} // namespace solvarin
