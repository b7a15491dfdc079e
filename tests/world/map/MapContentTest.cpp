/*
 * Holds the game's map content to its rules. The first test instantiates the mounted map bundles
 * one after another and casts rays at their floor colliders, so that the spots named in the map
 * data are measured against the prefabs themselves. The other two need no prefab: one bounds the
 * slopes and jumps of the shapes in the "MapShape" list, the other follows the gate links between
 * the map records. StandingSpots and CanJumpOnto turn a shape into the points and the reachability
 * that these tests assert.
 */
#include "core/WorldLayers.hpp"
#include "core/catalogues/Catalogues.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/templates/Templates.hpp"
#include "tests/engine/LogCapture.hpp"
#include "tests/world/WorldFixture.hpp"
#include "world/map/EdgeOutSide.hpp"
#include "world/map/MapDescription.hpp"
#include "world/map/MapManager.hpp"
#include "world/state/CurrentMap.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace solvarin {
namespace {

using MapContentTest = WorldFixture;

constexpr float JumpHeight = 3.3f;
constexpr float JumpLength = 4;

/// The points at which the server puts someone on a shape.
std::vector<Vec2> StandingSpots(const MapShape& shape) {
    // The entries come from the typed shape; monster spots and the spawn are read from the raw
    // JSON row with the same name and appended.
    std::vector<Vec2> spots = shape.entries;
    for (const Json& row : UtilityCode::GetListDataJson<Json>("MapShape")) {
        if (row["name"].As<std::string>() == shape.name) {
            auto points = row["monsterSpots"].As<std::vector<std::vector<float>>>();
            points.push_back(row["spawn"].As<std::vector<float>>());
            for (const auto& point : points) {
                spots.push_back({point.at(0), point.at(1)});
            }
        }
    }
    return spots;
}

// Reachable means straight from the ground beside either end, or by way of a lower platform that
// is itself reachable. With ground at 0, a goal at height 6 is over 3.3 and needs a platform at
// 2.7 or higher. The recursion ends because rise > 0 lets it go down only.
bool CanJumpOnto(const MapShape& shape, const MapShape::Platform& goal) {
    const float left = goal.left.x;
    const float right = left + goal.width;
    if (goal.left.y - std::max(shape.GroundAt(left - 1), shape.GroundAt(right + 1)) <= JumpHeight) {
        return true;
    }
    return std::ranges::any_of(shape.platforms, [&](const MapShape::Platform& from) {
        const float rise = goal.left.y - from.left.y;
        // Negative when the two overlap sideways. A goal from 10 to 14 and a platform starting at
        // 16 with width 3 give max(16 - 14, 10 - 16 - 3) = 2.
        const float gap = std::max(from.left.x - right, left - from.left.x - from.width);
        return rise > 0 && rise <= JumpHeight && gap <= JumpLength && CanJumpOnto(shape, from);
    });
}

TEST_F(MapContentTest, EveryStartMapLoadsAndItsSpotsStandOnAFloor) {
    LogCapture log;
    int maps = 0;
    for (const std::string& bundle : Assets::MountedNames()) {
        if (!bundle.starts_with("map")) {
            continue;
        }
        SCOPED_TRACE(bundle);
        // The map's number follows the three letters, "map12" giving 12; a bundle with no digits
        // there would make stoi throw and fail the test.
        const int id = std::stoi(bundle.substr(3));
        const std::string path = fmt::format("Assets/AssetBundles/Resource/Map{0}/Map_{0}.prefab", id);
        auto& map = Templates::Instantiate<MapManager>(path, &Game().MapHolder());
        map.Init(Game(), id, Game().CameraMain(), nullptr);
        // No time passes between Init and the rays, so the colliders are brought up to date by
        // hand.
        Physics::SyncTransforms();

        const auto floors = QueryFilter::SolidOnly(Service<WorldLayers>().floors);
        for (const Vec2 spot : StandingSpots(MapDescription::Load(id).shape)) {
            // Starting 0.5 above the spot and reaching 1 down, the ray finds a floor up to 0.5 off
            // either way; the next check narrows that to 0.02.
            const auto hit = Physics::Raycast(spot + Vec2{0, 0.5f}, {0, -1}, 1, floors);
            ASSERT_TRUE(hit) << spot.x;
            EXPECT_NEAR(hit->point.y, spot.y, 0.02f) << spot.x;
        }
        // Whoever arrives in front of a gate must not be carried off by it at once.
        for (const EdgeOutSide* gate : map.GetNode().GetComponentsInChildren<EdgeOutSide>()) {
            const Rect threshold = gate->GetNode().FindByName("threshold")->GetComponent<Collider>()->Bounds();
            const Vec2 arrival = gate->GetNode().FindByName("posBack")->Position();
            EXPECT_FALSE(threshold.Expanded(1).Contains(arrival)) << arrival.x;
        }
        Engine::Current().Advance(std::chrono::milliseconds(20));
        // The maps share one holder, so a map left active could answer the rays meant for the next
        // one.
        map.GetNode().SetActive(false);
        ++maps;
    }
    // Without a count the loop would also pass when no bundle is mounted.
    EXPECT_EQ(maps, 78);
    EXPECT_EQ(log.lines, std::vector<std::string>{});
}

TEST_F(MapContentTest, SlopesAreGentleAndEveryPlatformIsWithinAJump) {
    for (const MapShape& shape : UtilityCode::GetListDataJson<MapShape>("MapShape")) {
        SCOPED_TRACE(shape.name);
        EXPECT_EQ(shape.ground.front().x, 0);
        EXPECT_EQ(shape.ground.back().x, shape.width);
        for (std::size_t i = 1; i < shape.ground.size(); ++i) {
            // A rise of 1 over 4 gives 0.25, just within the bound. Two points with the same x
            // fail as well, since the division then yields infinity or NaN.
            const Vec2 step = shape.ground[i] - shape.ground[i - 1];
            EXPECT_LE(std::abs(step.y / step.x), 0.251f) << shape.ground[i].x;
        }
        for (const MapShape::Platform& platform : shape.platforms) {
            EXPECT_TRUE(CanJumpOnto(shape, platform)) << platform.left.x;
        }
    }
}

TEST_F(MapContentTest, GatesLeadSomewhereAndInTheOpenWorldAlsoBack) {
    CurrentMap& maps = Game().Map();
    for (const MapInfo& map : maps.GetMapInfo()) {
        const std::int32_t id = map.IdMap;
        for (std::size_t gate = 0; gate < map.IdMapTeleports.size(); ++gate) {
            const MapInfo* target = maps.GetMapInfo(map.IdMapTeleports[gate]);
            ASSERT_TRUE(target) << id;
            if (target->IsOpen && id < 1000) {
                // Gate 0 must be answered by the target's gate 1 and the other way round. An index
                // above 1 would wrap around, and at() would throw.
                EXPECT_EQ(target->IdMapTeleports.at(1 - gate), id);
            }
        }
    }
}

} // namespace
} // namespace solvarin
