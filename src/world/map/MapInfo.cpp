/*
 * Serves the map rows, whole or by id, from a MapCatalogue that reads them when it is constructed.
 */
#include "world/map/MapInfo.hpp"

#include "core/catalogues/Catalogues.hpp"
#include "engine/Engine.hpp"

#include <algorithm>

namespace solvarin {
namespace {

struct MapCatalogue {
    std::vector<MapInfo> rows = UtilityCode::GetListDataJson<MapInfo>("MapInfo_Client");
};

} // namespace

const std::vector<MapInfo>& GetMapInfo() {
    return Service<MapCatalogue>().rows;
}

const MapInfo* GetMapInfo(std::int32_t idMap) {
    const std::vector<MapInfo>& rows = GetMapInfo();
    // Searches from the end, so the last of several rows with one id wins.
    const auto found = std::ranges::find(rows.rbegin(), rows.rend(), idMap, &MapInfo::IdMap);
    return found == rows.rend() ? nullptr : &*found;
}

} // namespace solvarin
