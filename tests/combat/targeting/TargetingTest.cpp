/*
 * Plays through targeting against a sandbox server: which unit is chosen, when the choice is
 * dropped or passed on, and what attacking or talking to it sets off. Monsters and other players
 * are placed in the server's room, while the choice is made on the client by taps, buttons or
 * direct selection. What happens on one side reaches the other by messages, so many steps wait
 * before they look. The target's ring and HP bar, the requests the server received and the
 * player's position serve as evidence.
 */
#include "characters/motion/PlayerHandler.hpp"
#include "characters/target/HpBar.hpp"
#include "characters/target/OnClickTarget.hpp"
#include "combat/autoplay/AutoScript.hpp"
#include "core/catalogues/PkFlag.hpp"
#include "engine/render/Camera.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "tests/combat/FightJourney.hpp"
#include "ui/manager/PopupRegistry.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/WorldHub.hpp"
#include "world/map/NpcVisual.hpp"

namespace solvarin {
namespace {

class TargetingJourney : public FightJourney {
protected:
    static bool IsRinged(Node& unit) { return unit.FindByName("imgSelect")->IsActiveSelf(); }
    // Goes straight to the unit's click handler, so it also works for a unit outside the camera's
    // view, where no tap could reach it.
    static void Select(Node& unit) { unit.GetComponent<OnClickTarget>()->OnClickSelect(); }
    static TargetControl& Targeting() { return Game().Targeting(); }

    // Deals the damage on the server, so the client learns of it as in play. The fighter is
    // dereferenced unchecked, so it must still be in the room.
    void Wound(std::int32_t id, std::int64_t damage) {
        OnServer(
            [&](sandbox::Game& game, auto&) { sandbox::Wound(game, *sandbox::FindFighter(game, room, id), damage); });
    }
};

TEST_F(TargetingJourney, TheNearestIsTakenATapChoosesAnotherAndItsDeathPassesOn) {
    const std::int32_t far = Spawn(2650, {.patrols = false, .hp = 100});
    const std::int32_t near = Spawn(2350, {.patrols = false, .hp = 100});
    Targeting().SwitchTargetNear();
    EXPECT_EQ(TargetId(), near);

    // Aims 0.4 above the monster's position, at its body rather than at its feet.
    TapWorld(Monster(far).Position() + Vec2{0, 0.4f});
    ASSERT_EQ(TargetId(), far);
    EXPECT_TRUE(IsRinged(Monster(far)));
    EXPECT_FALSE(IsRinged(Monster(near)));

    // 40 of 100 HP leave 0.6 of the bar. The 60 that follow kill the monster, and the bar must
    // then show the next target, unhurt and full.
    Wound(far, 40);
    const HpBar& bar = Game().TargetHpBar();
    EXPECT_FLOAT_EQ(bar.Fill(), 0.6f);
    EXPECT_NEAR(bar.GetNode().Position().x, Monster(far).Position().x, 0.01f);

    Wound(far, 60);
    EXPECT_EQ(TargetId(), near);
    EXPECT_FLOAT_EQ(bar.Fill(), 1);

    Wound(near, 100);
    WaitUntil([] { return Game().OnClick().IsNoTarget(); }, "the last target to be dropped");
    // The bar follows the target with the next frame, so it may still be seen in the frame in
    // which the target is dropped.
    Wait(FrameTime);
    EXPECT_FALSE(bar.IsSeen());
}

TEST_F(TargetingJourney, ADeadMonstersNameAndBarGoWithItsBody) {
    const std::int32_t id = Spawn(2350, {.patrols = false, .hp = 100});
    Targeting().SwitchTargetNear();
    ASSERT_EQ(TargetId(), id);
    // Held as a Ref because the node may be destroyed or go back to the pool while the test waits;
    // it can then still be asked whether it is there.
    const Ref<Node> monster = &Monster(id);
    const HpBar& bar = Game().TargetHpBar();
    Wait(FrameTime);
    ASSERT_TRUE(bar.IsSeen());

    Wound(id, 100);
    // The body has faded by now, and the monster is not yet gone.
    Wait(1s);
    // Makes sure that the test looks inside the short time between fading and removal. Later on,
    // the name would be hidden merely because the whole monster is.
    ASSERT_TRUE(monster && monster->IsActiveInHierarchy());
    EXPECT_FALSE(monster->FindByName("unitName")->IsActiveInHierarchy());
    EXPECT_FALSE(bar.IsSeen());

    // The next monster from the pool has them again.
    WaitUntil([&] { return !monster || !monster->IsActiveInHierarchy(); }, "the dead monster gone");
    const std::int32_t next = Spawn(2350, {.patrols = false, .hp = 100});
    EXPECT_TRUE(Monster(next).FindByName("unitName")->IsActiveInHierarchy());
}

TEST_F(TargetingJourney, AUnitOutOfSightIsNoTargetWhilePlayingByHand) {
    const std::int32_t far = Spawn(6000);
    // If the monster were in view, the checks below would say nothing about sight.
    ASSERT_FALSE(VisibleWorld().Contains(Monster(far).Position()));
    Targeting().SwitchTargetNear();
    EXPECT_TRUE(Game().OnClick().IsNoTarget());

    // One chosen while in sight, say just before the camera moved on, is dropped at the next check.
    Select(Monster(far));
    ASSERT_EQ(TargetId(), far);
    Wait(600ms);
    EXPECT_TRUE(Game().OnClick().IsNoTarget());

    // Auto-play walks to what it finds anywhere on the map.
    Service<AutoScript>().AutoFarm = true;
    Targeting().SwitchTargetNear();
    EXPECT_EQ(TargetId(), far);
    Service<AutoScript>().AutoFarm = false;
}

TEST_F(TargetingJourney, TheBossButtonAlternatesBetweenBosses) {
    // An ordinary monster closer than both bosses. The nearest search can take it, but the boss
    // button has to pass over it.
    Spawn(2100);
    const std::int32_t first = Spawn(2500, {.kind = 9, .type = TypeEnemy::BossEnemy, .patrols = false});
    const std::int32_t second = Spawn(3200, {.type = TypeEnemy::EliteEnemy, .patrols = false});
    Targeting().SwitchTargetNear();
    // The nearer boss at 25 comes first, then the elite at 32, which counts as a boss here. Two
    // rounds show that the button goes back and forth rather than staying with the nearest.
    for (const std::int32_t expected : {first, second, first, second}) {
        Targeting().OnClickSwitchTargetNearBossOrUeTho();
        EXPECT_EQ(TargetId(), expected);
    }
}

TEST_F(TargetingJourney, ThePlayerButtonVisitsEachFoeOnceAndADuelAllowsOnlyTheOpponent) {
    const std::int32_t monster = Spawn(2050);
    sandbox::Bot& peaceful = Invite("Hiền", 2100);
    sandbox::Bot& near = Invite("Gần", 2300);
    sandbox::Bot& far = Invite("Xa", 2600);
    // Just these two set a fighting flag. The third player stands closer than either, so the
    // button must leave out the peaceful one and not simply take the nearest.
    for (sandbox::Bot* foe : {&near, &far}) {
        foe->Send(Request::PlayerSetFlagId, {PkFlag::AllOut});
    }
    Wait(100ms);

    Select(*Other(peaceful).GetTransform());
    EXPECT_TRUE(Targeting().IsCantAtk());
    // The third press finds nobody, and starts over.
    for (const std::int64_t expected : {near.Id(), far.Id(), far.Id(), near.Id()}) {
        Targeting().OnClickSwitchTargetPlayerPkNear();
        EXPECT_EQ(TargetId(), expected);
    }
    EXPECT_FALSE(Targeting().IsCantAtk());

    // Limits targeting to the far player. Selecting a monster then changes nothing, and the
    // nearest search passes over the closer player as well.
    Game().OnClick().SetTargetForus({Other(far).GetOnClickTarget()});
    Select(Monster(monster));
    EXPECT_EQ(TargetId(), near.Id());
    Targeting().SwitchTargetNear();
    EXPECT_EQ(TargetId(), far.Id());

    Dismiss();
    EXPECT_TRUE(Game().OnClick().IsNoTarget());
}

TEST_F(TargetingJourney, AnAttackWalksIntoRangeButAutoPlayJumpsOnceASecond) {
    constexpr std::int32_t BasicAttack = 101;
    const std::int32_t east = Spawn(3000);
    const std::int32_t west = Spawn(900);

    Select(Monster(east));
    // Measured before the attack, because the way point's time is compared with the distance from
    // where the walk began.
    const float distance = Distance(Me().GetTransform()->Position(), Monster(east).Position());
    const MovementStats& stats = Me().GetHandler()->PlayerStats();
    Me().HandleAtk(1, BasicAttack, false);
    EXPECT_LT(MyX(), 21);
    // The way point's time, in milliseconds, is the flight's at the speed in the air.
    WaitUntil([&] { return !Server().Requests(Request::SendDataMove).empty(); }, "the way point");
    const ToTargetPB point = Server().Requests(Request::SendDataMove).front().Datas.at(0);
    EXPECT_NEAR(point.Time, distance / (stats.FlyingSpeed * stats.MaxSpeed) * 1000, 20);
    // The way point counts in thousandths of a unit, while spawn positions count in hundredths: a
    // monster spawned at 3000 stands at 30 and is sent as about 30000.
    EXPECT_NEAR(point.Cx, Monster(east).Position().x * 1000, 1);
    WaitUntil([&] { return !Server().Requests(Request::SendInfoAttackSuccess).empty(); }, "the blow");
    EXPECT_EQ(Server().Requests(Request::SendInfoAttackSuccess).front().targetMainId, east);
    EXPECT_GT(MyX(), 24);
    Wait(1s);

    Select(Monster(west));
    EXPECT_TRUE(Targeting().CheckToTeleport(BasicAttack));
    Wait(100ms);
    // The jump ends beside the monster at 9, not on it, hence the wide tolerance.
    EXPECT_NEAR(MyX(), 9, 2.1);
    Select(Monster(east));
    // Only 100 ms have passed since the last jump, so this one is refused although the target is
    // far away. After another second the same call succeeds.
    EXPECT_FALSE(Targeting().CheckToTeleport(BasicAttack));
    Wait(1s);
    EXPECT_TRUE(Targeting().CheckToTeleport(BasicAttack));
}

TEST_F(TargetingJourney, AnNpcTalksHereUnlessTheServerLeadsTheTalk) {
    Object observer;
    std::vector<std::int32_t> talks;
    Game().Hub().AddSub_NpcChat({&observer, [&](std::int32_t id, auto, auto) { talks.push_back(id); }});
    NpcVisual& npc = *Game().MapHolder().GetComponentInChildren<NpcVisual>();
    // Remembered because the loop below gives this one NPC other ids.
    const std::int32_t ownId = npc.GetIdChatNpc();
    // By way of a spot farther on, so that the disciple, who waits beside its master, does not stand in the way.
    for (const std::int32_t beyond : {900, 200}) {
        OnServer([&](auto&, sandbox::Session& me) {
            sandbox::Place(me, {Truncate(npc.GetNode().Position().x * 100) + beyond, Floor});
        });
        Wait(2s);
    }

    for (const std::int32_t id : {2000, 3000, ownId}) {
        npc.SetIdChatNpc(id);
        TapWorld(npc.GetNode().Position() + Vec2{0, 1});
        // The server's question opens the dialogue, over the NPC.
        Wait(300ms);
        // The open dialogue would cover the NPC and take the next tap.
        Ui().Screens().CloseAllPopup();
    }
    // Ids 2000 and 3000 are each sent to the server, by different requests, and must not be
    // announced on the client. The NPC's own id is announced there instead, so it is the only one
    // heard.
    EXPECT_EQ(Server().Requests(Request::PlayerChatNpc).at(0).Value, 2000);
    EXPECT_EQ(Server().Requests(Request::PlayerChatNpcToDoi).at(0).Value, 3000);
    EXPECT_EQ(talks, std::vector{ownId});
}

} // namespace
} // namespace solvarin
