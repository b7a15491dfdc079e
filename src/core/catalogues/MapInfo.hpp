#pragma once

#include "engine/assets/Json.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

/// A row of the catalogue "MapInfo_Client".
struct MapInfo {
    /// The id of the row whose name labels a closed gate.
    static constexpr std::int32_t Closed = -1;

    std::int32_t IdMap = 0;
    std::string NameMap;
    bool IsCity = false;
    /// Whether an edge gate may lead here.
    bool IsOpen = false;
    std::int32_t LevelRequire = 0;
    /// The target of each edge gate, by gate index.
    std::vector<std::int32_t> IdMapTeleports;

    JSON_FIELDS(IdMap, NameMap, IsCity, IsOpen, LevelRequire, IdMapTeleports)
};

} // namespace solvarin
