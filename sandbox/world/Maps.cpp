/*
 * Looks up maps and their terrain in the catalogues and answers geometric questions about them,
 * keeping no state of its own.
 */
#include "sandbox/world/Maps.hpp"

#include "core/catalogues/TypeBattle.hpp"
#include "sandbox/game/Game.hpp"

#include <algorithm>
#include <cmath>

namespace solvarin::sandbox {
namespace {

constexpr int32_t FirstBattleMap = 1000;

struct LayoutRow {
    int32_t id = 0;
    std::string shape;

    JSON_FIELDS(id, shape)
};

} // namespace

Spot Terrain::OnGround(int32_t x) const {
    x = std::clamp(x, ground.front().x, ground.back().x);
    // The search starts at the second point so that `right` has a left neighbour, and the clamp
    // above keeps it from running past the end. The line needs at least two points with rising x.
    // Between (0, 100) and (200, 300), an x of 50 gives 100 + 200 * 50 / 200 = 150.
    const auto right = std::ranges::lower_bound(ground.begin() + 1, ground.end(), x, {}, &Spot::x);
    const Spot left = right[-1];
    return {x, left.y + (right->y - left.y) * (x - left.x) / (right->x - left.x)};
}

const MapInfo* FindMap(Game& game, int32_t mapId) {
    return mapId == MapInfo::Closed ? nullptr : game.catalogues.Find("MapInfo_Client", &MapInfo::IdMap, mapId);
}

const Terrain& TerrainOf(Game& game, int32_t mapId) {
    const LayoutRow* layout = game.catalogues.Find("MapLayout", &LayoutRow::id, mapId);
    const Terrain* terrain = layout ? game.catalogues.Find("MapShape", &Terrain::name, layout->shape) : nullptr;
    if (!terrain) {
        throw std::runtime_error(fmt::format("map {} has no shape", mapId));
    }
    return *terrain;
}

int32_t HomeMapOf(int32_t type) {
    // A type outside the table gets 0 rather than an error.
    return OrderedMap<int32_t, int32_t>{{2, 200}, {3, 300}, {4, 100}}.ValueOr(type, 0);
}

bool IsOpenWorld(const Room& room) {
    return room.mapId < FirstBattleMap && solvarin::IsOpenWorld(TypeBattle{room.typeMap});
}

int64_t Distance(Spot a, Spot b) {
    return std::llround(std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y));
}

} // namespace solvarin::sandbox
