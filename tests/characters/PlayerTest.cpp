/*
 * Tests what a character may do and what is done to it. The attack tests go through the gate that
 * each skill passes: the shared throttle, cooldown, Ki, stun, silence, open popups and distance.
 * The others cover confusion, relayed inputs, flags, the choice of an opponent and the player
 * list. Time passes in steps of 20 ms, so the step counts are the durations under test.
 */
#include "characters/target/OnClickTarget.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "core/catalogues/SkillProperties.hpp"
#include "engine/templates/Templates.hpp"
#include "tests/characters/CharacterFixture.hpp"

namespace solvarin {
namespace {

/// With an enemy player selected, one unit to the right.
class AttackGateTest : public CharacterFixture {
protected:
    static constexpr std::int32_t Basic = 101;
    static constexpr std::int32_t Bolt = 141;
    static constexpr std::int32_t Beam = 1021;

    void SetUp() override {
        CharacterFixture::SetUp();
        Game().Loadout().SaveInfoSkill();
        Game().Loadout().SaveInfoBiThuat();
        OtherCharacterPB record = Record(100002, 15);
        // Flag 1 makes the other player a valid target for a character with flag 0, as the table
        // in the flags test shows.
        record.flagId = 1;
        enemy = AddOther(record);
        Step(30);
        enemy->GetOnClickTarget()->OnClickSelect();
        // Enough Ki that a refusal has another cause, until a test lowers it.
        Me().ChangeManaCurrent(1'000'000);
    }

    Ref<Player> enemy;
};

// The basic attack is refused after 10 steps, 200 ms, and accepted after 13, 260 ms. Setting the
// wall clock to 0 in between changes neither.
TEST_F(AttackGateTest, SkillsShareAThrottleThatTheWallClockDoesNotTouch) {
    EXPECT_TRUE(Me().HandleAtk(1, Basic, false));
    engine.SetWallClock(0);
    Step(10);
    EXPECT_FALSE(Me().HandleAtk(2, Bolt, false));
    Step(3);
    EXPECT_TRUE(Me().HandleAtk(1, Basic, false));
    // Accepted without a step after the basic attack, so the throttle does not hold this one back.
    // Its cast does hold back the basic attack 400 ms later.
    EXPECT_TRUE(Me().HandleAtkBiThuat(1, Beam, false));
    Step(20);
    EXPECT_FALSE(Me().HandleAtk(1, Basic, false)) << "the beam is still being cast";
    // Three attacks were accepted and three requests left. The refused ones sent nothing.
    EXPECT_EQ(TakeRequests(), (Lines{"2,10", "2,10", "2,10"}));
}

TEST_F(AttackGateTest, ASlotWaitsForItsCooldownAndItsKi) {
    const std::int32_t cost = Game().Loadout().GetSkillProperties(Bolt)->ManaCost;
    Me().ChangeManaCurrent(cost);
    Me().SetCooldownLeft(2, 3000);
    // 3000 ms are 150 steps. After 149 of them, 20 ms are left and the slot still refuses.
    Step(149);
    EXPECT_FALSE(Me().HandleAtk(2, Bolt, false));
    Step();
    Me().ChangeManaCurrent(cost - 1);
    EXPECT_FALSE(Me().HandleAtk(2, Bolt, false));
    EXPECT_EQ(NoticeText("textNoticeTxt"), "Không đủ Ki để sử dụng");
    Me().ChangeManaCurrent(cost);
    // A skill id that is not known is refused. The accepted attack after it shows that the
    // refusals started neither throttle nor cooldown.
    EXPECT_FALSE(Me().HandleAtk(2, 987'654, false));
    EXPECT_TRUE(Me().HandleAtk(2, Bolt, false));
}

TEST_F(AttackGateTest, StunSilenceAndPopupsEachRefuseTheirShare) {
    Me().SetCC_Stun(true);
    // Setting the stun a second time sends nothing more: the two requests below come from the
    // first call.
    Me().SetCC_Stun(true);
    EXPECT_EQ(TakeRequests(), (Lines{"2,10", "2,11"}));
    EXPECT_FALSE(Me().HandleAtk(1, Basic, false));
    Me().SetCC_Stun(false);

    Me().SetCC_Slient(true);
    EXPECT_FALSE(Me().HandleAtk(2, Bolt, false));
    EXPECT_FALSE(Me().HandleAtkBiThuat(1, Beam, false));

    Game().Call_Plus_OpenPopupUI();
    EXPECT_FALSE(Me().HandleAtk(1, Basic, false));
    // The third argument lets an attack through an open popup. Silence is still on here, so this
    // also shows that it does not cover the basic attack.
    EXPECT_TRUE(Me().HandleAtk(1, Basic, true));
}

TEST_F(AttackGateTest, AFarTargetIsApproachedFirst) {
    Me().PlayerAttacked.Add(&observer, [this] { heard.push_back("attack"); });
    // The enemy is now 8 units away. The refused call starts the walk, and the attack is heard
    // later without a second call. Being past 17 means at least 3 units were walked.
    enemy->HandleTeleport({22, GroundY});
    Step(3);
    EXPECT_FALSE(Me().HandleAtk(1, Basic, false));
    StepUntil([this] { return !heard.empty(); });
    EXPECT_GT(Motor().Position().x, 17);
}

using PlayerTest = CharacterFixture;

TEST_F(PlayerTest, ConfusionTakesOverTheFeetUntilItEndsOrTheMapChanges) {
    for (const bool changesMap : {false, true}) {
        Me().SetCC_HonLoan(true);
        Press(Key::RightArrow);
        // The right arrow was pressed, yet the feet go left, and five steps later they go right
        // with no key held: the input comes from the confusion, not from the keys.
        EXPECT_EQ(Motor().Input().x, -1);
        Step(5);
        EXPECT_EQ(Motor().Input().x, 1);

        if (changesMap) {
            PutMeOnTheMap();
        } else {
            Me().SetCC_HonLoan(false);
        }
        // Gives the last forced movement time to die down, so that standing still can be told from
        // walking.
        Step(10);
        EXPECT_FALSE(Me().CheckMove());
        Press(Key::RightArrow, 3);
        EXPECT_TRUE(Me().CheckMove());
    }
}

TEST_F(PlayerTest, ARelayedAttackStopsTurnsAndExposesTheAttacker) {
    Player& other = AddOther(Record(100002, 20));
    Step(30);
    // Input 100001 sets the other character walking to the right, and 202 is an attack. After 1.2
    // seconds more, the walk has not resumed and the protected state is gone.
    other.HandleInput(100001);
    Step(5);
    other.SetTrangThaiKhongTheTanCong(true);
    other.HandleInput(202);
    Step(5);
    EXPECT_EQ(other.GetVisual()->Figure().CurrentClip(), "Skill2_1");
    Step(60);
    EXPECT_FALSE(other.CheckMove());
    EXPECT_FALSE(other.GetVisual()->FaceFlip());
    EXPECT_FALSE(other.TrangTraiKhongTheTanCong);
}

TEST_F(PlayerTest, TheFlagsDecideWhoMayBeAttacked) {
    const std::vector<std::int32_t> flags{0, 1, 2, 3, 8, 9, 14, 120, 121};
    const std::pair<std::int32_t, std::vector<std::int32_t>> cases[] = {
        {0, {1}}, {1, {0, 1, 2, 3, 8}}, {3, {1, 2, 8}}, {9, {}}, {14, {14}}, {120, {0, 1, 2, 3, 8, 9, 14, 121}}};
    // The relation does not run both ways: 120 may attack 0, but 0 may not attack 120. Erasing
    // keeps the order of the flags, so each expected list has to follow it too.
    for (const auto& [mine, expected] : cases) {
        Me().SetFlag(mine, true);
        std::vector<std::int32_t> allowed = flags;
        std::erase_if(allowed, [](std::int32_t flag) { return !Game().Players().CoTheTanCongPlayerKhac(flag); });
        EXPECT_EQ(allowed, expected) << "with flag " << mine;
    }
}

TEST_F(PlayerTest, FightingBackNeedsAnAllOutPlayerAndPicksTheNearestLivingOne) {
    PlayerManager& players = Game().Players();
    Player& near = AddOther(Record(100002, 16));
    Player& middle = AddOther(Record(100003, 20));
    // The distances from the local character are 2, 6 and 10.1 units. The last one is out of
    // reach: it is not picked even when it is the only one left.
    AddOther(Record(100004, 24.1f));
    Step(30);
    EXPECT_EQ(players.GetPlayerPkNear(), nullptr);
    // One flagged player is enough to open the choice, and the one picked need not be the flagged
    // one.
    players.UpdateFlagPlayer(100004, 1, true, nullptr);
    EXPECT_EQ(players.GetPlayerPkNear(), &near);
    near.HandleDie();
    EXPECT_EQ(players.GetPlayerPkNear(), &middle);
    players.RemovePlayer(100003);
    EXPECT_EQ(players.GetPlayerPkNear(), nullptr);
}

TEST_F(PlayerTest, AnIdHasOneCharacterAndMessagesNeverMoveTheLocalOne) {
    PlayerManager& players = Game().Players();
    AddOther(Record(100002, 16));
    AddOther(Record(100002, 20));
    // The local character and one other: the second record with the same id took the place of the
    // first, and its handler went with it.
    EXPECT_EQ(players.Count(), 2);
    EXPECT_EQ(Game().PlayersHolder().GetComponentsInChildren<PlayerHandler>(Search::ActiveOnly).size(), 2u);

    players.UpdatePlayerIdle(MyId, {30, GroundY}, 0);
    players.RemovePlayer(MyId);
    players.RemoveAllPlayer();
    EXPECT_EQ(players.Count(), 1);
    EXPECT_EQ(players.GetPlayerById(100002), nullptr);
    // Still at 14: the idle message to x 30 and both removals left the local character where it
    // was.
    EXPECT_EQ(players.GetTransformPlayer(MyId)->Position().x, 14);
}

TEST_F(PlayerTest, TheMovementReachesEveryHandlerThatAPlayerHasAndNoneThatWent) {
    PlayerManager& players = Game().Players();
    Player& first = AddOther(Record(100002, 16));
    Player& second = AddOther(Record(100003, 20));
    Step(30);
    // Walks for 10 steps, stops for 10 and reports whether the player got more than half a unit to
    // the right. It leaves the player standing, so it can be called again.
    const auto walks = [this](Player& player) {
        const float x = player.GetHandler()->Position().x;
        player.HandleInput(100001);
        Step(10);
        player.HandleInput(100000);
        Step(10);
        return player.GetHandler()->Position().x > x + 0.5f;
    };
    EXPECT_TRUE(walks(first));
    EXPECT_TRUE(walks(second));

    // A handler that no player owns is made in the destroyed one's place in the components' store: were the destroyed
    // one still walked, the movement would reach this one and bring it back from below the map.
    first.GetTransform()->Destroy();
    // The destruction has to be carried out before the stray is made, or its place would not be
    // free yet.
    Step();
    Templates::Define("Stray", R"(<Node><Add component="Body"/><Add component="CapsuleCollider"/>
        <Add component="PlayerHandler"/></Node>)");
    PlayerHandler& stray = Templates::Instantiate<PlayerHandler>("Stray", &Game().PlayersHolder());
    stray.PlaceAt({30, -3});
    Step(5);
    EXPECT_EQ(first.GetHandler(), nullptr);
    EXPECT_LT(stray.GetNode().Position().y, -1);
    EXPECT_TRUE(walks(second));

    // The first player gets a new handler here, while the second is given a visual although it
    // still has one. Both must walk afterwards.
    first.InitVisual(Game().PlayersHolder(), map->GetEdge());
    second.InitVisual(Game().PlayersHolder(), map->GetEdge());
    Step(30);
    EXPECT_TRUE(walks(first));
    EXPECT_TRUE(walks(second));
    players.RemovePlayer(100002);
    EXPECT_TRUE(walks(second));
    EXPECT_LT(stray.GetNode().Position().y, -1);
}

TEST_F(PlayerTest, ALeavingGiantIsParkedAtItsOwnSizeAndPace) {
    OtherCharacterPB record = Record(100002, 16);
    record.idSkin = 10600;
    Player& giant = AddOther(record);
    PlayerHandler& handler = *giant.GetHandler();
    // This reference is read after the player has been removed, when the visual is no longer the
    // player's.
    const LastingRef<PlayerVisual> visual = handler.GetNode().GetComponent<PlayerVisual>();
    const float baseScale = Me().GetTransform()->GetComponent<PlayerVisual>()->Figure().GetNode().LocalScale().x;
    // Without this check the comparison below would also pass if the skin had not enlarged the
    // figure at all.
    ASSERT_GT(visual->Figure().GetNode().LocalScale().x, baseScale);
    handler.ChangeMaxSpeed(2);

    Game().Players().RemovePlayer(100002);
    EXPECT_EQ(visual->Figure().GetNode().LocalScale().x, baseScale);
    EXPECT_EQ(handler.Stats().MaxSpeed, MovementStats::BaseSpeed);
}

} // namespace
} // namespace solvarin
