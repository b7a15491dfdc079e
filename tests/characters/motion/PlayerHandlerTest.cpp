/*
 * Runs the motion of the player's own character and of other characters step by step, from input
 * or way points to the position, the motor's events and the requests sent. Step uses the fixture's
 * own frame, while engine.Step sets the frame length where a result must not depend on it. The own
 * character is driven by keys, others by encoded states or points.
 */
#include "engine/scene/SceneGraph.hpp"
#include "engine/templates/Templates.hpp"
#include "net/ToTarget.hpp"
#include "tests/characters/CharacterFixture.hpp"

namespace solvarin {
namespace {

class PlayerHandlerTest : public CharacterFixture {
protected:
    static constexpr Vec2 PlatformEdge{37.3f, 6.72f};

    void SetUp() override {
        CharacterFixture::SetUp();
        Motor().Jumped.Add(&observer, [this] { heard.push_back("jump"); });
        Motor().AirJumped.Add(&observer, [this] { heard.push_back("air"); });
    }

    // The ten steps let the motor find the ground under the new place before the test goes on.
    void StandAt(Vec2 spot) {
        Motor().PlaceAt(spot);
        Step(10);
    }

    void Land() {
        StepUntil([] { return Motor().IsGrounded(); });
    }
};

TEST_F(PlayerHandlerTest, AHeldJumpClearsAPlatformsHeightAtAnyFrameRateAndATapDoesNot) {
    // Each case is frame length and hold time in milliseconds, then the least and the greatest
    // height gained. The last one is a 50 ms tap and has to stay clearly below the others.
    const std::tuple<int, int, float, float> cases[] = {
        {7, 600, 3.4f, 3.9f}, {17, 600, 3.4f, 3.9f}, {34, 600, 3.25f, 3.9f}, {17, 50, 1.2f, 2.2f}};
    for (const auto& [frameMs, heldMs, least, most] : cases) {
        float top = GroundY;
        Hold(Key::Space);
        for (int elapsed = 0; elapsed < 1500; elapsed += frameMs) {
            // Runs again in every later frame, which does no harm, and leaves the key up for the
            // next case.
            if (elapsed >= heldMs) {
                Release(Key::Space);
            }
            engine.Step(std::chrono::milliseconds(frameMs));
            top = std::max(top, Motor().Position().y);
        }
        EXPECT_GT(top - GroundY, least) << frameMs;
        EXPECT_LT(top - GroundY, most) << frameMs;
    }
}

TEST_F(PlayerHandlerTest, TheFigureMovesEvenlyBetweenFixedStepsAndThroughAPlatform) {
    const auto moveInAFrame = [this] {
        const Vec2 before = Me().GetVisualTransform()->Position();
        engine.Step(std::chrono::milliseconds(7));
        return Me().GetVisualTransform()->Position() - before;
    };
    Hold(Key::RightArrow);
    Step(5);
    for (int frame = 0; frame < 100; ++frame) {
        // Seven units a second make 0.049 in a 7 ms frame. Without smoothing, the figure would
        // stand still in some frames and leap in others.
        ASSERT_NEAR(moveInAFrame().x, 0.049f, 0.001f);
    }
    Release(Key::RightArrow);

    StandAt(PlatformEdge + Vec2{1, 0});
    Hold(Key::DownArrow);
    for (int frame = 0; frame < 100; ++frame) {
        // While dropping through the platform no single frame may jump, neither at the start nor
        // on the ground.
        ASSERT_LT(moveInAFrame().Length(), 0.2f);
    }
    EXPECT_NEAR(Motor().Position().y, GroundY, 0.1f);
}

TEST_F(PlayerHandlerTest, ThereIsOneAirJumpAndALatePressWaitsForTheLanding) {
    // Three presses give two jumps: one from the ground, one in the air, and the third finds
    // nothing left.
    for (int i = 0; i < 3; ++i) {
        Press(Key::Space, 8);
    }
    EXPECT_EQ(heard, (Lines{"jump", "air"}));

    // Pressed while falling, less than 0.8 above the ground and with both jumps spent. The press
    // is remembered and becomes a ground jump on landing.
    StepUntil([] { return Motor().Speed().y < 0 && Motor().Position().y < GroundY + 0.8f; });
    Press(Key::Space, 8);
    EXPECT_EQ(heard, (Lines{"jump", "air", "jump"}));
}

TEST_F(PlayerHandlerTest, AJumpJustAfterALedgeStillStartsFromTheGround) {
    // Three steps after the ledge a press still counts as a jump from the ground; after eight it
    // is an air jump.
    for (const auto& [late, kind] : {std::pair{3, "jump"}, {8, "air"}}) {
        heard.clear();
        StandAt(PlatformEdge);
        Hold(Key::LeftArrow);
        StepUntil([] { return !Motor().IsGrounded(); });
        Release(Key::LeftArrow);
        Step(late);
        Press(Key::Space);
        EXPECT_EQ(heard, Lines{kind});
        Land();
    }
}

TEST_F(PlayerHandlerTest, RisingThroughAPlatformIsNoLanding) {
    Motor().GroundedChanged.Add(&observer, [this](bool grounded, float) { heard.push_back(grounded ? "on" : "off"); });
    // The start is shifted by 0.2 each time, so that the platform is met from below at many
    // places.
    for (float x = 38.2f; x < 41; x += 0.2f) {
        StandAt({x, 3.5f});
        Land();
        heard.clear();
        Hold(Key::UpArrow);
        // Height 8 is above the platform's 6.72, so the character has passed through it. A false
        // landing on the way would add "on" and another "off".
        StepUntil([] { return Motor().Position().y > 8; });
        Release(Key::UpArrow);
        Step();
        EXPECT_EQ(heard, Lines{"off"}) << x;
        Land();
        EXPECT_NEAR(Motor().Position().y, PlatformEdge.y, 0.06f);
    }
}

TEST_F(PlayerHandlerTest, EveryKindOfGroundIsCrossedWithoutASnagOrAHop) {
    for (const std::int32_t id : {0, 1, 2, 3, 4, 5, 100, 200, 300}) {
        LoadMap(id);
        const MapEdges edges = map->GetEdge();
        Motor().PlaceAt({edges.left + 4, 5.5f});
        Step(2);
        Land();
        for (const auto& [key, goal] :
             {std::pair{Key::RightArrow, edges.right - 4}, {Key::LeftArrow, edges.left + 4}}) {
            Hold(key);
            // The first steps are left out of the measurement, since full speed has to be reached
            // first.
            Step(3);
            // The margin of 0.2 is wider than a step of 0.14, so the character can't leap over the
            // goal and run on.
            while (std::abs(Motor().Position().x - goal) > 0.2f) {
                const float before = Motor().Position().x;
                Step();
                ASSERT_NEAR(std::abs(Motor().Position().x - before), 0.14f, 0.01f) << "map " << id << " at " << before;
                ASSERT_TRUE(Motor().IsGrounded()) << "map " << id << " at " << before;
            }
            Release(key);
        }
    }
}

TEST_F(PlayerHandlerTest, AFlyerHoversBrieflyUnlessItPlaysByItself) {
    Player& other = AddOther(Record(100002, 20));
    Step(30);
    // The first digit tells them apart: 2 is a character playing by itself, 1 one that is steered.
    // After the up input ends both still fly for 9 steps; at 12 only the first does.
    for (const auto& [rest, flies] : {std::pair{200000, true}, {100000, false}}) {
        other.HandleInput(100010);
        Step(10);
        EXPECT_FLOAT_EQ(other.GetHandler()->Velocity().y, 8.4f);
        other.HandleInput(rest);
        Step(9);
        EXPECT_TRUE(other.GetHandler()->IsFlying());
        Step(3);
        EXPECT_EQ(other.GetHandler()->IsFlying(), flies);
    }
    Step(60);
    // Once flying is forbidden, the same up input that worked above no longer lifts it.
    other.HandleInput(InputState::FlyForbidden);
    other.HandleInput(100010);
    Step(5);
    EXPECT_FALSE(other.GetHandler()->IsFlying());
    // Moving another player's character must not send anything to the server.
    EXPECT_EQ(TakeRequests(), Lines{});
}

TEST_F(PlayerHandlerTest, TurningWithTheJumpButtonHeldIsNoSecondJump) {
    Player& other = AddOther(Record(100002, 20));
    other.GetHandler()->AirJumped.Add(&observer, [this] { heard.push_back("air"); });
    Step(30);
    // The jump digit stays 1 while the last digit turns from none to right to left. As decoding
    // reports that digit as a new press, each state could be taken for another jump.
    for (const std::int32_t state : {100100, 100101, 100102}) {
        other.HandleInput(state);
        Step(5);
    }
    EXPECT_EQ(heard, Lines{});
}

TEST_F(PlayerHandlerTest, AWayPointIsReachedAtAnyFrameRate) {
    Player& other = AddOther(Record(100002, 20));
    for (const int frameMs : {7, 20, 50}) {
        // The goals lie in the air, at platform height, on the ground and half a unit beneath it;
        // the last can't be reached exactly, so coming within 1 is enough.
        for (const Vec2 goal : {Vec2{26, 8}, {39, 6.7f}, {38, GroundY}, {20, GroundY - 0.5f}}) {
            other.HandlePoints({{.LocationX = goal.x, .LocationY = goal.y}});
            for (int elapsed = 0; other.GetHandler()->IsAutoMoving(); elapsed += frameMs) {
                // Ends the loop if the character gets stuck, which would otherwise run forever.
                ASSERT_LT(elapsed, 5000) << goal.x << " at " << frameMs << " ms a frame";
                engine.Step(std::chrono::milliseconds(frameMs));
            }
            EXPECT_LT(Distance(other.GetHandler()->Position(), goal), 1);
        }
    }
}

TEST_F(PlayerHandlerTest, AHandlerRestsInTheFrameStepBetweenWayPoints) {
    Player& other = AddOther(Record(100002, 20));
    PlayerHandler& handler = *other.GetHandler();
    // A resting handler is left out of the frame step, so it has to be woken by each new way point
    // or approach.
    const auto rests = [&] { return Service<SceneGraph>().IsResting(handler, ComponentStep::Frame); };
    Step();
    EXPECT_TRUE(rests());

    other.HandlePoints({{.LocationX = 26, .LocationY = GroundY}});
    EXPECT_FALSE(rests());
    StepUntil([&] { return !handler.IsAutoMoving(); });
    EXPECT_NEAR(handler.Position().x, 26, 1);
    Step();
    EXPECT_TRUE(rests()) << "from the frame after its arrival";

    Me().HandlerAutoMove({20, GroundY}, 2, false, {});
    EXPECT_FALSE(Service<SceneGraph>().IsResting(Motor(), ComponentStep::Frame));
    StepUntil([] { return !Motor().IsAutoMoving(); });
    // The approach stops 2 short of its goal: 20 - 2 = 18.
    EXPECT_NEAR(Motor().Position().x, 18, 0.5f);
}

TEST_F(PlayerHandlerTest, AnApproachIsAnnouncedOnceAndEndsWithItsCallback) {
    const Callback<> arrived{&observer, [this] { heard.push_back("arrived"); }};
    Me().HandlerAutoMove({30, GroundY}, 2, false, arrived);
    // The second approach replaces the first before it arrives, so the shared callback is heard
    // once and the stop is at 18 - 2 = 16.
    Me().HandlerAutoMove({18, GroundY}, 2, false, arrived);
    StepUntil([] { return !Motor().IsAutoMoving(); });
    EXPECT_NEAR(Motor().Position().x, 16, 0.2f);
    EXPECT_EQ(heard, Lines{"arrived"});
    Lines requests = TakeRequests();
    // How many of these are sent is not part of the check, only the requests around them.
    std::erase(requests, "2,12");
    EXPECT_EQ(requests, (Lines{"2,14", "2,6", "2,11"}));

    Me().HandlerAutoMove({30, GroundY}, 2, false, arrived);
    // A key press cancels the approach, and its callback is dropped and not called late.
    Press(Key::LeftArrow);
    Step(150);
    EXPECT_EQ(heard, Lines{"arrived"});
}

TEST_F(PlayerHandlerTest, OneWhoFallsOutOfTheMapComesBack) {
    Motor().PlaceAt({14, -3});
    Step(60);
    EXPECT_NEAR(Motor().Position().y, GroundY, 0.06f);
}

TEST_F(PlayerHandlerTest, APooledNodeForgetsItsLastCharacter) {
    Player& first = AddOther(Record(100002, 20));
    const Node* node = first.GetTransform();
    // Leaves the first character dead, on its way to x 60, with blocked input and hidden, so that
    // the node carries as much old state as possible.
    first.HandleDie();
    first.HandlePoints({{.LocationX = 60, .LocationY = 9}});
    first.GetHandler()->BlockInput(true);
    first.GetHandler()->IEffect_TangHinh_ActiveEffect();
    Step(5);
    Game().Players().RemovePlayer(100002);

    Player& second = AddOther(Record(100003, 10));
    // If the pool handed out another node, the checks below would prove nothing.
    ASSERT_EQ(second.GetTransform(), node);
    Step(40);
    // Exactly 10 after 40 steps: the old way point no longer pulls it.
    EXPECT_EQ(second.GetHandler()->Position().x, 10);
    EXPECT_TRUE(second.GetVisualTransform()->IsActiveSelf());
    second.HandleInput(100001);
    Step(3);
    EXPECT_EQ(second.GetVisual()->Figure().CurrentClip(), "Run");
}

TEST_F(PlayerHandlerTest, AHandlerWithoutABodyOrACapsuleFailsOnlyItsOwnSteps) {
    Templates::Define("Bodiless", R"(<Node><Add component="CapsuleCollider"/><Add component="PlayerHandler"/></Node>)");
    Templates::Define("Shapeless", R"(<Node><Add component="Body"/><Add component="PlayerHandler"/></Node>)");
    const PlayerHandler& bodiless = Templates::Instantiate<PlayerHandler>("Bodiless");
    Templates::Instantiate<PlayerHandler>("Shapeless");
    // The own character shares the engine's steps with both incomplete handlers and must still
    // move.
    Hold(Key::RightArrow);
    const float x = Motor().Position().x;
    Step(10);
    EXPECT_GT(Motor().Position().x, x + 0.5f);
    // Asking for a position without a body is reported as an error to the caller.
    EXPECT_THROW(bodiless.Position(), std::logic_error);
}

} // namespace
} // namespace solvarin
