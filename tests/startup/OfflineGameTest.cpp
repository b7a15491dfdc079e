/*
 * Plays the small offline game that the client enters when the version check answers "0" with
 * GooglePlay set. The fixture's constructor brings every test to the first stage, recognised by
 * its 60s clock. The tests then steer by dragging the on-screen stick or call the hero and
 * monsters directly, and judge the result by positions and by the texts on screen.
 */
#include "core/Config.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "startup/StartupScenes.hpp"
#include "startup/offline/GameManagerOffline.hpp"
#include "tests/startup/StartupJourney.hpp"
#include "ui/widgets/ClickAction.hpp"

namespace solvarin {
namespace {

class OfflineGame : public StartupJourney {
protected:
    static constexpr float StartX = -6.55f;
    static constexpr float StickRadius = 80;

    OfflineGame() {
        Server().OverrideReply("home/version-status", sandbox::WebReply{"0"});
        StartClient();
        Config::Build().GooglePlay = true;
        WaitFor(Text("60s"));
    }

    static PlayerOffline& Hero() { return *Scenes::FindComponent<PlayerOffline>(); }
    static float HeroX() { return Hero().GetNode().Position().x; }
    static std::vector<EnemyOffline*> Monsters() { return Scenes::Root().GetComponentsInChildren<EnemyOffline>(); }

    // The deflection is a share of the stick's radius, and its sign gives the direction: 0.9 drags
    // 72 to the right, -0.9 as far to the left.
    void Steer(float deflection, Milliseconds time) { Drag("joystickBackground", {deflection * StickRadius, 0}, time); }

    /// Walks up to the monster and strikes it once.
    void Strike(const EnemyOffline& monster) {
        const auto gap = [&monster] { return monster.GetNode().Position().x - HeroX(); };
        // The gap is measured anew after each short push, because the monster may move as well;
        // its sign picks the side to walk to.
        while (std::abs(gap()) > 1.5f) {
            Steer(std::copysign(0.9f, gap()), 100ms);
        }
        Tap("_btnAtk");
    }
};

TEST_F(OfflineGame, TenHitsClearTheFirstStageAndTheSecondStartsOverWhenItsTimeRunsOut) {
    for (int hit = 0; hit < EnemyOffline::FullHp; ++hit) {
        Wait(2s);
        ASSERT_EQ(TextOf("_comboText"), "1");
        Strike(*Monsters().at(0));
        // If this tap counted as a hit, the monster would fall early and the check for "1" above
        // would fail on a later round.
        Tap("_btnAtk"); // Too soon.
    }
    EXPECT_EQ(TextOf("_timeLeftText"), "120s");
    ASSERT_EQ(Monsters().size(), 2u);

    // Striking until the text leaves "2" makes the later check for "2" prove that the stage was
    // set up afresh.
    while (TextOf("_comboText") == "2") {
        Wait(2s);
        Strike(*Monsters()[0]);
    }
    WaitUntil([this] { return TextOf("_timeLeftText") == "5s"; }, "the end of the stage", 120s);
    WaitFor(Text("120s"), 1s);
    EXPECT_EQ(TextOf("_comboText"), "2");
    EXPECT_FLOAT_EQ(HeroX(), StartX);
    EXPECT_THAT(WebRequests("bundles/"), testing::IsEmpty());
}

TEST_F(OfflineGame, TheStickHasADeadZoneAndYieldsToAClickActionUnderIt) {
    // A deflection of 0.2 is a drag of 16 and must do nothing, while 0.3, a drag of 24, must move
    // the hero: the edge of the dead zone lies between them.
    Steer(0.2f, 500ms);
    EXPECT_FLOAT_EQ(HeroX(), StartX);
    Steer(0.3f, 500ms);
    EXPECT_GT(HeroX(), StartX + 1);

    const float x = HeroX();
    // The point is a full radius right of the handle, where the stick would steer if it took the
    // touch. The lever lives in the world, so the point is converted for it.
    const Vec2 touch = Service<UiSystem>().VisibleRect(WaitFor("handle"))->Center() + Vec2{StickRadius, 0};
    Node& lever = Node::Create("lever");
    lever.SetPosition(Camera::Main()->WindowToWorld(touch));
    int calls = 0;
    lever.AddComponent<ClickAction>().call.Add(&lever, [&calls] { ++calls; });
    Wait(100ms);
    TapAt(touch);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(HeroX(), x);
}

TEST_F(OfflineGame, AReleaseDuringAnAttackStopsTheCharacterWhenThePoseEnds) {
    Hero().Input(1);
    Hero().Atk();
    // The release arrives in the middle of the attack. It must be remembered until the pose ends;
    // if it were lost, the hero would still be walking in the second wait.
    Hero().Input(0);
    Wait(1100ms);
    const float x = HeroX();
    EXPECT_GT(x, StartX + 1);
    Wait(1s);
    EXPECT_FLOAT_EQ(HeroX(), x);
}

TEST_F(OfflineGame, InANarrowWindowTheViewFollowsTheCharacterToEitherEnd) {
    Service<Window>().SetResolution(1024, 768, false);
    const auto inView = [] {
        // Half a body on each side must fit, so the hero counts as in view only when he is not cut
        // off by the edge.
        constexpr float HalfBody = 1;
        const Rect view = Camera::Main()->View();
        return view.min.x <= HeroX() - HalfBody && HeroX() + HalfBody <= view.max.x;
    };
    Wait(100ms);
    EXPECT_TRUE(inView());
    for (const float side : {1.0f, -1.0f}) {
        Steer(side * 0.9f, 5s);
        EXPECT_TRUE(inView()) << side;
    }
}

TEST_F(OfflineGame, AMonsterWithOnePatrolPointStandsAndDiesOnlyOnce) {
    EnemyOffline& monster = *Monsters().at(0);
    const Vec2 offTheEdge{12.5f, 1.62f};
    monster.GetNode().SetPosition(offTheEdge);
    // Init has to follow the move, so that the patrol is worked out from the new position.
    monster.Init();
    Wait(3s);
    EXPECT_EQ(monster.GetNode().Position(), offTheEdge);

    // Only the hit that brings the count to FullHp may return true; the two extra ones strike a
    // dead monster and must return false.
    for (int hit = 1; hit <= EnemyOffline::FullHp + 2; ++hit) {
        EXPECT_EQ(monster.TakeDamage(), hit == EnemyOffline::FullHp);
    }
}

} // namespace
} // namespace solvarin
