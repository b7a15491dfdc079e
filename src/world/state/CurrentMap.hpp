#pragma once

#include "core/catalogues/LazyCatalogue.hpp"
#include "core/catalogues/MapInfo.hpp"
#include "core/catalogues/TypeBattle.hpp"
#include "world/WorldPart.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

class MapManager;

/// The map that the player is on; a join writes it. Reached as `Game().Map()`.
class CurrentMap : public WorldPart {
public:
    using WorldPart::WorldPart;

    TypeBattle TypeMapCurrent() const { return typeMapCurrent; }

    /// The map catalogue in its own order, read on first use and kept.
    const std::vector<MapInfo>& GetMapInfo();
    /// Null for a map that the catalogue lacks.
    const MapInfo* GetMapInfo(std::int32_t idMap);

    /// Publishes where the player is, for the world map. A map that the catalogue lacks publishes nothing.
    void CallSub_UpdateWorldMap();

    /// False from the start of a join until its last step.
    bool readyToPlay = false;
    std::int32_t idMapCurrent = -1;
    std::int32_t channelMapCurrent = -1;
    TypeBattle typeMapCurrent = TypeBattle::NORMAL;
    Ref<MapManager> mapManager;

private:
    LazyCatalogue<MapInfo> _mapInfo{"MapInfo_Client", &MapInfo::IdMap};
};

} // namespace solvarin
