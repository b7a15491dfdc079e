/*
 * Drives tweens with a simulated clock and compares the values and callbacks they leave behind.
 * Tests start tweens on a node or component, move time on with Advance or Step, then read the
 * position and the notes string. Callbacks append to that string in the order they run, so one
 * comparison shows a wrong order, a missing call or a repeated one.
 */
#include "engine/tweens/Tweens.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Time.hpp"
#include "engine/scene/Node.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

using namespace std::chrono_literals;

struct Lamp : Component {
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    // Starting from black and going to white, each channel equals the eased progress of the tween.
    Color color = Colors::Black;
};

struct TweensTest : testing::Test {
    // The callback is bound to the owner, so it belongs to the same object as the tweens that the
    // tests start.
    Callback<> Note(std::string word) {
        return {&owner, [this, word] { notes += word; }};
    }

    // Members are built in this order and destroyed in reverse, so the engine is there before the
    // node is created and outlasts the owner.
    Engine engine{{.seed = 7}};
    Object owner;
    Node& node = Node::Create("moved");
    std::string notes;
};

TEST(Ease, CurvesAreContinuousAndFinishExactly) {
    for (const Ease ease :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack, Ease::InOutBack}) {
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
        for (int i = 0; i < 200; ++i) {
            // A change of 0.03 over a step of 1/200 allows a slope of up to 6, enough for the
            // steep curves but not for a jump.
            ASSERT_NEAR(Eased(ease, i / 200.0f), Eased(ease, (i + 1) / 200.0f), 0.03f) << static_cast<int>(ease);
        }
    }
    EXPECT_LT(Eased(Ease::InOutBack, 0.2f), 0);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST_F(TweensTest, StartsFromTheValueAfterItsDelayAndCompletesOnce) {
    // The start is read when the delay ends, so the move to x = 2 at 400 ms counts. At one second
    // the tween is half through, where the default ease has covered three quarters: 2 + 8 * 0.75 =
    // 8.
    const Tween tween = Tweens::Move(&owner, node, {10, 0.3f}, 1).SetDelay(0.5f).OnComplete(Note("done"));
    engine.Advance(400ms);
    node.SetPosition({2, 0});
    engine.Advance(600ms);
    EXPECT_FLOAT_EQ(node.Position().x, 8);
    EXPECT_TRUE(tween.IsPlaying());

    engine.Advance(2s);
    tween.Complete();
    EXPECT_EQ(node.Position(), (Vec2{10, 0.3f}));
    EXPECT_EQ(notes, "done");
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweensTest, SpeedJumpAndRotationTakeTheExpectedPaths) {
    Node& jumper = Node::Create("jumper");
    // From 350 to 10 the short way leads through 0, which is where half the time must find it; the
    // long way would give 180.
    node.SetLocalRotation(350);
    Tweens::MoveAtSpeed(&owner, node, {6, 8}, 10);
    Tweens::Rotate(&owner, node, 10, 1).SetEase(Ease::Linear);
    Tweens::Jump(&owner, jumper, {4, 0}, 2, 1).SetEase(Ease::Linear);
    engine.Advance(500ms);
    EXPECT_EQ(node.Position(), (Vec2{3, 4}));
    EXPECT_FLOAT_EQ(node.LocalRotation(), 0);
    EXPECT_EQ(jumper.Position(), (Vec2{2, 2}));
}

TEST_F(TweensTest, EndsSilentlyWithItsOwnerOrItsTarget) {
    auto shortLived = std::make_unique<Object>();
    Node& pooled = Node::Create("pooled");
    Lamp& lamp = Node::Create("lamp").AddComponent<Lamp>();
    Tweens::Move(shortLived.get(), node, {1, 0}, 1).OnComplete(Note("owner"));
    Tweens::Move(&owner, pooled, {1, 0}, 1).OnComplete(Note("pooled"));
    Tweens::Property(&owner, lamp, &Lamp::GetColor, &Lamp::SetColor, Colors::White, 1).OnComplete(Note("lamp"));
    engine.Advance(500ms);
    EXPECT_FLOAT_EQ(lamp.color.r, 0.75f);

    shortLived.reset();
    pooled.Recycle();
    lamp.GetNode().Destroy();
    engine.Advance(1s);
    EXPECT_FLOAT_EQ(node.Position().x, 0.75f);
    EXPECT_FLOAT_EQ(pooled.Position().x, 0.75f);
    EXPECT_EQ(notes, "");
}

TEST_F(TweensTest, ASequenceKeepsItsOrderEvenWithinOneLongFrame) {
    // The joined scaling outlasts the move, so the first step ends at 0.08 s and the interval at
    // 0.1 s. The second move runs from there to 0.2 s, and at 150 ms it is halfway from 4 to 8.
    Tweens::Sequence(&owner)
        .Append(Tweens::MoveX(&owner, node, 4, 0.05f).OnComplete(Note("a")))
        .Join(Tweens::Scale(&owner, node, {2, 2}, 0.08f))
        .AppendInterval(0.02f)
        .AppendCallback(Note("b"))
        .Append(Tweens::MoveX(&owner, node, 8, 0.1f).SetEase(Ease::Linear))
        .OnComplete(Note("c"));
    engine.Step(150ms);
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(node.LocalScale(), (Vec2{2, 2}));
    EXPECT_FLOAT_EQ(node.Position().x, 6);
    engine.Step(50ms);
    EXPECT_EQ(notes, "abc");
}

TEST_F(TweensTest, CallbacksMayKillRestartAndThrow) {
    const LogCapture log;
    Tween killer = Tweens::Move(&owner, node, {1, 0}, 0).OnComplete(Note("killed"));
    killer.OnUpdate({&owner, [&] { killer.Kill(); }});
    // A tween that throws is ended: run again on later frames, it would log more than one line.
    Tweens::Run(&owner, nullptr, 1, [](float) { throw std::runtime_error("broken"); });
    int rounds = 0;
    std::function<void()> again = [&] {
        ++rounds;
        Tweens::DelayedCall(0, {&owner, again});
    };
    again();

    engine.Advance(60ms);
    Tweens::KillAll(&owner);
    engine.Advance(60ms);
    // The direct call counts one and the first 60 ms add three; after KillAll the count stands
    // still.
    EXPECT_EQ(rounds, 4);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(TweensTest, OnlyRealTimeRunsWhileTheGameIsPaused) {
    Time::SetScale(0);
    Tweens::DelayedCall(0.1f, Note("scaled"));
    Tweens::DelayedCall(0.1f, Note("real")).InRealTime();
    // A delay that is not a number counts as none, so this runs even with time stopped.
    Tweens::DelayedCall(std::nanf(""), Note("at once,"));
    engine.Advance(200ms);
    EXPECT_EQ(notes, "at once,real");
}

TEST_F(TweensTest, OverlappingShakesLeaveTheNodeWhereItWas) {
    node.SetLocalPosition({1, 2});
    Tweens::Shake(&owner, node, 0.5f, 1);
    engine.Advance(100ms);
    EXPECT_NEAR(Distance(node.LocalPosition(), {1, 2}), 0.5f, 1e-3f);
    // The second shake starts while the node is displaced by the first. Were that place taken for
    // its home, the node would end half a unit away.
    Tweens::Shake(&owner, node, 0.5f, 2);
    engine.Advance(3s);
    EXPECT_EQ(node.LocalPosition(), (Vec2{1, 2}));
}

} // namespace
} // namespace solvarin
