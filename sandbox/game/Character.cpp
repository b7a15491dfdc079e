#include "sandbox/game/Character.hpp"

namespace solvarin::sandbox {

void Room::Persist(Archive& archive) {
    archive("mapId", mapId);
    archive("area", area);
    archive("typeMap", typeMap);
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
    archive("lastRoom", lastRoom);
    archive("x", x);
    archive("y", y);
    archive("extras", extras);
}

} // namespace solvarin::sandbox
