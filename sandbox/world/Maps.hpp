#pragma once

#include "core/catalogues/MapInfo.hpp"
#include "sandbox/game/Character.hpp"

namespace solvarin::sandbox {

class Game;

/// Every open-world map runs in this many areas, numbered from 1.
constexpr int32_t AreaCount = 10;
constexpr int32_t VipAreaCount = 5;

/// What the rules need of a row of "MapShape" (docs/MAPS.md).
struct Terrain {
    /// The point of the ground line at `x`.
    Spot OnGround(int32_t x) const;
    int32_t Width() const { return ground.back().x; }

    std::string name;
    Spot spawn;
    std::vector<Spot> ground;
    std::vector<Spot> entries;
    std::vector<Spot> monsterSpots;

    JSON_FIELDS(name, spawn, ground, entries, monsterSpots)
};

/// Null for a map that the catalogue lacks.
const MapInfo* FindMap(Game& game, int32_t mapId);
/// Throws for a map that the catalogues lack.
const Terrain& TerrainOf(Game& game, int32_t mapId);

/// The village in which a class starts.
int32_t HomeMapOf(int32_t type);

/// Whether anyone may walk or travel there, as opposed to the maps of the battle modes.
bool IsOpenWorld(const Room& room);

/// The straight line between two points, in world units x 100.
int64_t Distance(Spot a, Spot b);

} // namespace solvarin::sandbox
