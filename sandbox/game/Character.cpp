/*
 * Maps rooms and characters to named archive fields, with one routine per type that both saving
 * and loading go through, and reads map points from JSON.
 */
#include "sandbox/game/Character.hpp"

#include "engine/assets/Json.hpp"

#include <cmath>

namespace solvarin::sandbox {

void Room::Persist(Archive& archive) {
    archive("mapId", mapId);
    archive("area", area);
    archive("typeMap", typeMap);
}

// Rounds instead of truncating, because 0.29 * 100 comes out just below 29 in a double and must
// still give 29. Throws when the array has fewer than two numbers.
void Spot::ReadJson(const Json& json) {
    const auto point = json.As<std::vector<double>>();
    x = static_cast<int32_t>(std::lround(point.at(0) * 100));
    y = static_cast<int32_t>(std::lround(point.at(1) * 100));
}

void Character::Persist(Archive& archive) {
    archive("main", main);
    archive("stats", stats);
    archive("points", points);
    archive("skills", skills);
    archive("bag", bag);
    archive("mission", mission);
    archive("dailyMission", dailyMission);
    archive("vip", vip);
    archive("redDots", redDots);
    archive("disciples", disciples);
    archive("activeDisciple", activeDisciple);
    archive("pinnedCostume", pinnedCostume);
    archive("isScripted", isScripted);
    archive("lastRoom", lastRoom);
    archive("x", spot.x);
    archive("y", spot.y);
    archive("extras", extras);
}

} // namespace solvarin::sandbox
