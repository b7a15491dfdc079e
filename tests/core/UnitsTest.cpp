/*
 * Checks the patrol points computed for enemies and the outline materials chosen by skin. The
 * patrol test builds a small map of edge colliders and compares the returned points with it, and
 * the outline test reads the packed assets.
 */
#include "core/Units.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/Templates.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using namespace UtilityCode;

MATCHER_P2(IsNear, x, y, "") {
    return std::abs(arg.x - x) < 0.03 && std::abs(arg.y - y) < 0.03;
}

TEST(Patrol, FlyersIgnoreTheGroundAndWalkersKeepToIt) {
    Engine engine;
    RegisterPhysicsComponents(Service<ComponentRegistry>());
    // Ground lies at height 4 from x 8.7 to 9.7 and at height 9 from 10.8 to 11.2. The edge on the
    // Enemy layer spans the whole width at height 6 and must not count as ground.
    Templates::Define("map", R"(<Node>
        <EdgeCollider layer="Ground" points="8.7 4, 9.7 4"/>
        <EdgeCollider layer="Oneway" points="10.8 9, 11.2 9"/>
        <EdgeCollider layer="Enemy" points="0 6, 20 6"/>
    </Node>)");
    Templates::Instantiate("map");

    // The start is given in hundredths, so 1000, 500 means 10, 5. A range of 0 gives five units to
    // either side, eleven points in all, each 0.2 above the start.
    const std::vector<Vec2> flight = ReturnPosMoveEnemy({1000, 500}, 0, 1, TypeEnemy::FlyEnemy);
    ASSERT_EQ(flight.size(), 11u);
    EXPECT_THAT(flight.front(), IsNear(5, 5.2));
    EXPECT_THAT(flight.back(), IsNear(15, 5.2));
    EXPECT_EQ(ReturnPosMoveEnemy({}, 2, 1, TypeEnemy::FlyEnemy).size(), 7u);
    // At steps of half a unit only x 9, 9.5 and 11 have ground beneath them. The others are left
    // out, and each point stands 0.2 above its edge.
    EXPECT_THAT(ReturnPosMoveEnemy({1000, 500}, 2, 0.5f, TypeEnemy::CommonEnemy),
                testing::ElementsAre(IsNear(9, 4.2), IsNear(9.5, 4.2), IsNear(11, 9.2)));
}

TEST(Outline, TheSkinDecidesAndAMissingMaterialIsNull) {
    Engine engine;
    Assets::MountPacked();
    for (const auto& [skin, count] : {std::pair(0, 1), {10500, 3}, {10516, 3}, {10527, 1}, {14000, 4}}) {
        EXPECT_THAT(LoadMaterialForCharacter(TypeCharacter{1}, skin),
                    testing::AllOf(testing::SizeIs(count), testing::Each(testing::NotNull())))
            << skin;
    }
    // A missing material yields a list holding one null, not an empty list, so callers must check
    // the elements.
    EXPECT_THAT(LoadMaterialForCharacter(TypeCharacter{1}, 77), testing::ElementsAre(nullptr));
}

} // namespace
} // namespace solvarin
