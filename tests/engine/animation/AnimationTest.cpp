/*
 * Checks skeletal figures from their XML data through playback to drawing, and at the end the
 * simpler node animator. Most tests play clips on one small rig, advance it by hand and compare
 * where its outermost bone lies, with the events it raised kept in order in a list. Others step
 * the whole engine and read counters for draws, posings and steps, which guard what an idle or
 * crowded scene may cost. The remaining ones cover loading: inheritance between rigs, refused data
 * and the identity numbers used for sharing poses.
 */
#include "engine/Engine.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/RigData.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/animation/RigWidget.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/templates/Element.hpp"
#include "engine/widgets/Canvas.hpp"
#include "tests/engine/LogCapture.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace solvarin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Positions are in pixels from the figure's origin with y pointing down, 100 to a unit, so the tip
// rests at (1, 1) and its joint at (0, 1). They are not relative to the parent, and a child may be
// listed before it. The tip is one unit from the joint, so turning the arm by 90 degrees brings it
// to (0, 0). A fade of 0 makes clips change at once unless a test asks for a blend. "swing chop"
// gives one clip two names.
constexpr std::string_view Arm = R"(<Rig fade="0">
  <Bone name="tip" parent="arm" at="100 -100"/>
  <Bone name="arm" at="0 -100"/>
  <Pose name="down" arm="90"/>
  <Clip name="swing chop" ease="Linear">
    <Key t="0" pose="" event="begin"/>
    <Key t="0.5" event="hit"/>
    <Key t="1" pose="down"/>
  </Clip>
  <Clip name="slide" length="1" cyclic="true" ease="Linear"><Key t="0" arm="x0"/><Key t="0.5" arm="x100"/></Clip>
  <Clip name="reach"><Key t="0" tip="x100"/></Clip>
</Rig>)";

class RigTest : public testing::Test {
protected:
    // These recorders are attached before any test adds a listener of its own, so a name is noted
    // before such a listener reacts to it.
    RigTest() {
        figure.SetData(Rig("Arm", Arm));
        Note(figure.ClipStarted, "start ");
        Note(figure.ClipCompleted, "end ");
        Note(figure.Signalled, "");
    }

    // Registers the text under the path and loads it from there. The result is null if the rig is
    // refused.
    static Asset<RigData> Rig(std::string_view path, std::string_view xml) {
        Assets::Provide(path, AssetKind::Xml, std::string(xml));
        return Assets::Load<RigData>(path);
    }

    void Note(Event<std::string_view>& event, std::string prefix) {
        event.Add(&figure, [=, this](std::string_view name) { heard.push_back(prefix + std::string(name)); });
    }

    // Needs a figure with data, because value() throws when the bone has no position. A failure
    // prints where the tip really is.
    testing::AssertionResult TipIsAt(Vec2 expected) {
        const Vec2 tip = figure.BonePosition("tip").value();
        return testing::AssertionResult(Distance(tip, expected) < 0.001f) << "it is at " << tip.x << ' ' << tip.y;
    }

    Engine engine;
    // Declared after the engine, which has to exist before a node can be created.
    RigView& figure = Node::Create("Figure").AddComponent<RigView>();
    std::vector<std::string> heard;
};

TEST_F(RigTest, ChildrenFollowTheirJointAndTheLastPoseIsHeld) {
    EXPECT_TRUE(TipIsAt({1, 1}));
    figure.Play("chop", {.speed = 2});
    // A quarter of a second at double speed is half the clip, so the arm stands at 45 degrees: the
    // tip is at (0.7071, 1 - 0.7071).
    figure.Advance(0.25f);
    EXPECT_TRUE(TipIsAt({0.7071f, 0.2929f}));
    figure.Advance(5);
    // A second long step past the end holds the pose and reports the end no further time.
    figure.Advance(5);
    EXPECT_TRUE(TipIsAt({0, 0}));
    EXPECT_THAT(heard, ElementsAre("start chop", "begin", "hit", "end chop"));
    figure.Stop();
    EXPECT_TRUE(TipIsAt({1, 1}));
}

TEST_F(RigTest, ACyclicClipLeadsBackAndAHigherTrackAddsItsParts) {
    figure.Play("slide", {.loop = true});
    // One round is 1 s, so this is 0.875 s into the second. The last key, at 0.5 s, leads back to
    // the first, and a quarter of the way out is left: 25 pixels, or 0.25.
    figure.Advance(1.875f);
    EXPECT_TRUE(TipIsAt({1.25f, 1}));
    figure.Play("reach", {.track = 1});
    // The higher track's shift of one unit is added to what the lower one does, not put in its
    // place.
    EXPECT_TRUE(TipIsAt({2.25f, 1}));
}

TEST_F(RigTest, AQueuedClipWaitsForTheRoundAndItsDelay) {
    figure.Play("slide", {.loop = true});
    figure.Queue("swing", {.delay = 0.25f});
    figure.Advance(1);
    // The delay counts from the end of the round at 1 s. At 1.125 s the old clip is still current,
    // and at 1.25 s the new one begins.
    figure.Advance(0.125f);
    EXPECT_EQ(figure.CurrentClip(), "slide");
    figure.Advance(0.125f);
    EXPECT_THAT(heard, ElementsAre("start slide", "end slide", "start swing"));

    figure.Queue("slide");
    figure.Play("reach");
    figure.Advance(3);
    EXPECT_EQ(figure.CurrentClip(), "reach") << "playing drops the queue";
}

TEST_F(RigTest, StoppingEveryTrackEmptiesThosePlayingAndThoseWaiting) {
    figure.Play("slide", {.loop = true});
    figure.Play("reach", {.track = 1});
    // Nothing plays on this track, so its clip waits for the delay alone.
    figure.Queue("chop", {.track = 2, .delay = 0.5f});
    figure.Advance(0.25f);
    figure.StopAll();
    EXPECT_TRUE(TipIsAt({1, 1})) << "at rest at once";
    EXPECT_TRUE(figure.IsStill());
    heard.clear();
    figure.Advance(1);
    EXPECT_THAT(heard, ElementsAre()) << "the queue went with its track";
    for (const int track : {0, 1, 2}) {
        EXPECT_EQ(figure.CurrentClip(track), "");
    }

    figure.StopAll();
    EXPECT_TRUE(figure.IsStill()) << "stopping an idle figure changes nothing";
    figure.Queue("reach", {.track = 2});
    EXPECT_EQ(figure.CurrentClip(2), "reach") << "an emptied track starts what it is given at once";
    EXPECT_TRUE(TipIsAt({2, 1}));
}

TEST_F(RigTest, ShortStepsBetweenSignalsPoseAndSignalAsOneLongStep) {
    RigView& other = Node::Create("Other").AddComponent<RigView>();
    other.SetData(figure.Data());
    other.Play("chop");
    // The reference reaches 0.375 s in one step. Eighths of a second are exact in binary, so three
    // short steps add up to the same moment without rounding.
    other.Advance(0.375f);
    figure.Play("chop");
    for (int step = 0; step < 3; ++step) {
        figure.Advance(0.125f);
    }
    EXPECT_THAT(heard, ElementsAre("start chop", "begin"));
    EXPECT_TRUE(TipIsAt(other.BonePosition("tip").value()));
    EXPECT_FLOAT_EQ(figure.SecondsToEnd().value(), 0.625f);
    EXPECT_FALSE(figure.IsStill());

    figure.Queue("reach", {.track = 1, .delay = 0.25f});
    // This brings the clip to 0.5 s, exactly the time of its signal, which has to sound in this
    // step and not in the next.
    figure.Advance(0.125f);
    EXPECT_THAT(heard, ElementsAre("start chop", "begin", "hit"));
    figure.Advance(0.125f);
    EXPECT_EQ(figure.CurrentClip(1), "reach") << "a queue's wait is counted beside a clip that plays alone";
    figure.Stop(1);
    figure.Advance(0.25f);
    // Half a second of short steps and the last quarter have brought the clip to 0.875 s, which
    // leaves 0.125 s.
    EXPECT_FLOAT_EQ(figure.SecondsToEnd().value(), 0.125f);
    figure.Advance(0.125f);
    EXPECT_THAT(heard, ElementsAre("start chop", "begin", "hit", "start reach", "end chop"));
    EXPECT_TRUE(TipIsAt({0, 0}));
    EXPECT_TRUE(figure.IsStill());

    figure.Play("slide", {.loop = true});
    figure.Advance(0.25f);
    figure.Advance(0.5f);
    figure.Play("chop");
    EXPECT_TRUE(TipIsAt({1, 1})) << "a clip started anew starts from its beginning";
}

TEST_F(RigTest, AListenerToldInAdvancingFindsTheFigureAtTheMomentReached) {
    RigView& other = Node::Create("Other").AddComponent<RigView>();
    other.SetData(figure.Data());
    other.Play("chop");
    other.Advance(0.75f);
    std::optional<Vec2> tipAtHit;
    figure.Signalled.Add(&figure, [&](std::string_view) { tipAtHit = figure.BonePosition("tip"); });
    figure.Play("chop");
    figure.Advance(0.25f);
    // The first step has already raised "begin", which filled the value. Clearing it makes sure
    // that what is read next belongs to "hit".
    tipAtHit.reset();
    // The step runs from 0.25 s to 0.75 s and passes the signal at 0.5 s. The listener sees the
    // pose of 0.75 s, the end of the step, which the second figure provides for comparison.
    figure.Advance(0.5f);
    ASSERT_TRUE(tipAtHit);
    EXPECT_LT(Distance(*tipAtHit, other.BonePosition("tip").value()), 0.001f) << "not where the step began";
}

TEST_F(RigTest, TheTimeToTheEndOfAClipCountsItsSpeedAndTheFigures) {
    EXPECT_EQ(figure.SecondsToEnd(), std::nullopt) << "nothing plays";
    figure.Play("swing", {.speed = 2});
    // The clip's speed of 2 and the figure's scale of 0.5 cancel out, so the clip of one second
    // has 0.75 s left after a quarter.
    figure.SetTimeScale(0.5f);
    figure.Advance(0.25f);
    EXPECT_FLOAT_EQ(figure.SecondsToEnd().value(), 0.75f);
    figure.Advance(0.75f);
    EXPECT_EQ(figure.SecondsToEnd(), std::nullopt) << "it holds its last pose";

    figure.Play("swing");
    figure.SetTimeScale(0);
    EXPECT_EQ(figure.SecondsToEnd(), std::nullopt) << "frozen";
    figure.SetTimeScale(1);
    figure.Play("slide", {.loop = true});
    EXPECT_EQ(figure.SecondsToEnd(), std::nullopt) << "a loop";
    EXPECT_EQ(figure.SecondsToEnd(7), std::nullopt);
}

TEST_F(RigTest, ACrossFadeStartsFromThePoseOnScreen) {
    figure.Play("slide");
    figure.Advance(0.5f);
    // A speed of 0 holds the new clip on its first pose, so any movement seen comes from the fade.
    // The tip goes from 2 through 1.5 at half the fade to 1, and stays there once the fade is
    // over.
    figure.Play("swing", {.speed = 0, .fade = 0.2f});
    EXPECT_TRUE(TipIsAt({2, 1}));
    figure.Advance(0.1f);
    EXPECT_TRUE(TipIsAt({1.5f, 1}));
    figure.Advance(0.2f);
    EXPECT_TRUE(TipIsAt({1, 1}));
}

TEST_F(RigTest, FiguresThatFadeAtOnceEachFadeFromTheirOwnPose) {
    // Room to fade from is lent to a figure only while it fades: one that fades later takes what another gave back.
    const auto tipOf = [](RigView& view) { return view.BonePosition("tip").value(); };
    RigView& other = Node::Create("Other").AddComponent<RigView>();
    RigView& later = Node::Create("Later").AddComponent<RigView>();
    for (RigView* view : {&other, &later}) {
        view->SetData(Assets::Load<RigData>("Arm"));
    }
    figure.Play("slide");
    figure.Advance(0.5f);
    other.Play("slide");
    // A quarter of a second takes this figure half as far as the others, so its tip is at 1.5 when
    // its fade begins.
    other.Advance(0.25f);
    later.Play("slide");
    later.Advance(0.5f);

    figure.Play("swing", {.speed = 0, .fade = 0.2f});
    other.Play("swing", {.speed = 0, .fade = 0.4f});
    figure.Advance(0.1f);
    // Half of its longer fade has passed, so the tip is halfway between 1.5 and 1. The first
    // figure, also at half, is halfway between 2 and 1.
    other.Advance(0.2f);
    EXPECT_TRUE(TipIsAt({1.5f, 1}));
    EXPECT_LT(Distance(tipOf(other), {1.25f, 1}), 0.001f) << tipOf(other).x;

    figure.Advance(0.2f);
    // Begins after the first figure's fade has ended and while the second's is still running,
    // which is when mixed-up storage would show. The second ends three quarters through its fade,
    // at 1 + 0.5 / 4 = 1.125.
    later.Play("swing", {.speed = 0, .fade = 0.2f});
    later.Advance(0.1f);
    other.Advance(0.1f);
    EXPECT_TRUE(TipIsAt({1, 1}));
    EXPECT_LT(Distance(tipOf(later), {1.5f, 1}), 0.001f) << tipOf(later).x;
    EXPECT_LT(Distance(tipOf(other), {1.125f, 1}), 0.001f) << tipOf(other).x;
}

TEST_F(RigTest, WhatIsAbsentOrAbsurdIsHarmless) {
    // An infinite speed in a loop must neither hang the step nor give a bone a position that is
    // not finite.
    figure.Play("swing", {.loop = true, .speed = std::numeric_limits<float>::infinity()});
    // A clip that does not exist, or a track out of range, is refused and leaves the current clip
    // playing.
    EXPECT_FALSE(figure.Play("dance"));
    EXPECT_FALSE(figure.Play("slide", {.track = 99}));
    EXPECT_EQ(figure.ClipLength("dance"), -1);
    figure.Advance(1);
    EXPECT_EQ(figure.CurrentClip(), "swing");
    EXPECT_TRUE(figure.BonePosition("tip")->IsFinite());

    figure.SetData(nullptr);
    EXPECT_FALSE(figure.Queue("swing"));
    EXPECT_FALSE(figure.BonePosition("tip"));
    // A frame must also pass with a figure that has lost its data.
    engine.Advance(40ms);
}

TEST_F(RigTest, AListenerMayReplaceTheClipOrTheData) {
    // Replaces the clip from within its own signal. The rest of the swing is given up, so neither
    // "hit" nor its end is heard.
    figure.Signalled.Add(&figure, [this] { figure.Play("slide"); });
    // Runs while the end of a clip is being reported and removes both the data and the listeners,
    // including this one. The swing queued below therefore never starts.
    figure.ClipCompleted.Add(&figure, [this] { figure.Reinitialize(nullptr); });
    figure.Play("swing");
    figure.Advance(2);
    figure.Queue("swing");
    figure.Advance(2);
    EXPECT_THAT(heard, ElementsAre("start swing", "begin", "start slide", "end slide"));
    EXPECT_TRUE(figure.ClipCompleted.Empty());
}

TEST_F(RigTest, ARigExtendsAnotherWithoutChangingIt) {
    // The new rig moves one bone and makes a clip by stretching an inherited one from 1 s to 4 s.
    // It starts by itself, as the play attribute asks.
    figure.SetData(Rig("Long", R"(<Rig extends="Arm" play="slow">
      <Bone name="tip" at="200 -100"/>
      <Clip name="slow" from="swing" length="4"/>
    </Rig>)"));
    figure.Advance(2);
    // Two seconds is half of the stretched clip, so 45 degrees. The tip now lies two units from
    // the joint, which gives (1.4142, 1 - 1.4142).
    EXPECT_TRUE(TipIsAt({1.4142f, -0.4142f}));
    EXPECT_THAT(heard, ElementsAre("start slow", "begin", "hit"));
    EXPECT_FALSE(Assets::Load<RigData>("Arm")->clips.contains("slow"));
}

TEST_F(RigTest, ABadRigIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Bone name="a" parent="b"/>)", ":2: there is no part"},
        {R"(<Bone name="a" parent="a"/>)", "its own ancestor"},
        {R"(<Bone name="a" size="2"/>)", ":2: <Bone> has no attribute"},
        {R"(<Bone name="a"/><Pose name="p" a="z4"/>)", "no term"},
        {R"(<Slot name="a"/>)", "no sheet has"},
    };
    // The body is put on the second line of the text, which is the line the messages have to name.
    // Each rig gets a path of its own.
    for (int index = 0; const auto& [body, problem] : cases) {
        // Lives for one round, since a capture clears the log's observer when it goes and two must
        // not overlap.
        const LogCapture log;
        EXPECT_FALSE(Rig(fmt::format("Bad{}", index++), fmt::format("<Rig sheet=\"None\">\n{}</Rig>", body)));
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(problem)));
    }
    const LogCapture log;
    // A rig that extends itself has to be refused rather than followed without end.
    EXPECT_FALSE(Rig("Loop", R"(<Rig extends="Loop"/>)"));
}

TEST_F(RigTest, AFollowerStaysOnTheBoneOfAMirroredFigure) {
    figure.GetNode().SetLocalScale({-2, 2});
    figure.Play("slide");
    Node& marker = Node::Create("Marker");
    marker.AddComponent<BoneFollower>().Follow(&figure, "tip");
    engine.Advance(500ms);
    // Half a second into the slide the tip is at (2, 1) in the figure. The scale of (-2, 2) makes
    // that (-4, 2), so the follower must take in the mirroring.
    EXPECT_LT(Distance(marker.Position(), {-4, 2}), 0.01f);
}

TEST_F(RigTest, ACrowdIsOneDrawCallAndWhatIsOutOfViewIsNotDrawn) {
    for (int index = 0; index < 200; ++index) {
        RigView& hero = Node::Create("Hero").AddComponent<RigView>();
        hero.SetData(Assets::Load<RigData>("Figures/Hero"));
        // Odd ones stand in view at 3, even ones far outside at 80, which leaves 100 of the 200 to
        // draw.
        hero.GetNode().SetPosition({index % 2 ? 3.0f : 80.0f, 0});
    }
    engine.Advance(40ms);
    EXPECT_EQ(Service<Renderer>().Statistics().drawables, 100u) << "the arm, which shows nothing, passed over";
    EXPECT_EQ(Service<Renderer>().Statistics().drawCalls, 1u);
}

TEST_F(RigTest, AFigureThatStandsStillShowingNothingCostsAFrameNothing) {
    // The arm has no sprites, as a unit's effects show none until they are played.
    RigView& hero = Node::Create("Hero").AddComponent<RigView>();
    hero.SetData(Assets::Load<RigData>("Figures/Hero"));
    const DrawStatistics& drawn = Service<Renderer>().Statistics();
    engine.Advance(40ms);
    EXPECT_EQ(drawn.looked, 1u) << "the hero alone";
    const std::size_t heroAlone = drawn.triangles;
    EXPECT_GT(heroAlone, 0u);

    // At twenty times the speed the clip lasts 50 ms: it is still playing after the first 20 ms
    // and over well before the next check.
    figure.Play("chop", {.speed = 20});
    engine.Advance(20ms);
    EXPECT_EQ(drawn.looked, 2u) << "while it plays";
    engine.Advance(100ms);
    EXPECT_FALSE(figure.IsPlaying());
    EXPECT_EQ(drawn.looked, 1u) << "once it holds its last pose";

    figure.SetData(hero.Data());
    engine.Advance(20ms);
    EXPECT_EQ(drawn.looked, 2u) << "given data that shows";
    EXPECT_EQ(drawn.triangles, 2 * heroAlone);
    hero.SetData(nullptr);
    engine.Advance(40ms);
    EXPECT_EQ(drawn.looked, 1u) << "without data";
}

TEST_F(RigTest, AFigureIsPosedOnceAFrameWhileItMovesAndKeepsItsPoseWhileItStaysStill) {
    // The posing counter covers all figures, so the arm is switched off to leave the hero alone in
    // the count.
    figure.GetNode().SetActive(false);
    RigView& hero = Node::Create("Hero").AddComponent<RigView>();
    hero.SetData(Assets::Load<RigData>("Figures/Hero"));
    hero.SetOutline({1, 1, 1, 1}, 0.1f);
    std::vector<std::size_t> triangles;
    const auto posingsInAFrame = [&] {
        // The counter only grows, so one frame's share is the difference across it. The triangles
        // are noted each time to prove that a kept pose draws the same as a fresh one.
        const std::size_t before = RigPlayer::Posings();
        engine.Advance(20ms);
        triangles.push_back(Service<Renderer>().Statistics().triangles);
        return RigPlayer::Posings() - before;
    };

    ASSERT_TRUE(hero.IsPlaying());
    EXPECT_EQ(posingsInAFrame(), 1u) << "nine passes, one pose";
    EXPECT_EQ(posingsInAFrame(), 1u);
    hero.SetTimeScale(0);
    EXPECT_EQ(posingsInAFrame(), 1u) << "once more, to keep the parts that show";
    EXPECT_EQ(posingsInAFrame(), 0u);
    EXPECT_EQ(posingsInAFrame(), 0u);
    EXPECT_TRUE(hero.BonePosition("root").has_value());
    EXPECT_EQ(posingsInAFrame(), 0u) << "asking where a bone is changes nothing";
    EXPECT_GT(triangles.back(), 30u);
    EXPECT_THAT(triangles, testing::Each(triangles.back())) << "what is kept draws the same";

    hero.SetTimeScale(1);
    EXPECT_EQ(posingsInAFrame(), 1u);
}

TEST_F(RigTest, AFigureThatHasNothingToPlayIsPassedOverUntilItIsGivenAClip) {
    std::vector<RigView*> figures{&figure};
    for (int index = 0; index < 9; ++index) {
        RigView& other = Node::Create("Figure").AddComponent<RigView>();
        other.SetData(figure.Data());
        figures.push_back(&other);
    }
    const auto framesAdvanced = [&] {
        const std::size_t before = Service<SceneGraph>().StepsRun();
        engine.Advance(20ms);
        return Service<SceneGraph>().StepsRun() - before;
    };
    // New figures advance once before they are found to have nothing to play, so the first count
    // is thrown away.
    framesAdvanced();
    EXPECT_EQ(framesAdvanced(), 0u) << "with no clip, none";

    // 50 ms of playing and a delay of 50 ms both run out in the third frame of 20 ms. All three
    // frames thus step two figures. After that the first holds its pose and the other is playing
    // its clip.
    figure.Play("chop", {.speed = 20});
    figures[4]->Queue("swing", {.delay = 0.05f});
    EXPECT_EQ(framesAdvanced(), 2u) << "the one playing, the one waiting for its clip";
    EXPECT_EQ(framesAdvanced(), 2u);
    EXPECT_EQ(framesAdvanced(), 2u);
    EXPECT_TRUE(figures[4]->IsPlaying()) << "started after its delay";
    EXPECT_THAT(heard, ElementsAre("start chop", "begin", "hit", "end chop"));
    EXPECT_TRUE(TipIsAt({0, 0})) << "played to its end";
    EXPECT_EQ(framesAdvanced(), 1u) << "the one that still plays";

    figure.Play("slide", {.loop = true});
    EXPECT_EQ(framesAdvanced(), 2u);
    figures[7]->SetData(figure.Data());
    EXPECT_EQ(framesAdvanced(), 3u) << "given data anew, it advances once and finds nothing to play";
    // 1.2 s, enough for the swing of one second to finish, which leaves the loop as the only
    // figure to step.
    for (int frame = 0; frame < 60; ++frame) {
        framesAdvanced();
    }
    EXPECT_EQ(framesAdvanced(), 1u) << "the looping one";
}

TEST_F(RigTest, FiguresThatShowTheSameClipAtTheSameMomentArePosedOnce) {
    figure.GetNode().SetActive(false);
    std::vector<RigView*> crowd;
    for (int index = 0; index < 20; ++index) {
        RigView& hero = Node::Create("Hero").AddComponent<RigView>();
        hero.SetData(Assets::Load<RigData>("Figures/Hero"));
        hero.GetNode().SetPosition({index * 0.5f, 0});
        crowd.push_back(&hero);
    }
    const auto posingsInAFrame = [&] {
        const std::size_t before = RigPlayer::Posings();
        engine.Advance(20ms);
        return RigPlayer::Posings() - before;
    };

    EXPECT_EQ(posingsInAFrame(), 1u);
    const std::size_t triangles = Service<Renderer>().Statistics().triangles;
    EXPECT_EQ(posingsInAFrame(), 1u);
    for (RigView* runner : {crowd[3], crowd[4]}) {
        // Without a fade both runners are in the same state from the start and can share a pose. A
        // fade would tie each to the pose it came from.
        ASSERT_TRUE(runner->Play("Run", {.loop = true, .fade = 0}));
    }
    crowd[5]->Play("Run", {.loop = true, .track = 1, .fade = 0});
    crowd[6]->Play("Run", {.loop = true, .fade = 1});
    EXPECT_EQ(posingsInAFrame(), 4u) << "the idle ones, the two running in step, the one on two tracks, the fading one";
    crowd[3]->Stop();
    crowd[4]->Stop();
    // Only the second track is stopped, so this hero drops back among the idle ones. Three are
    // left at rest.
    crowd[5]->Stop(1);
    crowd[6]->Stop();
    EXPECT_EQ(posingsInAFrame(), 2u) << "the idle ones and those at rest";
    // One posing serves the idle ones, and each of the three at rest takes one to keep a pose of
    // its own. From the next frame on those three cost nothing.
    EXPECT_EQ(posingsInAFrame(), 4u) << "the idle ones, and those at rest once more to keep their pose";
    EXPECT_EQ(posingsInAFrame(), 1u);
    EXPECT_EQ(Service<Renderer>().Statistics().triangles, triangles);
}

TEST_F(RigTest, FiguresShareWhatTheyShowOnlyWithFiguresOfTheSameData) {
    // The shared lists know data by its serial, which a copy, or data read again, does not share.
    const RigData copy = *figure.Data();
    RigData moved = RigData(copy);
    EXPECT_NE(copy.serial.Value(), figure.Data()->serial.Value());
    EXPECT_NE(moved.serial.Value(), copy.serial.Value());
    // The same text loaded under another path is other data as far as sharing goes.
    EXPECT_NE(Rig("Arm again", Arm)->serial.Value(), figure.Data()->serial.Value());
}

TEST_F(RigTest, DataAndClipsReadAgainAreKnownByTheSameNumbersWhereverTheyLie) {
    // The shared lists are placed by these, so that a run shares as a run before it did whatever the heap did.
    const AssetData source{.path = "Figures/Arm", .bytes = std::string(Arm)};
    const std::shared_ptr<RigData> first = RigData::Decode(source);
    // Decoding the same source twice gives different serials, which tell live data apart, but
    // equal keys, which depend on the path and so repeat from run to run.
    const std::shared_ptr<RigData> again = RigData::Decode(source);
    EXPECT_NE(first->serial.Value(), again->serial.Value());
    EXPECT_EQ(first->key, again->key);
    EXPECT_NE(first->key, RigData::Decode({.path = "Figures/Other arm", .bytes = std::string(Arm)})->key);
    for (const std::string_view clip : {"swing", "slide", "reach"}) {
        EXPECT_EQ(first->clips.find(clip)->second->key, again->clips.find(clip)->second->key) << clip;
    }
    // Both names point to the same clip object, so figures playing either can be treated alike.
    EXPECT_EQ(first->clips.find("swing")->second, first->clips.find("chop")->second) << "one clip under two names";
    EXPECT_NE(first->clips.find("swing")->second->key, first->clips.find("slide")->second->key);
}

TEST_F(RigTest, AWidgetAsksForTheSizeOfItsFigureAndDrawsIt) {
    Node& canvas = Node::Create("Canvas");
    canvas.AddComponent<Canvas>();
    RigWidget& portrait = Node::Create("Portrait", &canvas).AddComponent<RigWidget>();
    engine.Advance(20ms);
    // Without data the widget draws nothing, and the frame still completes.
    EXPECT_EQ(Service<Renderer>().Statistics().triangles, 0u);

    portrait.SetData(Assets::Load<RigData>("Figures/Hero"));
    engine.Advance(20ms);
    EXPECT_NEAR(portrait.GetWidget().PreferredHeight(500), 305, 15);
    EXPECT_GT(Service<Renderer>().Statistics().triangles, 30u);
}

TEST_F(RigTest, EveryRigOfTheGameLoads) {
    Assets::MountPacked();
    // Begins after the mount, so only lines logged while the rigs load are counted.
    const LogCapture log;
    int rigs = 0;
    for (const std::string& path : Assets::List("", AssetKind::Xml)) {
        // The text is searched first because the XML assets include more than rigs, and loading
        // those as rigs would fail.
        if (Assets::Read(path, AssetKind::Xml)->bytes.find("<Rig ") != std::string::npos) {
            EXPECT_TRUE(Assets::Load<RigData>(path)) << path;
            ++rigs;
        }
    }
    // Guards against an empty or wrongly filtered list, with which the loop would pass without
    // checking anything.
    EXPECT_GT(rigs, 50);
    EXPECT_THAT(log.lines, ElementsAre());
}

TEST(AnimatorTest, AStateMovesANodeFromWhereItStandsAndHandsOver) {
    Engine engine;
    Node& root = Node::Create("Root");
    Node& icon = Node::Create("Icon", &root);
    icon.SetLocalPosition({5, 0});
    icon.SetLocalScale({2, 2});
    Animator& animator = root.AddComponent<Animator>();
    // The keys are offsets from where the node stands: the first lifts it by 2 and scales it to
    // nothing, and the second, which names no values, is its own place and size.
    animator.SetController(AnimatorController::Read(Element::Parse(R"(<Node>
      <state name="None"/>
      <state name="Drop" node="Icon" next="None">
        <key t="0" move="0 2" scale="0"/><key t="0.2" ease="Linear"/><event t="0.1" name="half"/>
      </state>
    </Node>)",
                                                                   "test")));
    int signals = 0;
    animator.Signalled.Add(&animator, [&] { ++signals; });

    EXPECT_FALSE(animator.Play("Rise"));
    EXPECT_TRUE(animator.Play("Drop"));
    engine.Advance(100ms);
    // Halfway through 0.2 s the lift is down to 1 above (5, 0), and the scale is halfway from 0 to
    // the node's own 2.
    EXPECT_LT(Distance(icon.LocalPosition(), {5, 1}), 0.01f);
    EXPECT_NEAR(icon.LocalScale().x, 1, 0.01f);
    engine.Advance(200ms);
    // The state ends at 0.2 s and hands over to the one named by next. The node is back exactly
    // where it began, and the event in between was raised once.
    EXPECT_EQ(animator.CurrentState(), "None");
    EXPECT_LT(Distance(icon.LocalPosition(), {5, 0}), 0.01f);
    EXPECT_EQ(icon.LocalScale().x, 2);
    EXPECT_EQ(signals, 1);
}

} // namespace
} // namespace solvarin
