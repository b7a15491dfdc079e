/*
 * Builds small scenes from XML templates, moves bodies through them in steps of 20 ms, and checks
 * the results of queries, movement and trigger events. Make turns a template into a placed
 * component, Walker makes the usual capsule body, and Drive sets a velocity before each step so
 * that gravity and collisions cannot wear it down over time. Expected positions follow from the
 * geometry: half the capsule is 0.3 wide, so a wall at -3 stops a body at -2.7. Some tests also
 * read running counters, and compare differences, to hold the amount of work down.
 */
#include "engine/physics/Physics.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/Templates.hpp"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

using namespace std::chrono_literals;

constexpr Vec2 Down{0, -1};
constexpr Vec2 Up{0, 1};
// How far from the exact contact a body may come to rest. Distances covered while moving are
// mostly held to the tighter 1e-3.
constexpr float Resting = 0.02f;

struct PhysicsTest : testing::Test {
    PhysicsTest() { RegisterPhysicsComponents(Service<ComponentRegistry>()); }

    // The counter gives each template a path of its own within a test (made1, made2 and so on), so
    // no definition replaces an earlier one. The position is set only after the component has been
    // made.
    template <class T = Collider>
    T& Make(std::string_view xml, Vec2 position = {}) {
        const std::string path = "made" + std::to_string(++made);
        Templates::Define(path, xml);
        T& component = Templates::Instantiate<T>(path);
        component.GetNode().SetPosition(position);
        return component;
    }

    /// Its feet are at its node.
    Body& Walker(Vec2 feet) {
        // The capsule is 1.6 high and its centre lies 0.8 above the node, so its lowest point is
        // at 0.8 - 0.8 = 0.
        return Make<Body>(R"(<Body component="CapsuleCollider" size="0.6 1.6" offset="0 0.8" layer="Walker"/>)", feet);
    }

    /// Sets the velocity before every step, as a character's controller does.
    void Drive(Body& body, Vec2 velocity, int steps) {
        for (int i = 0; i < steps; ++i) {
            body.SetVelocity(velocity);
            engine.Step(20ms);
        }
    }

    // Casts the walker's own shape 0.05 downwards from where the body is. The Walker layer is left
    // out, or the body would find itself or a neighbour instead of the ground.
    static bool FeelsGround(const Body& body) {
        return Physics::CapsuleCast(body.Position() + Vec2{0, 0.8f}, {0.6f, 1.6f}, Down, 0.05f,
                                    ~LayerMask::Of({"Walker"}))
            .has_value();
    }

    Engine engine;
    int made = 0;
};

TEST_F(PhysicsTest, RaysReportTheNearestSurfacesInOrder) {
    Collider& slope = Make(R"(<EdgeCollider points="-4 0, 0 0, 4 4" layer="Ground"/>)");
    Collider& crate = Make(R"(<BoxCollider size="2 2"/>)", {2, -3});
    Collider& zone = Make(R"(<CircleCollider radius="1" trigger="true"/>)", {2, 6});

    std::array<CastHit, 4> hits;
    // Straight down at x = 2 the ray meets the top of the circle at y = 7, the slope at y = 2 and
    // the top of the crate at y = -2, which is at distances 3, 8 and 12. The count is what was
    // found, not the size of the array.
    ASSERT_EQ(Physics::Raycast({2, 10}, Down, Physics::Unbounded, {}, hits), 3);
    EXPECT_EQ(hits[0].collider, &zone);
    EXPECT_NEAR(hits[0].distance, 3, 1e-3f);
    EXPECT_EQ(hits[1].collider, &slope);
    EXPECT_NEAR(hits[1].point.y, 2, 1e-3f);
    // The slope rises at 45 degrees, so its normal leans left by the root of one half.
    EXPECT_NEAR(hits[1].normal.x, -std::sqrt(0.5f), 1e-4f);
    EXPECT_EQ(hits[2].collider, &crate);
    EXPECT_EQ(hits[2].normal, Up);

    EXPECT_EQ(Physics::Raycast({2, 10}, Down, 20, QueryFilter::SolidOnly(LayerMask::All()))->collider, &slope);
    EXPECT_EQ(Physics::Raycast({2, 4}, Down, 20, ~LayerMask::Of({"Ground"}))->collider, &crate);
    // An edge can be hit from both sides, and its normal faces the side that the ray came from.
    EXPECT_EQ(Physics::Raycast({-1.37f, -2}, Up, 5)->normal, Down);
    EXPECT_EQ(Physics::Raycast({-1.37f, 0.01f}, Down, 0.1f)->normal, Up);
    EXPECT_TRUE(Physics::Raycast({0, 3}, Down, 5)) << "a ray must not slip through a joint";
    // The ray ends at y = 0.1, just short of the edge.
    EXPECT_FALSE(Physics::Raycast({-2, 3}, Down, 2.9f));

    // The ray starts at the centre of the zone. By default a shape around the start is passed
    // over, and with this flag it is the first hit.
    QueryFilter fromInside;
    fromInside.hitsFromInside = true;
    EXPECT_EQ(Physics::Raycast({2, 6}, Down, 20)->collider, &slope);
    EXPECT_EQ(Physics::Raycast({2, 6}, Down, 20, fromInside)->collider, &zone);
}

TEST_F(PhysicsTest, OverlapsFollowShapeScaleAndActivity) {
    auto& capsule = Make<CapsuleCollider>(R"(<CapsuleCollider size="1 2" offset="1 0"/>)");
    Make(R"(<EdgeCollider points="10 0, 11 0, 12 0, 13 0"/>)");
    std::array<Collider*, 4> found{};
    EXPECT_EQ(Physics::OverlapPoint({1.45f, 0}, {}, found), 1);
    EXPECT_EQ(found[0], &capsule);
    // Inside the capsule's bounding box but outside its round end: the end's centre is (1, 0.5),
    // so the point is about 0.64 away with a radius of 0.5.
    EXPECT_EQ(Physics::OverlapPoint({1.45f, 0.95f}, {}, found), 0);
    // The circle touches several segments of the chain, but they belong to one collider and count
    // once.
    EXPECT_EQ(Physics::OverlapCircle({11.5f, 0.5f}, 2, {}, found), 1);
    // Both colliders are in reach; the room given for results limits the count to one.
    EXPECT_EQ(Physics::OverlapCircle({5, 0}, 20, {}, std::span(found).first(1)), 1);

    capsule.SetSize({4, 4});
    EXPECT_EQ(Physics::OverlapPoint({2.9f, 0}, {}, found), 1);
    // The mirrored scale also mirrors the offset, so the shape that reached from -1 to 3 now
    // reaches from -3 to 1.
    capsule.GetNode().SetLocalScale({-1, 1});
    engine.Step(20ms);
    EXPECT_EQ(Physics::OverlapPoint({2.9f, 0}, {}, found), 0);
    EXPECT_EQ(Physics::OverlapPoint({-2.9f, 0}, {}, found), 1);
    capsule.GetNode().SetActive(false);
    EXPECT_EQ(Physics::OverlapPoint({-2.9f, 0}, {}, found), 0);
}

TEST_F(PhysicsTest, ASearchCatchesUpOnlyWithTheCollidersThatItCanFind) {
    Make(R"(<EdgeCollider points="-60 0, 60 0" layer="Ground"/>)");
    std::vector<Body*> crowd;
    for (int i = 0; i < 100; ++i) {
        crowd.push_back(&Walker({static_cast<float>(i - 50), 0}));
    }
    // Kept as a reference, so that later reads see the running totals. The tests below compare
    // differences between two reads.
    const ColliderIndexStatistics& counted = Service<PhysicsWorld>().Colliders().Statistics();
    engine.Step(20ms);

    // The crowd walks 0.4 units and looks for the ground, as characters do: only the ground is looked at again.
    constexpr int Frames = 10;
    const auto walk = [&] {
        for (int frame = 0; frame < Frames; ++frame) {
            for (Body* walker : crowd) {
                walker->SetVelocity({2, 0});
            }
            engine.Step(20ms);
            for (const Body* walker : crowd) {
                ASSERT_TRUE(FeelsGround(*walker));
            }
        }
    };
    // The first point is 0.4 left of the last walker's centre, beyond its half width of 0.3, and
    // is where that centre was before a walk. A stale position would be found there.
    const auto findLast = [&] {
        std::array<Collider*, 4> found{};
        const Vec2 last = crowd.back()->GetNode().Position();
        EXPECT_EQ(Physics::OverlapPoint(last + Vec2{-0.4f, 0.8f}, LayerMask::Of({"Walker"}), found), 0);
        ASSERT_EQ(Physics::OverlapPoint(last + Vec2{0, 0.8f}, LayerMask::Of({"Walker"}), found), 1);
        EXPECT_EQ(found[0]->AttachedBody(), crowd.back());
    };
    std::size_t refreshed = counted.refreshed;
    walk();
    // At most 30 looks over ten frames; looking at each walker again in each frame would take
    // 1000.
    EXPECT_LE(counted.refreshed - refreshed, 3u * Frames);

    // A search among the walkers finds them where they are now, and looks at each once until they may have moved.
    refreshed = counted.refreshed;
    std::size_t moved = counted.moved;
    findLast();
    // findLast searches twice, yet each walker is looked at once, because nothing moves between
    // the two searches.
    EXPECT_EQ(counted.refreshed - refreshed, 100u);
    EXPECT_EQ(counted.moved - moved, 100u);

    // Their trees hear of a move only once it takes them half a unit from where the tree last had them.
    moved = counted.moved;
    // One walk of 0.4 stays under the half unit, so the trees are not told, yet findLast must
    // still be exact. The next walk brings the total to 0.8, and then all 100 are moved.
    walk();
    findLast();
    EXPECT_EQ(counted.moved - moved, 0u);
    walk();
    findLast();
    EXPECT_EQ(counted.moved - moved, 100u);
}

TEST_F(PhysicsTest, AColliderPutOnAnotherLayerIsFoundOnlyThere) {
    Collider& crate = Make(R"(<BoxCollider size="2 2" layer="Ground"/>)");
    std::array<Collider*, 1> found{};
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, LayerMask::Of({"Ground"}), found), 1);
    // The new layer counts from the very next search, with no step in between.
    crate.GetNode().SetLayer(Layer::Named("Oneway"));
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, LayerMask::Of({"Ground"}), found), 0);
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, LayerMask::Of({"Oneway"}), found), 1);
    EXPECT_EQ(found[0], &crate);
}

TEST_F(PhysicsTest, AWalkerKeepsItsSpeedAndItsFootingOverSeamsAndSlopes) {
    for (int i = 0; i < 6; ++i) {
        // Six unit boxes lie side by side with their tops at y = 0, and the chain goes on where
        // they end, at x = 306. The scene is 300 units from the origin, where neighbouring floats
        // are about 0.00003 apart, so rounding at the seams is put to the test too.
        Make(R"(<BoxCollider size="1 1" offset="0.5 -0.5"/>)", {300.0f + i, 0});
    }
    Make(R"(<EdgeCollider points="6 0, 7 0, 8 0, 11 2, 12 2, 13 3, 15 1, 15.5 0.9, 17 0, 18 1, 30 1"/>)", {300, 0});
    Body& body = Walker({301, 0.5f});
    engine.Advance(1s);

    for (const float speed : {7.0f, -7.0f, 12.6f, -12.6f, 1.0f}) {
        // Whatever the speed, this is about 22 units: 1100 / 7 gives 158 steps of 0.14. A run to
        // the right is followed by one to the left, which keeps the body on the track.
        for (int step = 0; step < 1100 / std::abs(speed); ++step) {
            const float x = body.Position().x;
            Drive(body, {speed, 0}, 1);
            // Only the horizontal distance is compared, so slopes must not slow the walker down,
            // uphill or downhill.
            ASSERT_NEAR(body.Position().x - x, speed * 0.02f, 1e-3f) << "snagged at " << x << " at speed " << speed;
            ASSERT_TRUE(FeelsGround(body)) << "airborne at " << x << " at speed " << speed;
        }
    }
}

TEST_F(PhysicsTest, ASlideStartsItsSweepFromTheGapThatItMeasuredFirst) {
    Make(R"(<EdgeCollider points="-50 0, 50 0"/>)");
    Body& body = Walker({0, 0});
    // Lets the walker settle first, so that the counted steps are all alike.
    engine.Advance(1s);

    // Each step measures the gap to the ground before it moves, and the first sweep starts from that gap instead of
    // measuring it again: standing takes one more measure as that sweep ends and two as the body follows the ground;
    // walking one more, along the ground that the sweep landed on.
    constexpr int Steps = 10;
    // Standing adds up to 1 + 1 + 2 = 4 measures a step and walking to 5, so ten steps must cost
    // exactly 40 or 50. A change in how the slide measures its gaps shows up here even if the
    // movement stays the same.
    const std::pair<Vec2, std::size_t> cases[] = {{{}, 4}, {{7, 0}, 5}, {{-12.6f, 0}, 5}};
    for (const auto& [velocity, perStep] : cases) {
        const float x = body.Position().x;
        const std::size_t measured = SeparationsWorkedOut();
        Drive(body, velocity, Steps);
        EXPECT_EQ(SeparationsWorkedOut() - measured, perStep * Steps) << velocity.x;
        EXPECT_NEAR(body.Position().x - x, velocity.x * 0.02f * Steps, 1e-3f);
        EXPECT_NEAR(body.Position().y, 0, Resting);
        EXPECT_EQ(body.FloorNormal(), Vec2(0, 1));
    }
}

TEST_F(PhysicsTest, AWalkerStandsStillOnASlopeAndJumpsOffIt) {
    Make(R"(<EdgeCollider points="-5 -3, 5 3"/>)");
    Body& body = Walker({0, 1});
    engine.Advance(1s);
    const Vec2 standing = body.Position();
    engine.Advance(5s);
    EXPECT_NEAR(Distance(body.Position(), standing), 0, 1e-3f);
    // The walker fell from y = 1 straight onto the slope and must not have slid sideways when it
    // landed.
    EXPECT_NEAR(standing.x, 0, 1e-3f);
    EXPECT_EQ(body.Velocity(), Vec2{});

    // Walking uphill at 7 would raise the body at 4.2 a second, so 15 takes it off the slope. In
    // one step it rises 15 * 0.02 = 0.3, and following the ground must not pull it back.
    Drive(body, {7, 15}, 1);
    EXPECT_FALSE(body.FloorNormal());
    EXPECT_NEAR(body.Position().y - standing.y, 0.3f, 0.01f);
}

TEST_F(PhysicsTest, WallsCliffsAndCeilingsStopEvenTheFastest) {
    // A closed room: a wall at x = -3, a floor, a cliff that rises 5 over a width of 1, a short
    // wall above it and a ceiling at y = 9.
    Make(R"(<EdgeCollider points="-3 9, -3 0, 3 0, 4 5, 4 9, -3 9"/>)");
    Body& body = Walker({0, 0});
    // One step would cover 20 million units, so the wall holds only if the whole way is swept and
    // not just its end.
    Drive(body, {-1e9f, 0}, 5);
    EXPECT_NEAR(body.Position().x, -2.7f, Resting);
    EXPECT_TRUE(Physics::CapsuleCast(body.Position() + Vec2{0, 0.8f}, {0.6f, 1.6f}, {-1, 0}, 0.05f));
    // The capsule is touching the wall, but a cast that leads away from it must not report it.
    EXPECT_FALSE(Physics::CapsuleCast(body.Position() + Vec2{0, 0.8f}, {0.6f, 1.6f}, {1, 0}, 0.05f));
    Drive(body, {7, 0}, 100);
    EXPECT_NEAR(body.Position().y, 0, Resting);
    // The cliff is too steep to climb. The round foot, with a radius of 0.3, meets the leaning
    // face at about x = 2.75, a little before the cliff's base at 3.
    EXPECT_NEAR(body.Position().x, 2.75f, 0.05f);
    Drive(body, {0, 100}, 20);
    // The ceiling at 9 less the body's height of 1.6.
    EXPECT_NEAR(body.Position().y, 7.4f, Resting);
}

TEST_F(PhysicsTest, AOneWayPlatformCarriesOnlyFromAbove) {
    Make(R"(<EdgeCollider points="-5 0, 5 0"/>)");
    Make(R"(<EdgeCollider points="-2 3, 0.1 3, 2 3" oneWay="true"/>)");
    Body& body = Walker({0, 0});
    // A cast of a capsule upwards passes through the platform, while a ray still reports it.
    EXPECT_FALSE(Physics::CapsuleCast({0, 1}, {0.6f, 1.6f}, Up, 5));
    EXPECT_TRUE(Physics::Raycast({0, 2}, Up, 5));

    // Twenty steps of 0.2 bring the feet to about 4, above the platform at 3, so the fall
    // afterwards must end on top of it.
    Drive(body, {0, 10}, 20);
    engine.Advance(3s);
    EXPECT_NEAR(body.Position().y, 3, Resting);

    body.GetNode().SetPosition({0, 2.99f});
    EXPECT_TRUE(FeelsGround(body)) << "a rounded position must still stand";
    engine.Advance(1s);
    EXPECT_NEAR(body.Position().y, 3, Resting);

    // A whole unit below the platform, the body's upper part reaches through it. That does not
    // count as standing, so it falls to the floor.
    body.GetNode().SetPosition({0, 2});
    EXPECT_FALSE(FeelsGround(body));
    engine.Advance(2s);
    EXPECT_NEAR(body.Position().y, 0, Resting);
}

TEST_F(PhysicsTest, ABodyPutIntoTheGroundComesOutOnTop) {
    Make(R"(<EdgeCollider points="-5 0, 0 0"/>)");
    Make(R"(<BoxCollider size="4 4" offset="2 -2"/>)");
    Make(R"(<BoxCollider size="4 4" offset="6 -2"/>)");
    // Slightly and deeply buried in a thin edge, then deeply at the seam between two boxes. With
    // the feet at -1 the capsule's centre is at -0.2, already under the surface, and the way out
    // must still lead up and not sideways or down.
    for (const Vec2 buried : {Vec2{-2, -0.1f}, Vec2{-2, -1}, Vec2{4, -1}}) {
        Body& body = Walker(buried);
        engine.Advance(200ms);
        EXPECT_NEAR(Distance(body.Position(), {buried.x, 0}), 0, Resting) << buried.x << ' ' << buried.y;
    }
}

TEST_F(PhysicsTest, OnlySceneryOnACollidingLayerStopsOnlyDynamicBodies) {
    Make(R"(<EdgeCollider points="-9 0, 9 0"/>)");
    Make(R"(<BoxCollider size="1 9" layer="Ghost"/>)", {2, 0});
    Make(R"(<BoxCollider size="1 9" trigger="true"/>)", {4, 0});
    Physics::SetLayersCollide(Layer::Named("Ghost"), Layer::Named("Walker"), false);
    Walker({6, 0});
    Body& body = Walker({0, 0});
    Drive(body, {8, 0}, 50);
    // All 50 steps of 0.16 count in full: the wall on the other layer, the trigger and the walker
    // at x = 6 have taken nothing away.
    EXPECT_NEAR(body.Position().x, 8, 1e-3f);

    // A kinematic body goes where its velocity takes it, here 1 unit down through the floor.
    body.SetKind(BodyKind::Kinematic);
    Drive(body, {0, -1}, 50);
    EXPECT_NEAR(body.Position().y, -1, Resting);
}

TEST_F(PhysicsTest, ABodyPutOnAnotherLayerIsStoppedByWhatThatLayerMeets) {
    Make(R"(<EdgeCollider points="-9 0, 9 0"/>)");
    Make(R"(<BoxCollider size="1 9" layer="Ghost"/>)", {2, 0});
    Physics::SetLayersCollide(Layer::Named("Ghost"), Layer::Named("Walker"), false);
    Body& body = Walker({0, 0});
    // The exception was made for the pair Ghost and Walker, so on this layer the body meets the
    // wall again.
    body.GetNode().SetLayer(Layer::Named("Default"));
    Drive(body, {8, 0}, 50);
    EXPECT_NEAR(body.Position().x, 2 - 0.5f - 0.3f, Resting) << "the wall stops what is on its colliding layers";

    body.GetNode().SetLayer(Layer::Named("Walker"));
    Drive(body, {8, 0}, 50);
    EXPECT_GT(body.Position().x, 4) << "and lets through what has left them";
}

TEST_F(PhysicsTest, ABodyWhoseColliderBecomesATriggerFallsThroughTheFloor) {
    Make(R"(<EdgeCollider points="-9 0, 9 0"/>)");
    Body& body = Walker({0, 0});
    auto& hull = *body.GetNode().GetComponent<CapsuleCollider>();
    engine.Advance(200ms);
    EXPECT_NEAR(body.Position().y, 0, Resting);

    hull.SetTrigger(true);
    engine.Advance(200ms);
    EXPECT_LT(body.Position().y, -0.1f);

    hull.SetTrigger(false);
    // Puts the body back above the floor, so that the last check shows the collider carrying it
    // again rather than pushing it out.
    body.GetNode().SetPosition({0, 1});
    engine.Advance(500ms);
    EXPECT_NEAR(body.Position().y, 0, Resting);
}

TEST_F(PhysicsTest, NodesMoveEvenlyBetweenStepsAndJumpWhenPlaced) {
    Body& body = Walker({0, 0});
    body.SetGravityScale(0);
    body.SetVelocity({10, 0});
    // Frames of 7 ms do not line up with steps of 20 ms. Each frame must still show 10 * 0.007 =
    // 0.07 of movement, where a node that followed the steps alone would pause and then jump.
    engine.Advance(42ms, 7ms);
    for (int frame = 0; frame < 20; ++frame) {
        const float x = body.GetNode().Position().x;
        engine.Step(7ms);
        ASSERT_NEAR(body.GetNode().Position().x - x, 0.07f, 1e-4f);
    }
    body.GetNode().SetPosition({50, 0});
    engine.Step(7ms);
    // Placing the node must not be smoothed over several frames. The tolerance is one step of
    // movement, 10 * 0.02.
    EXPECT_NEAR(body.GetNode().Position().x, 50, 0.2f);
}

TEST_F(PhysicsTest, EveryTriggerEntryHasItsExit) {
    Collider& gate = Make(R"(<BoxCollider size="1 4" trigger="true"/>)");
    Make(R"(<EdgeCollider points="-9 0, 9 0"/>)");
    std::string events;
    gate.TriggerEntered.Add(&gate, [&] { events += '('; });
    gate.TriggerStayed.Add(&gate, [&] { events += '-'; });
    gate.TriggerExited.Add(&gate, [&] { events += ')'; });
    Body& body = Walker({-1.1f, 0});
    Drive(body, {25, 0}, 6);
    // Body and gate overlap while their centres are less than 0.8 apart. The steps end at -0.6,
    // -0.1, 0.4 and 0.9: an entry, two stays and an exit. The exchange also empties the string for
    // the next part.
    EXPECT_EQ(std::exchange(events, {}), "(--)");

    // Whoever enters first destroys the other and closes the gate.
    Body& other = Walker({0, 0});
    body.GetNode().SetPosition({0, 0});
    body.SetVelocity({});
    engine.Step(20ms);
    // The destroyed body still gets its exit, after one more stay for each of the two. The first
    // body remains inside, so its entry is still open.
    other.GetNode().Destroy();
    engine.Step(20ms);
    EXPECT_EQ(std::exchange(events, {}), "((--)");

    Walker({0, 0});
    // Switches the gate off from within its own event, while contacts are being reported.
    gate.TriggerStayed.Add(&gate, [&] { gate.GetNode().SetActive(false); });
    engine.Advance(100ms);
    // The first body's entry was taken away with the previous string, but its exit falls into this
    // one, so there is one exit more than there are entries.
    EXPECT_EQ(std::ranges::count(events, ')'), std::ranges::count(events, '(') + 1) << events;
    EXPECT_EQ(events.back(), ')');
}

TEST_F(PhysicsTest, OnlyTheCollidersGivenAListenerAreLookedAtForContacts) {
    Make(R"(<EdgeCollider points="-60 0, 60 0"/>)");
    Collider& gate = Make(R"(<BoxCollider size="1 4" trigger="true"/>)", {2, 0});
    std::vector<Body*> crowd;
    for (int i = 0; i < 100; ++i) {
        // The walkers start between x = -0.5 and -1.49, closely overlapping, as they do not stop
        // each other.
        crowd.push_back(&Walker({-0.5f - 0.01f * static_cast<float>(i), 0}));
    }
    int entered = 0;
    gate.TriggerEntered.Add(&gate, [&] { ++entered; });
    const auto walk = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            for (Body* walker : crowd) {
                walker->SetVelocity({7, 0});
            }
            engine.Step(20ms);
        }
    };
    const ColliderIndexStatistics& counted = Service<PhysicsWorld>().Colliders().Statistics();
    // The crowd, the floor and the gate.
    const std::size_t everyCollider = crowd.size() + 2;

    // The steps list the colliders that are listened to once, and again only when one is given its first listener.
    std::size_t listed = counted.listed;
    walk(10);
    EXPECT_EQ(counted.listed - listed, everyCollider);
    // Ten steps of 0.14 bring the foremost walker to 0.9; it would touch the gate at about 1.2.
    EXPECT_EQ(entered, 0);

    Collider& last = *crowd.back()->GetNode().GetComponent<Collider>();
    int lastEntered = 0;
    // The first listener on another collider calls for one new list, which is why the same total
    // is expected once more over the next 15 steps.
    last.TriggerEntered.Add(&last, [&] { ++lastEntered; });
    listed = counted.listed;
    walk(15);
    EXPECT_EQ(counted.listed - listed, everyCollider);
    EXPECT_EQ(entered, 100);
    // The walker's own collider is no trigger, yet it is told of entering the gate: both sides of
    // a contact hear of it.
    EXPECT_EQ(lastEntered, 1);
}

TEST_F(PhysicsTest, AbsurdNumbersAreHarmless) {
    // The repeated point makes a segment of no length, which has no direction to take a normal
    // from.
    Make(R"(<EdgeCollider points="-9 0, 0 0, 0 0, 9 0"/>)");
    Collider& zone = Make(R"(<CircleCollider trigger="true"/>)");
    // Even an empty listener makes the steps look at the zone for contacts, so its absurd scale is
    // worked with.
    zone.TriggerEntered.Add(&zone, [] {});
    Body& body = Walker({0, 0});
    std::array<Collider*, 4> found{};
    // Not a number, the limit used for rays, a value close to the largest float, and one where
    // neighbouring floats are 2 apart, so that a body's half width is lost in rounding.
    for (const float absurd : {std::nanf(""), Physics::Unbounded, -3e38f, 2e7f}) {
        body.GetNode().SetPosition({absurd, 1});
        zone.GetNode().SetLocalScale({absurd, 0});
        Drive(body, {absurd, absurd}, 3);
        EXPECT_FALSE(Physics::Raycast({absurd, 1}, Down, 5));
        EXPECT_EQ(Physics::OverlapCircle({0, 0}, absurd, {}, found), 0);
        // The answer does not matter, only that the call comes back.
        Physics::CapsuleCast({0, 1}, {1, 1}, {absurd, 0}, absurd);

        // With ordinary numbers again, the body must fall and land as usual: nothing absurd may
        // stay behind in its state or in the world.
        body.GetNode().SetPosition({0, 1});
        body.SetVelocity({});
        engine.Advance(1s);
        EXPECT_NEAR(body.GetNode().Position().y, 0, Resting) << "after " << absurd;
    }
    // Without commas between the points the text is refused when the collider is made, instead of
    // giving an edge with the wrong points.
    EXPECT_THROW(Make(R"(<EdgeCollider points="0 0 1 1"/>)"), TemplateError);
}

} // namespace
} // namespace solvarin
