/*
 * Tests monsters on a joined map: their patrols, their reactions to hits and stuns, death and
 * respawn, the moves of bosses and the hiding of distant ones. Spawn delivers the server's message
 * and returns the monster that came of it; the tests then advance the engine and read the patrol
 * state, the current clip or the position. Positions in messages are a hundred times those in the
 * scene, so a Cx of 1000 is x 10.
 */
#include "engine/physics/Collider.hpp"
#include "engine/text/Markup.hpp"
#include "engine/text/WorldText.hpp"
#include "tests/world/MapFixture.hpp"
#include "world/enemies/EnemyHandle.hpp"
#include "world/enemies/EnemyVisual.hpp"
#include "world/state/LocalCharacter.hpp"

#include <set>

namespace solvarin {
namespace {

using namespace CMDClient;

class EnemyTest : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        Join();
    }

    // The monster has id 1 in the map each time, so a test that spawns twice must first let the
    // earlier one die and leave. The skin is passed as the kind's id too, which ties the monster
    // to the kind sent with it.
    Enemy& Spawn(TypeEnemy type, std::int32_t skin = 2, std::int32_t x = 2000) {
        Receive(SPAM_ENEMY, {Monster(1, skin, x), Kind(type, skin)});
        return *Ref<Enemy>(Game().Enemies().GetEnemyByIdInMap(1));
    }

    /// The fixed steps until the monster starts or stops walking.
    int StepsUntilChange(const Enemy& enemy) {
        // The state at the call decides what is measured: the rest of a walk or the rest of a
        // pause. A step is 20 ms, so 100 steps are two seconds. A monster that does not change
        // gives 500.
        const bool wasMoving = enemy.Handle().GetPatrol().isMoving;
        int steps = 0;
        for (; steps < 500 && enemy.Handle().GetPatrol().isMoving == wasMoving; ++steps) {
            engine.Advance(20ms);
        }
        return steps;
    }

    static std::string_view ClipOf(const Enemy& enemy) {
        return enemy.GetTransform()->FindByName("spine")->GetComponent<RigView>()->CurrentClip();
    }
};

TEST_F(EnemyTest, PatrolsInLegsOfTwoSecondsWithPausesOfOne) {
    // Far from the local character, which it would not walk into.
    const Enemy& enemy = Spawn(TypeEnemy::CommonEnemy, 2, 5000);
    EXPECT_EQ(enemy.GetProperties().PosMove.size(), 11u);
    for (int leg = 0; leg < 3; ++leg) {
        EXPECT_EQ(ClipOf(enemy), "walk");
        EXPECT_EQ(StepsUntilChange(enemy), 100);
        EXPECT_EQ(StepsUntilChange(enemy), 50);
        // The next leg has begun by now, and its goal must differ from where it starts.
        EXPECT_NE(enemy.Handle().GetPatrol().targetPos, enemy.Handle().GetPatrol().startPos);
    }
}

TEST_F(EnemyTest, AMonsterStopsInFrontOfTheLocalCharacterInsteadOfWalkingIntoIt) {
    // A narrow kind and then a wide one, which the pool gives the narrow one's object: each stops by its own width.
    std::set<const EnemyHandle*> handles;
    float lastStandoff = 0;
    for (const std::int32_t skin : {2, 9}) {
        SCOPED_TRACE(skin);
        Enemy& enemy = Spawn(TypeEnemy::CommonEnemy, skin);
        handles.insert(&enemy.Handle());
        Node& me = *Game().Me().body;
        const Node& monster = *enemy.GetTransform();
        const float standoff = monster.GetComponent<CapsuleCollider>()->Size().x / 2;
        // The second kind has to be wider than the first, or a width left over from the pooled
        // object's earlier use would go unnoticed.
        EXPECT_GT(standoff, lastStandoff);
        lastStandoff = standoff;
        int blocked = 0;
        // The legs are drawn at random and most are short: walk for long enough that three long ones come.
        for (int step = 0; step < 12000 && blocked < 3; ++step) {
            const Patrol& patrol = enemy.Handle().GetPatrol();
            // The character steps into the way of a long leg as it begins.
            if (patrol.isMoving && patrol.moveTime == 0 && std::abs(patrol.targetPos.x - patrol.startPos.x) > 4) {
                me.SetPosition({Lerp(patrol.startPos.x, patrol.targetPos.x, 0.6f), monster.Position().y});
                float nearest = std::abs(monster.Position().x - me.Position().x);
                // These 100 steps cover the whole two seconds of a leg. The smallest distance is
                // kept rather than the last, since a monster that had passed through the character
                // could end up far from it again.
                for (int walked = 0; walked < 100; ++walked) {
                    engine.Advance(20ms);
                    nearest = std::min(nearest, std::abs(monster.Position().x - me.Position().x));
                }
                EXPECT_GE(nearest, standoff);
                // It comes up to the character, no further off than a step beyond the two half widths.
                EXPECT_LT(nearest, standoff + 1);
                ++blocked;
                // Puts the character well out of the way, so that the next legs run freely until
                // it steps in again.
                me.SetPosition({monster.Position().x + 30, me.Position().y});
            }
            engine.Advance(20ms);
        }
        EXPECT_EQ(blocked, 3);
        Receive(ENEMY_DIE, {1});
        // Gives the death time to finish, so that the object is back in the pool before the next
        // kind is spawned.
        engine.Advance(1600ms);
        ASSERT_EQ(Game().Enemies().Count(), 0);
    }
    EXPECT_EQ(handles.size(), 1u);
}

TEST_F(EnemyTest, ABossStridesBetweenEvenPointsAndKeepsToTheSlope) {
    const Enemy& boss = Spawn(TypeEnemy::WorldEnemy, 9, 4100);
    EXPECT_EQ(Markup::Strip(boss.GetOverhead().GetComponentInChildren<WorldText>()->Text()), "Boss Thế Giới\nNấm");
    // The points are drawn at random: walk until all have come, or for so long that one missing is no chance.
    std::set<float> goals;
    for (int leg = 0; leg < 64 && goals.size() < 4; ++leg) {
        // The goal is read before the walk because the second wait below ends as a new leg begins,
        // with a new goal. The first wait lasts until the boss arrives, the second measures its
        // pause of 17 steps, or 340 ms.
        const Vec2 goal = boss.Handle().GetPatrol().targetPos;
        goals.insert(std::round(goal.x));
        StepsUntilChange(boss);
        EXPECT_EQ(StepsUntilChange(boss), 17);
        EXPECT_NEAR(boss.GetTransform()->Position().y, goal.y, 0.2f);
    }
    // The boss was spawned at x 41, so its goals lie 1 and 3 units to either side of that.
    EXPECT_EQ(goals, (std::set<float>{38, 40, 42, 44}));
}

TEST_F(EnemyTest, ActionsPauseThePatrolUntilTheyHaveBeenPlayed) {
    Enemy& enemy = Spawn(TypeEnemy::CommonEnemy);
    enemy.HandleAttack(Game().Players().GetTransformMyPlayer());
    EXPECT_FALSE(enemy.Handle().Visual().FaceFlip());
    enemy.HandleHit();
    // A hit during an attack does not cut the attack's clip short. The wait that follows outlasts
    // the attack, so the next hit gets a clip of its own.
    EXPECT_EQ(ClipOf(enemy), "atk");
    EXPECT_LT(StepsUntilChange(enemy), 100);

    enemy.HandleHit();
    EXPECT_EQ(ClipOf(enemy), "hit");
    enemy.HandleCCStun(3);
    // The stun of 3 seconds takes over from the shorter pause of the hit: 150 steps of 20 ms.
    EXPECT_EQ(StepsUntilChange(enemy), 150);

    enemy.Handle().IEffect_Troi_ActiveEffect();
    engine.Advance(8s);
    enemy.Handle().IEffect_Troi_UnActiveEffect();
    // However long the effect held the monster, the patrol resumes with a full pause of one
    // second.
    EXPECT_EQ(StepsUntilChange(enemy), 50);
}

TEST_F(EnemyTest, ARespawnDuringTheDeathReplacesTheDying) {
    const Ref<Enemy> first = Spawn(TypeEnemy::CommonEnemy);
    // Monster 1 is alive, so its renewal changes nothing, and monster 2 names a kind that the map
    // does not have. The first object therefore stays and the count remains 1.
    Receive(RENEW_ENEMY, Monster(1));
    Receive(RENEW_ENEMY, Monster(2, 99));
    EXPECT_TRUE(first);
    EXPECT_EQ(Game().Enemies().Count(), 1);

    Receive(ENEMY_DIE, {1});
    // A stun must not replace the clip of a monster that is already dying.
    first->HandleCCStun(1);
    EXPECT_EQ(ClipOf(*first), "die");
    engine.Advance(1s);
    // The renewal comes while the death is still playing. The dying object has to go and a living
    // one take its place, without the end of the old death removing the new monster.
    Receive(RENEW_ENEMY, Monster(1));
    engine.Advance(2s);
    EXPECT_FALSE(first);
    ASSERT_EQ(OnMap<EnemyHandle>().size(), 1u);
    EXPECT_FALSE(OnMap<EnemyHandle>()[0]->IsDie());

    Receive(ENEMY_DIE, {1});
    engine.Advance(1600ms);
    EXPECT_EQ(Game().Enemies().Count(), 0);
}

TEST_F(EnemyTest, TheServerMovesABossInTheMannerHiddenInY) {
    Enemy& boss = Spawn(TypeEnemy::BossEnemy, 9);
    EXPECT_EQ(boss.EnemyTpToTarget({.enemyId = 1, .Cx = 1000, .Cy = 321}), 0.3f);
    EXPECT_EQ(boss.GetTransform()->Position(), (Vec2{10, 3.71f}));

    boss.EnemyTpToTarget({.enemyId = 1, .Cx = 1600, .Cy = 322, .dirRight = true});
    EXPECT_EQ(ClipOf(boss), "jump");
    // Halfway through the jump from x 10 to 16 the boss is high above the ground; after 320 ms it
    // has landed.
    engine.Advance(160ms);
    EXPECT_GT(boss.GetTransform()->Position().y, 5);
    engine.Advance(160ms);
    EXPECT_NEAR(boss.GetTransform()->Position().x, 16, 0.01f);
}

TEST_F(EnemyTest, AWarningRunsItsWholeTimeBeforeTheCharge) {
    Enemy& boss = Spawn(TypeEnemy::WorldEnemy, 1011);
    boss.HandleBossUseSkillChanneling();
    const float x = boss.Handle().GetPatrol().startPos.x;
    // After 1.9 seconds the warning's clip is still playing. The charge lies within the next 440
    // ms and carries the boss 1.5 units from where its leg began.
    engine.Advance(1900ms);
    EXPECT_EQ(ClipOf(boss), "ZSkill7");
    engine.Advance(440ms);
    EXPECT_NEAR(boss.GetTransform()->Position().x, x + 1.5f, 0.01f);
}

TEST_F(EnemyTest, APatrolHoldsStillWhileAWarningRunsAndGoesOnAfterIt) {
    Enemy& boss = Spawn(TypeEnemy::WorldEnemy, 1011);
    engine.Advance(500ms);
    const auto legTime = [&] {
        const Patrol& patrol = boss.Handle().GetPatrol();
        // Both times are taken together, so the comparison notices progress whether the boss is
        // walking or pausing.
        return std::pair(patrol.moveTime, patrol.waitTime);
    };
    const auto before = legTime();
    engine.Advance(100ms);
    EXPECT_GT(legTime(), before) << "on its way";

    boss.HandleBossUseSkillChanneling();
    const auto held = legTime();
    engine.Advance(1900ms);
    EXPECT_EQ(legTime(), held);
    engine.Advance(3s);
    EXPECT_NE(legTime(), held) << "on its way again once the warning is over";
}

TEST_F(EnemyTest, FarMonstersAreHidden) {
    const Enemy& enemy = Spawn(TypeEnemy::IdleEnemy, 1, 3500);
    // The character joined at x 14, so the monster is 21 units away at first and 6 after it has
    // been moved. Only its visual is switched off, and the short advance lets the check run.
    engine.Advance(40ms);
    EXPECT_FALSE(enemy.GetVisualTransform()->IsActiveSelf());
    enemy.GetTransform()->SetPosition({20, 3});
    engine.Advance(40ms);
    EXPECT_TRUE(enemy.GetVisualTransform()->IsActiveSelf());
}

} // namespace
} // namespace solvarin
