/*
 * Checks when status effects, damage numbers, blows and screen overlays appear, where they are
 * drawn and when they go. Effects arrive in three ways: Afflict has the sandbox run them, Tell
 * sends the client a lone message so that its own clock must end them, and calls to
 * HandleAddEffect, RunEfx or ActiveEffectVisual bypass the server altogether. On then looks up a
 * unit's live effect and Numbers lists the texts in flight. Many checks depend on elapsed time,
 * and the helpers themselves let frames pass, which counts towards an effect's duration.
 */
#include "characters/effects/EffectAbility.hpp"
#include "characters/visual/PlayerVisual.hpp"
#include "characters/visual/overhead/PlateSpacing.hpp"
#include "combat/effects/EffectsManager.hpp"
#include "combat/effects/ScreenEffects.hpp"
#include "combat/effects/StatusEffects.hpp"
#include "combat/effects/TextUp.hpp"
#include "combat/impacts/ImpactManager.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/base/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/text/WorldText.hpp"
#include "sandbox/world/Skills.hpp"
#include "tests/combat/FightJourney.hpp"
#include "world/enemies/EnemyHandle.hpp"
#include "world/enemies/EnemyManager.hpp"
#include "world/enemies/EnemySkins.hpp"
#include "world/enemies/EnemyVisual.hpp"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace solvarin {
namespace {

using enum EffectType;
using testing::ElementsAre;
using testing::IsEmpty;

class EffectsJourney : public FightJourney {
protected:
    // Null when the unit does not have the effect, so the result serves as a condition. Ask again
    // after time has passed, since the entry goes when the effect ends.
    static const UnitEffectInfo* On(std::int64_t unit, EffectType type) {
        return Game().Effects().Statuses().Find(unit, type);
    }

    // Misses are written as a word, so that a whole series can be compared with one list.
    static std::vector<std::string> Numbers() {
        std::vector<std::string> texts;
        for (const Ref<TextUp>& number : Game().Effects().Numbers().Live()) {
            texts.push_back(number->IsMiss() ? "miss" : number->Text());
        }
        return texts;
    }

    // Aims at where the monster stands now. Tests copy the result and change single fields to make
    // a missing target, a distant place or a blow of the player's own.
    static Struct_HandleAddEffect Hit(std::int32_t monster, std::int64_t damage) {
        return {.StartPos = Monster(monster).Position(),
                .Value = damage,
                .EfxType = DAMAGE_ALL,
                .IdTarget = monster,
                .TransformTarget = Monster(monster),
                .TypeTarget = TypeTarget::Enemy};
    }

    /// Tells only the client, so that nothing but its own clock ends the effect.
    void Tell(std::int64_t unit, EffectType type, std::int32_t value) {
        // For a timed effect the value is its length in milliseconds. The golden auras outlast
        // theirs.
        Server().Send(CMDClient::UPDATE_TIME_EFFECT, {static_cast<std::int32_t>(type), value, unit});
        Wait(3 * FrameTime);
    }

    // Really walks: each call moves the player to the right if nothing holds him, and uses up 200
    // ms of any running effect.
    bool CanWalk() {
        const float from = MyX();
        PressKey(KeyBindings{}.VectorRight, 200ms);
        return MyX() > from + 0.3f;
    }

    // Takes the number of the art and returns the id under which the loadout knows it; the two
    // need not be equal.
    std::int32_t Teach(std::int32_t art) {
        std::int32_t id = 0;
        OnServer([&](sandbox::Game& game, sandbox::Session& me) {
            id = sandbox::FindArt(game, art)->Id;
            sandbox::Teach(game, me.Me(), id);
        });
        return id;
    }

    static ScreenOverlay& Overlay(std::string_view name) {
        return *Game().GetNode().FindByName(name)->GetComponent<ScreenOverlay>();
    }
};

TEST_F(EffectsJourney, EveryLastingEffectHasItsObjectEndsOnTimeAndIsReused) {
    const std::int32_t monster = Spawn(2300);
    const sandbox::Bot& other = Invite("Bạn", 1700);
    for (const EffectType type : {KI_SINH_1,
                                  KI_SINH_2,
                                  KI_SINH_3,
                                  DOC,
                                  HON_LOAN,
                                  HAP_THU_SAT_THUONG,
                                  TUDIEP_HANDUC,
                                  KHAT_VONG_SINH_TON,
                                  MIEN_SAT_THUONG_HIEU_UNG,
                                  HOI_MAU_HANDUC_5,
                                  CUONG_HOA_BAN_THAN,
                                  CHOANG_BY_TK,
                                  THIEU_DOT_BY_BT,
                                  SILENT_BY_BT,
                                  CAM_HOI_MAU_BY_BT,
                                  DE_TRUNG_TK,
                                  BI_TROI_TUYET_KI_4,
                                  TROI_TUYET_KI_4,
                                  KHIEN_NL_TK1,
                                  BAOTAM,
                                  TANG_HINH_TK,
                                  KIEN_CUONG,
                                  MA_PHONG_BA}) {
        SCOPED_TRACE(NameOf(type));
        // Begins anew for each type, because an object is only expected to be shared among effects
        // of the same type.
        const Node* object = nullptr;
        for (const std::int64_t unit : {myId, other.Id(), std::int64_t{monster}}) {
            Tell(unit, type, 200);
            ASSERT_TRUE(On(unit, type));
            // The first unit has nothing to compare with. The second and third must be given the
            // very object that the unit before them gave back.
            EXPECT_TRUE(!object || object == On(unit, type)->Obj.Get());
            object = On(unit, type)->Obj.Get();
            // Together with the three frames inside Tell this passes the 200 ms of the effect.
            Wait(200ms);
            EXPECT_FALSE(On(unit, type));
            // The object outlives its effect: it is switched off and kept for the next one, which
            // is why the pointer may still be read here.
            EXPECT_FALSE(object->IsActiveInHierarchy());
        }
    }
}

/// Keeps what the last `Init` was given.
class InitRecorder : public EffectAbility {
public:
    void Init(const Struct_HandleAddEffect& event, std::int64_t now) override {
        value = event.Value;
        tick = now;
    }

    std::int64_t value = 0;
    // Below any tick of the clock, so a missing Init cannot look like a real one.
    std::int64_t tick = -1;
};

TEST_F(EffectsJourney, AnEffectHangsUnscaledWaitsAFrameOutOfSightAndIsToldItsEnd) {
    const std::int32_t near = Spawn(MyPlace + 300);
    // 4000 server units are 40 world units, well outside the view.
    const std::int32_t far = Spawn(MyPlace + 4000);
    const auto poison = [](std::int32_t monster) {
        return Struct_HandleAddEffect{.StartPos = Monster(monster).Position(),
                                      .Value = 5000,
                                      .EfxType = DOC,
                                      .IdTarget = monster,
                                      .TransformTarget = Monster(monster),
                                      .TypeTarget = TypeTarget::Enemy};
    };
    Game().Effects().HandleAddEffect(poison(near), 0);
    Game().Effects().HandleAddEffect(poison(far), 0);
    // The number of frames until the near effect shows is left open, up to five. What matters is
    // that the far one is still missing in that frame and present in the next.
    for (int frame = 0; frame < 5 && !On(near, DOC); ++frame) {
        Wait(FrameTime);
    }
    ASSERT_TRUE(On(near, DOC));
    EXPECT_FALSE(On(far, DOC));
    Wait(FrameTime);
    ASSERT_TRUE(On(far, DOC));

    // Whatever the size of its unit, as it was drawn, and at the anchor's origin.
    for (const std::int32_t monster : {near, far}) {
        const Node& object = *On(monster, DOC)->Obj;
        EXPECT_EQ(object.LocalScale(), Vec2(1, 1));
        EXPECT_EQ(object.LocalPosition(), Vec2(0, 0));
    }

    // A renewal gives the object the effect's end on the effect clock, and the clock.
    auto& recorder = On(near, DOC)->Obj->AddComponent<InitRecorder>();
    Game().Effects().HandleAddEffect(poison(near), 0);
    Wait(3 * FrameTime);
    EXPECT_GT(recorder.tick, 0);
    // The value must be a point in time and not a length: renewed at tick 1200, the effect is told
    // 6200.
    EXPECT_EQ(recorder.value, recorder.tick + 5000);
}

TEST_F(EffectsJourney, HeadEffectsCircleAMonstersHeadUnderItsNameWhateverItsHeight) {
    // Half a circling sprite at its largest, in world units.
    constexpr float Half = 0.35f;
    // A scarecrow, a mushroom, a crab and a rock demon, from the shortest to the tallest.
    for (const std::int32_t kind : {1, 2, 5, 9}) {
        for (const EffectType type : {CHOANG_BY_TK, HON_LOAN}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " " << NameOf(type));
            const std::int32_t monster = Spawn(2300, {.kind = kind, .patrols = false, .hp = 100'000});
            Tell(monster, type, 2000);
            ASSERT_TRUE(On(monster, type));
            const Node& object = *On(monster, type)->Obj;
            EXPECT_EQ(object.LocalScale(), Vec2(1, 1));

            const auto& visual = *Monster(monster).GetComponentInChildren<EnemyVisual>();
            // The top of the figure is given in the visual's own space, so it is carried into
            // world units before it is compared with the name and the sprites.
            const float top = visual.GetNode().WorldTransform().Point(visual.FigureBounds().max).y;
            const Rect name = PaintedBounds(*Monster(monster).FindByName("unitName")->GetComponent<WorldText>());
            auto& rig = *object.GetComponentInChildren<RigView>();
            float lowest = top;
            float highest = -top;
            // The sprites circle, and a single frame would show just one phase. A second of
            // samples finds their highest and lowest points.
            for (Milliseconds waited{}; waited < 1s; waited += FrameTime) {
                Wait(FrameTime);
                for (const char* part : {"a", "b", "c"}) {
                    // A bone marks the middle of a sprite, in the space of its rig. Half is added
                    // later to reach the sprite's upper edge.
                    const float y = rig.GetNode().WorldTransform().Point(*rig.BonePosition(part)).y;
                    lowest = std::min(lowest, y);
                    highest = std::max(highest, y);
                }
            }
            EXPECT_LT(highest + Half, name.min.y) << "the name";
            EXPECT_LT(highest + Half, top + 0.2f) << "the health bar, just over the head";
            EXPECT_GT(lowest, top - 1.2f) << "about the head";
            // The next kind appears at the same place and must stand there alone.
            OnServer([&](sandbox::Game& game, auto&) { sandbox::RemoveMonsters(game, room); });
        }
    }
}

TEST_F(EffectsJourney, OnAGiantWhosePlateStandsHighTheHeadEffectsStillCircleItsOwnHead) {
    constexpr float Half = 0.35f;
    for (const std::int32_t skin : {EnemySkins::Giant, EnemySkins::Colossus, EnemySkins::Omega}) {
        SCOPED_TRACE(testing::Message() << "skin " << skin);
        const std::int32_t monster = Spawn(2300, {.kind = 9, .patrols = false, .hp = 100'000});
        // The sandbox has none of these skins to send: the monster is given one as it is announced.
        auto& handle = *Monster(monster).GetComponent<EnemyHandle>();
        // A copy: only the picture is built anew with the skin, and the sandbox's monster stays as
        // it was.
        EnemyProperties giant = Game().Enemies().GetEnemyByIdInMap(monster)->GetProperties();
        giant.SkinID = skin;
        auto& visual = *Monster(monster).GetComponentInChildren<EnemyVisual>();
        visual.Init(handle, giant);
        // Sent after the new Init, so that the effect is placed on the giant's figure and not on
        // the former one.
        Tell(monster, CHOANG_BY_TK, 2000);
        ASSERT_TRUE(On(monster, CHOANG_BY_TK));
        const Node& object = *On(monster, CHOANG_BY_TK)->Obj;

        // The figure as it is drawn, with whatever lift its layout gives it.
        const auto& figure = *visual.GetNode().FindByName("spine")->GetComponent<RigView>();
        // Only the height matters, hence x is 0. The rest pose gives a top that does not sway with
        // the animation.
        const float top = figure.GetNode().WorldTransform().Point({0, figure.Data()->restBounds.max.y}).y;
        const Rect name = PaintedBounds(*Monster(monster).FindByName("unitName")->GetComponent<WorldText>());
        auto& rig = *object.GetComponentInChildren<RigView>();
        float lowest = name.max.y;
        float highest = -name.max.y;
        for (Milliseconds waited{}; waited < 1s; waited += FrameTime) {
            Wait(FrameTime);
            for (const char* part : {"a", "b", "c"}) {
                const float y = rig.GetNode().WorldTransform().Point(*rig.BonePosition(part)).y;
                lowest = std::min(lowest, y);
                highest = std::max(highest, y);
            }
        }
        EXPECT_LT(highest + Half, name.min.y) << "the name";
        EXPECT_LT(highest + Half, top + 0.2f) << "within the head, however the figure is lifted";
        // The limits are those for ordinary monsters. Sprites that followed the high plate instead
        // of the head would break the upper one.
        EXPECT_GT(lowest, top - 1.2f) << "about the head";
        OnServer([&](sandbox::Game& game, auto&) { sandbox::RemoveMonsters(game, room); });
    }
}

TEST_F(EffectsJourney, StunBindAndSealHoldMeUntilTheLastOfThemEnds) {
    for (const EffectType type : {CHOANG_BY_TK, BI_TROI_TUYET_KI_4, MA_PHONG_BA}) {
        SCOPED_TRACE(NameOf(type));
        // CanWalk uses 200 ms and the wait another 500, so the second try comes after more than
        // 700 ms, past the 600 of the effect.
        Afflict(myId, type, 600ms);
        EXPECT_FALSE(CanWalk());
        Wait(500ms);
        EXPECT_TRUE(CanWalk());
        Wait(500ms);
    }

    // Neither the end of the seal nor the first stun's own end may free the player. The seal goes
    // after 100 ms; the stun is renewed at about 600 and so lasts until about 1600. The walk tried
    // at about 1200 is past the first end and must fail, while the one after 1700 must succeed.
    Tell(myId, CHOANG_BY_TK, 1000);
    Tell(myId, MA_PHONG_BA, 100);
    Wait(600ms);
    Tell(myId, CHOANG_BY_TK, 1000);
    Wait(600ms);
    EXPECT_FALSE(CanWalk());
    Wait(300ms);
    EXPECT_TRUE(CanWalk());
}

TEST_F(EffectsJourney, AnEffectLastsItsDurationToTheStep) {
    StatusEffects& statuses = Game().Effects().Statuses();
    // Handed over directly, and no frame runs afterwards, so the calls to CheckExpired below are
    // the only thing that moves the effect towards its end.
    statuses.ActiveEffectVisual({.Value = 1000,
                                 .EfxType = BAOTAM,
                                 .IdTarget = myId,
                                 .TransformTarget = Me().GetTransform(),
                                 .TypeTarget = TypeTarget::Player,
                                 .IsMe = true});
    constexpr int Steps = 1000 / Time::FixedStepMs;
    // Starts at 1 and so makes one check fewer than Steps. If a step were 20 ms, Steps would be
    // 50: the effect must survive 49 checks and be gone at the 50th.
    for (int step = 1; step < Steps; ++step) {
        statuses.CheckExpired();
        ASSERT_TRUE(On(myId, BAOTAM)) << "step " << step;
    }
    statuses.CheckExpired();
    EXPECT_FALSE(On(myId, BAOTAM));
}

TEST_F(EffectsJourney, OnlyWhatLandsOnMeHoldsMe) {
    const std::int32_t monster = Spawn(2300);
    const sandbox::Bot& other = Invite("Bạn", 1700);
    const std::int32_t shield = Teach(2);
    for (const std::int64_t unit : {other.Id(), std::int64_t{monster}}) {
        for (const EffectType type : {CHOANG_BY_TK, BI_TROI_TUYET_KI_4, MA_PHONG_BA, HON_LOAN, SILENT_BY_BT}) {
            // Ten seconds keep these effects alive until the player has tried to walk and to use
            // an art.
            Tell(unit, type, 10'000);
            ASSERT_TRUE(On(unit, type)) << NameOf(type);
        }
    }
    EXPECT_TRUE(CanWalk());
    EXPECT_TRUE(Game().Loadout().CallOnClickSkill(shield, false, false));
}

TEST_F(EffectsJourney, SilenceRefusesArtsWhileItLasts) {
    const std::int32_t shield = Teach(2);
    Afflict(myId, SILENT_BY_BT, 500ms);
    EXPECT_FALSE(Game().Loadout().CallOnClickSkill(shield, false, false));
    Wait(600ms);
    EXPECT_TRUE(Game().Loadout().CallOnClickSkill(shield, false, false));
    // The accepted click does not put up the shield at once; the effect is awaited separately.
    WaitUntil([&] { return On(myId, KHIEN_NL_TK1); }, "the shield");
}

TEST_F(EffectsJourney, ConfusionMovesMeUntilItEndsOrTheMapChanges) {
    // No key is pressed, so any movement comes from the confusion. The farthest distance is kept
    // because a wandering player may be back at the start when the frames are over.
    const auto strays = [&] {
        const float from = MyX();
        float farthest = 0;
        for (int frame = 0; frame < 75; ++frame) {
            RunFrame();
            farthest = std::max(farthest, std::abs(MyX() - from));
        }
        return farthest > 0.3f;
    };
    Afflict(myId, HON_LOAN, 1500ms);
    EXPECT_TRUE(strays());
    Wait(1s);
    EXPECT_FALSE(strays());

    // A minute is far longer than the rest of the test, so only the change of area can end this
    // one.
    Tell(myId, HON_LOAN, 60'000);
    OnServer([&](auto&, sandbox::Session& me) { sandbox::JoinRoom(me, {.mapId = 0, .area = 2}); });
    WaitUntil([] { return Game().Map().readyToPlay && Game().Map().channelMapCurrent == 2; }, "the other area");
    Wait(1s);
    EXPECT_FALSE(strays());
    EXPECT_TRUE(CanWalk());
}

TEST_F(EffectsJourney, AStunnedMonsterWalksOnAfterItsMilliseconds) {
    // The empty breed replaces the standing one that Spawn uses by default, since this monster has
    // to walk.
    const std::int32_t monster = Spawn(2500, {});
    Afflict(monster, CHOANG_BY_TK, 1s);
    // Read after the stun has reached the client, so a last step before it does not count.
    const float x = Monster(monster).Position().x;
    Wait(800ms);
    EXPECT_NEAR(Monster(monster).Position().x, x, 0.05f);
    WaitUntil([&] { return std::abs(Monster(monster).Position().x - x) > 0.3f; }, "its next steps");
}

TEST_F(EffectsJourney, ATransformationFlashesAndLastsUntilTheServerEndsIt) {
    Afflict(myId, ZSKILL_CHANGE_SKIN, 2s, 10500);
    EXPECT_TRUE(Me().GetVisual()->IsTransformed());
    // The object is held while the effect lasts. Its rig is active only during the flash, and is
    // already off after a second although the transformation goes on.
    const Node& flash = *On(myId, ZSKILL_CHANGE_SKIN)->Obj;
    EXPECT_TRUE(flash.GetComponentInChildren<RigView>(Search::ActiveOnly));
    Wait(1s);
    EXPECT_FALSE(flash.GetComponentInChildren<RigView>(Search::ActiveOnly));
    // Now more than 2.5 s have passed, beyond the 2 s that the sandbox was given.
    Wait(1500ms);
    EXPECT_FALSE(Me().GetVisual()->IsTransformed());
    EXPECT_FALSE(On(myId, ZSKILL_CHANGE_SKIN));
}

TEST_F(EffectsJourney, TheInvisibleSeeThemselvesAndAreHiddenFromOthers) {
    const sandbox::Bot& bot = Invite("Bóng", 2300);
    Afflict(myId, TANG_HINH_TK, 1s);
    Afflict(bot.Id(), TANG_HINH_TK, 1s);
    // The player's own figure turns into a ghost but is still drawn; the other's stops running and
    // cannot be seen.
    EXPECT_TRUE(Me().GetVisual()->Figure().IsGhost());
    EXPECT_FALSE(Other(bot).GetVisual()->Figure().IsRunning());
    EXPECT_TRUE(Other(bot).TrangTraiKhongTheTanCong);

    // Just over the second, counted from the later of the two effects.
    Wait(1100ms);
    EXPECT_FALSE(Me().GetVisual()->Figure().IsGhost());
    EXPECT_TRUE(Other(bot).GetVisual()->Figure().IsRunning());
    EXPECT_FALSE(Other(bot).TrangTraiKhongTheTanCong);
}

TEST_F(EffectsJourney, AGoldenAuraStaysUntilUnlistedAndNeverPassesToTheNextPlayer) {
    // The 100 is no duration here: both auras must still be there a second later.
    Tell(myId, BUFF_SPECIAL_HP, 100);
    Tell(Invite("Trước", 2300).Id(), BUFF_SPECIAL_CRIT, 100);
    Wait(1s);
    EXPECT_EQ(Game().Effects().Statuses().Active().size(), 2u);

    // The aura has to leave with its owner. If it stayed behind for the next player, the count
    // below would be 2 and not 1.
    Dismiss();
    Invite("Sau", 2300);
    EXPECT_EQ(Game().Effects().Statuses().Active().size(), 1u);

    // The list names the player but gives no effects for him, and this is what takes the aura
    // away.
    Server().Send(CMDClient::UPDATE_HIEU_UNG, {{{.Id = myId}}});
    Wait(100ms);
    EXPECT_THAT(Game().Effects().Statuses().Active(), IsEmpty());
}

TEST_F(EffectsJourney, MyGuardianStrikesMyTargetAndReportsIt) {
    const std::int32_t guardian = Teach(18);
    const std::int32_t monster = Spawn(2150);
    Game().Targeting().SwitchTargetNear();
    Game().Loadout().CallOnClickSkill(guardian, false, false);
    WaitUntil([&] { return On(myId, DE_TRUNG_TK); }, "the guardian");
    // Counting starts when the guardian is there, so the requests of the art itself do not mix
    // with its strikes.
    Server().ForgetRequests();

    Wait(3500ms);
    const auto strikes = Server().Requests(Request::SendInfoAttackSuccessBiThuat);
    ASSERT_EQ(strikes.size(), 2u);
    // The report carries the learned id returned by Teach, not the 18 that picked the art.
    EXPECT_EQ(strikes[1].idSkill, guardian);
    EXPECT_THAT(strikes[1].listEnemies, ElementsAre(monster));
}

TEST_F(EffectsJourney, AHitIsSplitIntoNumbersThatRiseAndShrink) {
    // Away from the townspeople, whose names would hide the monster's.
    const std::int32_t monster = Spawn(2650);
    // A blow is shared among three numbers in whole parts: 100 gives 33 each and the remaining 1
    // is not shown. A third of 2 would be 0, so the first number shows all of it and the others
    // miss. With 0 all three miss.
    const std::pair<std::int64_t, std::vector<std::string>> cases[] = {
        {100, {"-33", "-33", "-33"}}, {2, {"-2", "miss", "miss"}}, {0, {"miss", "miss", "miss"}}};
    for (const auto& [damage, shown] : cases) {
        Game().Effects().RunEfx(Hit(monster, damage), 0, 6);
        // Late enough for all three numbers to be out, and early enough for the first to be still
        // in flight.
        Wait(520ms);
        ASSERT_EQ(Numbers(), shown);
        const Node& first = Game().Effects().Numbers().Live().front()->GetNode();
        EXPECT_NEAR(first.LocalScale().x, 1.15f, 0.02f);
        // It began clear of the monster's name, above the usual 2.5, and has risen half a unit since.
        EXPECT_GT(first.Position().y, Monster(monster).Position().y + 3);
        Wait(1s);
        EXPECT_THAT(Numbers(), IsEmpty());
    }

    // No unit has the id 999, but the place of the blow is still known, so a number appears: a
    // third of 90. The other blow starts 20 world units aside, out of view, and must show nothing.
    Struct_HandleAddEffect onTheGone = Hit(monster, 90);
    onTheGone.IdTarget = 999;
    Struct_HandleAddEffect outOfSight = Hit(monster, 7);
    outOfSight.StartPos.x += 20;
    Game().Effects().RunEfx(onTheGone, 0, 6);
    Game().Effects().HandleAddEffect(outOfSight);
    Wait(600ms);
    EXPECT_THAT(Numbers(), ElementsAre("-30"));
}

TEST_F(EffectsJourney, NumbersRiseOneOverAnotherClearOfTheNames) {
    const std::int32_t monster = Spawn(2650);
    const WorldText& name = *Monster(monster).FindByName("unitName")->GetComponent<WorldText>();
    const float start = Monster(monster).Position().y;
    Game().Effects().RunEfx(Hit(monster, 100), 0, 6);
    // A single number on top of the series of three makes the four that must be in flight
    // together.
    Game().Effects().HandleAddEffect(Hit(monster, 5));
    float highest = 0;
    std::size_t mostAtOnce = 0;
    for (Milliseconds waited{}; waited < 1300ms; waited += FrameTime) {
        Wait(FrameTime);
        const auto& live = Game().Effects().Numbers().Live();
        mostAtOnce = std::max(mostAtOnce, live.size());
        // What the next number will clear is what the numbers paint now, though it was worked out as they rose.
        const std::span<const Rect> known = Game().Effects().Numbers().LiveBounds();
        // The sizes come first, because the loop below pairs the two lists by index.
        ASSERT_EQ(known.size(), live.size());
        for (std::size_t index = 0; index < live.size(); ++index) {
            ASSERT_EQ(known[index], live[index]->Bounds()) << live[index]->Text();
        }
        for (std::size_t index = 0; index < live.size(); ++index) {
            for (const Drawable* part : live[index]->GetNode().GetComponentsInChildren<Drawable>()) {
                ASSERT_TRUE(part->YieldsToPanels()) << "a number under the HUD's buttons is not drawn";
            }
            const Rect bounds = live[index]->Bounds();
            highest = std::max(highest, bounds.max.y - start);
            ASSERT_FALSE(bounds.Overlaps(PaintedBounds(name))) << live[index]->Text() << " covers the name";
            // Starts behind the current number, so each pair is compared once and none with
            // itself.
            for (std::size_t other = index + 1; other < live.size(); ++other) {
                ASSERT_FALSE(bounds.Overlaps(live[other]->Bounds()))
                    << live[index]->Text() << " and " << live[other]->Text() << " lie on one another";
            }
        }
    }
    EXPECT_EQ(mostAtOnce, 4u);
    EXPECT_LT(highest, 9) << "a short series stays near its unit";
}

TEST_F(EffectsJourney, ThePlayersOwnNumbersAllShowThoughStrangersBlowsFillTheRoom) {
    const std::int32_t monster = Spawn(2650);
    constexpr int Strangers = 40;
    for (int blow = 0; blow < Strangers; ++blow) {
        // ByMe is not set, so these count as the blows of strangers. Their values run from 1000 to
        // 1039, which keeps them apart from the player's 7.
        Game().Effects().HandleAddEffect(Hit(monster, 1000 + blow));
    }
    Wait(2 * FrameTime);
    const std::size_t strangers = Game().Effects().Numbers().Live().size();
    EXPECT_LT(strangers, static_cast<std::size_t>(Strangers)) << "the room over the monster is full";

    constexpr int Mine = 6;
    Struct_HandleAddEffect mine = Hit(monster, 7);
    mine.ByMe = true;
    for (int blow = 0; blow < Mine; ++blow) {
        Game().Effects().HandleAddEffect(mine);
    }
    // The player's numbers all read the same, so they are told apart by address.
    std::set<const TextUp*> seen;
    for (Milliseconds waited{}; waited < 2s; waited += FrameTime) {
        Wait(FrameTime);
        std::vector<Rect> shown;
        for (const Ref<TextUp>& number : Game().Effects().Numbers().Live()) {
            // A number can be live and yet hidden. Such a one takes up no room and does not count
            // as shown.
            if (!number->IsHidden()) {
                if (number->Text() == "-7") {
                    seen.insert(number.Get());
                }
                for (const Rect& other : shown) {
                    ASSERT_FALSE(other.Overlaps(number->Bounds())) << number->Text() << " lies on another";
                }
                shown.push_back(number->Bounds());
            }
        }
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Mine)) << "each of the player's own numbers showed";
    // None may be left in the queue: every number that had to wait found its turn within the two
    // seconds.
    EXPECT_EQ(Game().Effects().Numbers().Waiting(), 0u);
}

TEST_F(EffectsJourney, ANumberAtTheEdgeOfTheScreenBeginsWholeOnIt) {
    const Rect view = VisibleWorld();
    // A tenth of a unit inside either edge. A number this long, centred on the monster, would
    // reach beyond the screen if it were not moved in.
    for (const float x : {view.min.x + 0.1f, view.max.x - 0.1f}) {
        // World units become server units by a factor of 100.
        const std::int32_t monster = Spawn(static_cast<std::int32_t>(x * 100));
        Wait(5 * FrameTime);
        Game().Effects().HandleAddEffect(Hit(monster, 1'234'567));
        Wait(2 * FrameTime);
        ASSERT_EQ(Numbers(), std::vector<std::string>{"-1234567"});
        // The camera follows the player a little, and the number may have been set aside by a lane: within a few
        // hundredths of the edge.
        const Rect number = Game().Effects().Numbers().Live().front()->Bounds();
        // The view is asked for again, since the camera may have moved after the monster was
        // placed.
        EXPECT_GE(number.min.x, VisibleWorld().min.x - 0.05f) << x;
        EXPECT_LE(number.max.x, VisibleWorld().max.x + 0.05f) << x;
        Wait(1s);
    }
}

TEST_F(EffectsJourney, ANumberPaintsWhereItsPartsDoAndFadesOnlyAtTheEndOfItsRise) {
    const std::int32_t monster = Spawn(2300);
    // Each series takes the numbers that the one before gave back to the pool, with texts of other lengths, and misses.
    for (const std::int64_t damage : {1234567, 5, 0}) {
        Game().Effects().RunEfx(Hit(monster, damage), 0, 6);
        // The numbers of a series come one after another: each is followed from the frame it is first seen in.
        std::map<const TextUp*, Milliseconds> seen;
        float lowest = 1;
        for (Milliseconds waited{}; waited < 2500ms; waited += FrameTime) {
            Wait(FrameTime);
            for (const Ref<TextUp>& number : Game().Effects().Numbers().Live()) {
                // try_emplace leaves an existing entry alone, so the time of the first sighting
                // stays. A number first seen at 300 ms is 680 ms old at 980, and must still be
                // fully opaque.
                const Milliseconds age = waited - seen.try_emplace(number.Get(), waited).first->second;
                const WorldText& text = *number->GetNode().FindByName("text")->GetComponent<WorldText>();
                const Drawable& miss = *number->GetNode().FindByName("miss")->GetComponent<Drawable>();
                const Rect painted = PaintedBounds(text);
                // The bounds of a miss take in both its text and its separate picture; otherwise
                // the text alone counts, whatever the unused picture measures.
                ASSERT_EQ(number->Bounds(), number->IsMiss() ? painted.Union(miss.WorldBounds()) : painted)
                    << number->Text() << " after " << age.count() << " ms";
                const float alpha = text.GetColor().a;
                if (age < 700ms) {
                    ASSERT_EQ(alpha, 1) << number->Text() << " after " << age.count() << " ms";
                }
                if (number->IsMiss()) {
                    ASSERT_EQ(miss.GetColor().a, alpha) << "the miss fades with its text";
                }
                lowest = std::min(lowest, alpha);
            }
        }
        EXPECT_THAT(Game().Effects().Numbers().Live(), IsEmpty());
        EXPECT_EQ(seen.size(), 3u);
        // Without this the alpha checks would also pass for a number that never fades and simply
        // vanishes.
        EXPECT_LT(lowest, 0.5f) << damage << " faded before it went";
    }
}

TEST_F(EffectsJourney, AMonstersBlowLandsAfterItsWindUpEvenWithoutItsFirstTarget) {
    const std::int32_t monster = Spawn(2200);
    // Each target is told the damage and the health that remains. The 42 is taken over as it is,
    // not worked out from the 7.
    const InfoTypePB blow{{{static_cast<std::int32_t>(DAMAGE_ALL), 7}, {static_cast<std::int32_t>(CURRENT_HP), 42}}};
    Server().Send(CMDClient::ENEMY_ATTACK_PLAYER,
                  {.idAttack = monster,
                   .infoTypeAttacks = {{static_cast<std::int32_t>(KHIEN_NL_TK1), -2000}},
                   .listTargetCharacters = {{999'999, blow}, {myId, blow}}});
    // At this point the attacker's own shield is already up, but the blow is still being wound up.
    // It has landed by about 700 ms.
    Wait(400ms);
    EXPECT_TRUE(On(monster, KHIEN_NL_TK1));
    EXPECT_THAT(Numbers(), IsEmpty());
    Wait(300ms);
    EXPECT_THAT(Numbers(), ElementsAre("-7"));
    EXPECT_EQ(Me().CurHp(), 42);
}

TEST_F(EffectsJourney, ABossStrikesWhereItHasWarned) {
    const std::int32_t boss = Spawn(2600, {.kind = 9, .type = TypeEnemy::BossEnemy, .patrols = false});
    const auto marks = [] {
        // Spent marks remain as inactive children of the holder, so only active ones that have a
        // sign are counted.
        return std::ranges::count_if(Game().SkillHolder().Children(),
                                     [](const auto& node) { return node->IsActiveSelf() && node->FindByName("sign"); });
    };
    // The second warning is smaller, which would reveal marks left over from the first.
    for (const std::size_t count : {5, 3}) {
        Server().Send(CMDClient::BOSS_WARNING, {3, std::vector(count, PositionPB{1800, Floor}), boss});
        // The warning is for 3 s. At 2.9 the marks stand and nothing has struck, and 200 ms later
        // each mark has given way to one impact.
        Wait(2900ms);
        EXPECT_EQ(marks(), count);
        EXPECT_EQ(Game().Skills().Impacts().Count(), 0);
        Wait(200ms);
        EXPECT_EQ(marks(), 0);
        EXPECT_EQ(Game().Skills().Impacts().Count(), count);
    }
}

TEST_F(EffectsJourney, TheSkyDarkensBlinksAndClears) {
    ScreenEffects& screen = Game().ScreenEfx();
    const ScreenOverlay& sky = Overlay("efxDarkSky");
    screen.Efx_DarkSky(true, 1);
    Wait(100ms);
    // Cuts the first darkness short, long before its second is over, and 300 ms or so later the
    // sky must be clear.
    screen.Efx_DarkSky(false, 0);
    Wait(400ms);
    EXPECT_EQ(sky.GetColor().a, 0);

    // The first one's end would have come meanwhile.
    screen.Efx_DarkSky(true, 2);
    // The second darkness was given 2 s, so it is still deep at 1.5 and over at 2.5.
    Wait(1500ms);
    EXPECT_GT(sky.GetColor().a, 0.8f);
    Wait(1s);
    EXPECT_FALSE(sky.IsRunning());

    const ScreenOverlay& blink = Overlay("efxDarkSky2");
    screen.Run_Efx_DarkSky(2, 0.25f);
    // The samples fall at 680, 940, 1200, 1460, 1720, 1980 and 2240 ms. They are spaced close to
    // the 250 ms given above, so that each lands in the next phase.
    Wait(680ms);
    std::string seen;
    for (int turn = 0; turn < 7; ++turn) {
        // A dot stands for a clear sky, W for a bright overlay and D for a dark one.
        seen += blink.GetColor().a == 0 ? '.' : blink.GetColor().r > 0.5f ? 'W' : 'D';
        Wait(260ms);
    }
    EXPECT_EQ(seen, "WDWDWD.");
}

} // namespace
} // namespace solvarin
