/*
 * Drives the fight code on a village map in simulated time and checks two kinds of outcome:
 * objects that appear on the map and requests that go out to the server. Shots are started
 * directly through the projectile manager, through the casting helpers for monsters and bosses, or
 * by messages about another player; impacts come mostly from attack results fed in as if the
 * server had sent them. Request "2,22" is the hit report, and taking its count clears it, so each
 * check sees just what was sent since the previous one. The order of advancing, counting and
 * taking therefore matters in each test. The last test walks the tables of looks instead of a
 * fight.
 */
#include "combat/impacts/EffectObjects.hpp"
#include "combat/impacts/ImpactLooks.hpp"
#include "combat/impacts/ImpactManager.hpp"
#include "combat/impacts/ImpactSkill.hpp"
#include "combat/projectiles/BulletHits.hpp"
#include "combat/projectiles/Flights.hpp"
#include "combat/projectiles/ProjectileManager.hpp"
#include "combat/projectiles/SkillCasting.hpp"
#include "combat/projectiles/idle/Motions.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "combat/targeting/TargetUIInfo.hpp"
#include "core/catalogues/EffectType.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/routines/RoutineScheduler.hpp"
#include "protocol/Codec.hpp"
#include "tests/world/MapFixture.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One cast of Gale makes a single shot, which suits the timing tests; one cast of WaterFlurry
// makes five shots, and its result five impacts.
constexpr std::int32_t Gale = 141, WaterFlurry = 341;

// Positions in records are hundredths of a world unit, so 2050 stands at 20.5. The distances from
// monster 1 differ, which makes the nearest targets unambiguous: monster 3 is 0.5 away, monster 4
// is 1 away, monster 2 is 3 away, and monster 5 is far off, close to the origin.
class Projectiles : public MapFixture {
protected:
    /// Me at x 14, another player at 21, and still monsters 1 to 5 at 20, 23, 20.5, 19 and 0.5.
    void SetUp() override {
        MapFixture::SetUp();
        InfoMapToPlayerJoinPB map = Village();
        map.otherPlayers.push_back(Character(OtherId, 2100));
        Join(map);
        std::int32_t id = 0;
        for (const std::int32_t x : {2000, 2300, 2050, 1900, 50}) {
            EnemyDataPB monster = Monster(++id, 2, x);
            monster.typeMove = 0;
            Game().Enemies().CreateEnemy(monster, Kind(TypeEnemy::CommonEnemy));
        }
        // Whatever joining sends has to go out and be taken here, or the first count or search of
        // a test would find it among its own requests.
        engine.Advance(2s);
        TakeRequests();
    }

    static ProjectileManager& Shots() { return Game().Skills().Projectiles(); }
    static ImpactManager& Impacts() { return Game().Skills().Impacts(); }
    static Node* MonsterNode(std::int64_t id) { return Game().Enemies().GetTransformEnemy(id); }
    static Node* MyNode() { return Game().Players().GetTransformMyPlayer(); }

    // Runs one hit search and returns what the server would read. The flush pushes the report out
    // before the read, and the read takes the next request in line, so nothing else may be waiting
    // when this is called; a payload that doesn't decode throws.
    ClienSendAttackPB Search(std::int64_t main, const SkillProperties& skill) {
        Game().Hits().CheckTarget(main, TypeTarget::Enemy, skill);
        socket.CurrentConnection()->Flush();
        return Codec::Decode<ClienSendAttackPB>(server.ReadRequest()->payload).value();
    }

    /// How many different `T`s appear in that time.
    template <class T>
    std::size_t CountOver(std::chrono::milliseconds time) {
        std::vector<Ref<T>> seen;
        // Looks first and advances afterwards, in 20 ms steps. 480ms thus means 24 looks, at 0 to
        // 460 ms, and the state after the last step isn't examined. Something that comes and goes
        // between two looks is missed.
        for (; time > 0ms; time -= 20ms) {
            for (T* object : OnMap<T>()) {
                if (std::ranges::count(seen, Ref<T>(object)) == 0) {
                    seen.emplace_back(object);
                }
            }
            engine.Advance(20ms);
        }
        return seen.size();
    }

    // No character or skill index is set, so the search treats this as an ordinary attack; tests
    // that need a special rule fill in the deciding fields themselves.
    static SkillProperties AreaSkill(std::int32_t targets) {
        SkillProperties skill;
        skill.MaxNumberTarget = targets;
        skill.RadiusSkill = 400;
        return skill;
    }
};

TEST_F(Projectiles, TheSearchNamesTheNearestThatMayBeHit) {
    EXPECT_THAT(Search(1, AreaSkill(1)).listEnemies, ElementsAre(1));
    // The main target takes one of the three places. Monsters 3 and 4, at distances 0.5 and 1,
    // take the others, and monster 2 at distance 3 is left over.
    EXPECT_THAT(Search(1, AreaSkill(3)).listEnemies, ElementsAre(1, 3, 4));
    EXPECT_THAT(Search(1, AreaSkill(9)).listCharacters, IsEmpty()) << "at peace";
    // Id 77 belongs to no monster. Monster 5 stands at 0.5, so it would turn up here if the
    // missing target's position were taken as zero and searched around.
    EXPECT_THAT(Search(77, AreaSkill(9)).listEnemies, ElementsAre(77)) << "nothing around the origin";

    Receive(CMDClient::SET_FLAG_ID, {1, MyId});
    Receive(CMDClient::SET_FLAG_ID, {1, OtherId});
    // The next search reads the first waiting request, so anything the flag changes caused must be
    // gone before it.
    TakeRequests();
    EXPECT_THAT(Search(1, AreaSkill(9)).listCharacters, ElementsAre(OtherId));

    // The loss of 80 HP takes the other player off an ordinary skill's list. The second skill has
    // the same radius and limit, and differs just in character 3 and index 12, so those two values
    // are what make it look for such a player. It also adds no monsters beside the main target.
    Receive(CMDClient::UPDATE_HP, {.Id = OtherId, .addValue = -80});
    EXPECT_THAT(Search(1, AreaSkill(9)).listCharacters, IsEmpty());
    SkillProperties revival = AreaSkill(9);
    revival.IdCharacter = 3;
    revival.IndexSkill = 12;
    const ClienSendAttackPB report = Search(1, revival);
    EXPECT_THAT(report.listCharacters, ElementsAre(OtherId));
    EXPECT_THAT(report.listEnemies, ElementsAre(1));
}

TEST_F(Projectiles, ASelfBuffReportsItsTargetAloneAndThenWithThoseAround) {
    // A self-buff reports its target alone, and then as any other skill does; a self-buff art reports only once.
    SkillProperties buff = AreaSkill(3);
    buff.TypeSkill = SkillType::SelfBuff;
    SkillProperties art = buff;
    art.TypeSkill = SkillType::SelfBuffArt;
    // Both searches run before anything is taken, so the frames below also prove the order in
    // which the reports left.
    Game().Hits().CheckTarget(1, TypeTarget::Enemy, buff);
    Game().Hits().CheckTarget(1, TypeTarget::Enemy, art);

    std::vector<std::string> reports;
    for (const ClientFrame& frame : TakeFrames()) {
        const ClienSendAttackPB report = Codec::Decode<ClienSendAttackPB>(frame.payload).value();
        reports.push_back(
            fmt::format("{},{}: {}", frame.request.code, frame.request.type, fmt::join(report.listEnemies, " ")));
    }
    // The buff sends two reports of type 22, first monster 1 alone and then 1, 3 and 4. The art
    // sends one, under type 24, without the monsters around.
    EXPECT_THAT(reports, ElementsAre("2,22: 1", "2,22: 1 3 4", "2,24: 1"));
}

TEST_F(Projectiles, AFlightTakesItsTimeAndReportsOnlyIfItsTargetIsStillThere) {
    const Vec2 end = MonsterNode(1)->Position();
    // The hit has to come after 200 ms and by 220 ms. For 10.5 units that allows a speed from
    // about 48 to 52.5 units a second.
    Shots().CreateProjectile(end - Vec2{10.5f, 0}, MonsterNode(1), Gale, 1, TypeTarget::Enemy, true, 0);
    engine.Advance(200ms);
    EXPECT_EQ(Shots().Count(), 1);
    engine.Advance(20ms);
    EXPECT_EQ(TakeCount("2,22"), 1);

    // Start and target coincide, so there is no direction to fly in and no distance to divide by;
    // the report must still come with the next frame.
    Shots().CreateProjectile(end, MonsterNode(1), Gale, 1, TypeTarget::Enemy, true, 0);
    engine.Advance(20ms);
    EXPECT_EQ(TakeCount("2,22"), 1) << "a flight of no length";

    // The pool hands the same node to the next monster.
    Shots().CreateProjectile(end - Vec2{10, 0}, MonsterNode(1), Gale, 1, TypeTarget::Enemy, true, 0);
    // Monster 9 makes the old node active again, so a flight that asked only whether its target's
    // node is alive would report a hit on monster 1. It has to notice that the node has changed
    // hands, and still end without a report.
    Game().Enemies().RemoveEnemy(1);
    Game().Enemies().CreateEnemy(Monster(9), Kind(TypeEnemy::CommonEnemy));
    engine.Advance(1s);
    EXPECT_EQ(TakeCount("2,22"), 0);
    EXPECT_EQ(Shots().Count(), 0);
}

TEST_F(Projectiles, AProjectileHandedOutAgainFliesOnceAFrameAndOneDestroyedIsLeftOut) {
    const Vec2 end = MonsterNode(1)->Position();
    Shots().CreateProjectile(end, MonsterNode(1), Gale, 1, TypeTarget::Enemy, true, 0);
    // Kept to prove below that the pool returns this very object; with a different one the double
    // entry could not arise and the test would show nothing.
    const std::vector<BulletSkill*> first = OnMap<BulletSkill>();
    ASSERT_EQ(first.size(), 1u);
    engine.Advance(20ms);
    ASSERT_EQ(TakeCount("2,22"), 1);

    // The pool hands the same projectile out again before the list has closed the gap that it left.
    Shots().CreateProjectile(end - Vec2{10.5f, 0}, MonsterNode(1), Gale, 1, TypeTarget::Enemy, true, 0);
    ASSERT_THAT(OnMap<BulletSkill>(), ElementsAre(first[0]));
    // If the projectile stood in the manager's list twice, it would cover two frames' distance in
    // each frame and finish the 10.5 units in about half the time, well within these 200 ms.
    engine.Advance(200ms);
    EXPECT_EQ(TakeCount("2,22"), 0) << "moved on twice in a frame";
    EXPECT_EQ(Shots().Count(), 1);
    engine.Advance(20ms);
    EXPECT_EQ(TakeCount("2,22"), 1);
    EXPECT_EQ(Shots().Count(), 0);

    // Two equal flights are in the air, and one is destroyed from outside halfway. The manager has
    // to drop it within a frame, without skipping or losing its neighbour in the list.
    Shots().CreateProjectile(end - Vec2{10.5f, 0}, MonsterNode(1), Gale, 1, TypeTarget::Enemy, true, 0);
    Shots().CreateProjectile(end - Vec2{10.5f, 0}, MonsterNode(1), Gale, 1, TypeTarget::Enemy, true, 0);
    engine.Advance(100ms);
    const std::vector<BulletSkill*> flying = OnMap<BulletSkill>();
    ASSERT_EQ(flying.size(), 2u);
    flying[0]->GetNode().Destroy();
    engine.Advance(20ms);
    EXPECT_EQ(Shots().Count(), 1);
    // This brings the remaining flight to 320 ms, past the 220 ms by which it lands, so one report
    // and an empty list are expected.
    engine.Advance(200ms);
    EXPECT_EQ(TakeCount("2,22"), 1) << "only the one left flies on";
    EXPECT_EQ(Shots().Count(), 0);
}

TEST_F(Projectiles, AFlurryIsFiveShotsOneReportAndFiveImpacts) {
    // The five shots belong to one cast, so just one of them may report; five reports would claim
    // the hit five times.
    Shots().CreateProjectile(MyNode()->Position(), MonsterNode(1), WaterFlurry, 1, TypeTarget::Enemy, true, 0);
    EXPECT_EQ(CountOver<BulletSkill>(2s), 5u);
    EXPECT_EQ(TakeCount("2,22"), 1);

    // The result names monster 1 once and carries no values for it, so this is about what is
    // shown: the skill turns a single target into five impacts. The two seconds also leave time
    // for the last of them to end.
    Receive(CMDClient::PLAYER_ATTACK_SUCCESS,
            {.idAttack = MyId, .idSkill = WaterFlurry, .listTargetEnemies = {{1, {}}}});
    EXPECT_EQ(CountOver<ImpactSkill>(2s), 5u);
    EXPECT_EQ(Impacts().Count(), 0);
}

// Counts how often the scheduler resumes routines while impacts play, less what it resumes on a
// quiet map over the same 50 frames. The difference is the cost of the impacts, which must stay
// well below one resumption for each frame of each figure.
TEST_F(Projectiles, AnImpactEndsInTheFrameItsFigureDoesAndAsksItEveryFrameOnlyNearThen) {
    const RoutineScheduler& routines = Service<RoutineScheduler>();
    const std::size_t quietStart = routines.Resumptions();
    for (int frame = 0; frame < 50; ++frame) {
        engine.Advance(20ms);
    }
    const std::size_t quiet = routines.Resumptions() - quietStart;

    Receive(CMDClient::PLAYER_ATTACK_SUCCESS,
            {.idAttack = MyId, .idSkill = WaterFlurry, .listTargetEnemies = {{1, {}}}});
    // Read after the message, so the work of starting the impacts isn't counted, just their
    // waiting.
    const std::size_t start = routines.Resumptions();
    int framesPlayed = 0;
    for (int frame = 0; frame < 50; ++frame) {
        for (const ImpactSkill* impact : OnMap<ImpactSkill>()) {
            // Until its delay is over it shows nothing; once its figure has played, it is gone.
            const RigView& figure = *impact->GetNode().GetComponentInChildren<RigView>(Search::IncludeInactive);
            // The state ruled out here is a figure that has a clip but no longer plays it: the
            // impact would have outlived its figure by at least a frame.
            EXPECT_TRUE(figure.IsPlaying() || figure.CurrentClip().empty()) << "frame " << frame;
            framesPlayed += figure.IsPlaying();
        }
        engine.Advance(20ms);
    }
    EXPECT_EQ(Impacts().Count(), 0);
    // With 50 frames looked at, more than 50 playing figures means that several overlapped, so the
    // comparison below has something to measure.
    EXPECT_GT(framesPlayed, 50);
    // Multiplying by three avoids a rounded division: with 150 figure frames, fewer than 50 extra
    // resumptions may occur. The values are unsigned, so fewer resumptions than on the quiet map
    // would wrap round and fail the check.
    EXPECT_LT((routines.Resumptions() - start - quiet) * 3, static_cast<std::size_t>(framesPlayed))
        << "asked every frame, the impacts were resumed once for each frame of their figures";
}

TEST_F(Projectiles, TheUnusedVolleysAndMotionsWork) {
    const Struct_InitProjectile data{.IsMe = true,
                                     .StartPos = MyNode()->Position(),
                                     .TargetTransform = MonsterNode(1),
                                     .IdTarget = 1,
                                     .TypeTarget = TypeTarget::Enemy,
                                     .SkillProp = Game().Skills().GetSkillProperties(Gale),
                                     .IsInflictDamage = true};
    // The two volleys make eight shots between them and one report each.
    Shots().Skill5_Sacat(data);
    Shots().Skill5_Hacnha(data);
    EXPECT_EQ(CountOver<BulletSkill>(1s), 8u);
    EXPECT_EQ(TakeCount("2,22"), 2);

    // The points lie on a circle whose centre is 1 below the middle of the two ends. Its radius is
    // the root of 1 + 1, about 1.414, so the middle point, number 5 of 0 to 10, rises to about
    // 0.414.
    const std::vector<Vec2> arc = EvaluateSlerpPoints({-1, 0}, {1, 0}, 1);
    ASSERT_EQ(arc.size(), 11u);
    EXPECT_NEAR(arc[5].y, std::sqrt(2.0f) - 1, 1e-4);
    EXPECT_NEAR(arc.back().x, 1, 1e-4);

    Node& node = Node::Create("shot");
    // One call moves the node a single frame's way: 10 units a second for 0.02 s is 0.2. The
    // target is straight above, hence the turn of 90 degrees.
    RotateMove(node, {0, 5}, 10);
    EXPECT_NEAR(node.Position().y, 0.2f, 1e-4);
    EXPECT_NEAR(node.LocalRotation(), 90, 1e-3);
}

TEST_F(Projectiles, AnotherPlayersCastIsShownNearTheCameraAndNeverReported) {
    // Of the four casts just this one can be shown. The second names an unknown skill, the third a
    // monster that isn't there, and the fourth starts 15.1 units from the camera, too far away to
    // be drawn.
    Receive(CMDClient::PLAYER_CREATE_BULLET, {.playerId = OtherId, .idSkill = Gale, .characterId = MyId});
    Receive(CMDClient::PLAYER_CREATE_BULLET, {.playerId = OtherId, .idSkill = 999, .enemyId = 1});
    Receive(CMDClient::PLAYER_CREATE_BULLET, {.playerId = OtherId, .idSkill = Gale, .enemyId = 77});
    const Vec2 camera = Game().CameraNode().Position();
    Shots().CreateProjectile(camera + Vec2{15.1f, 0}, MonsterNode(1), Gale, 1, TypeTarget::Enemy, false, 0);
    EXPECT_EQ(CountOver<BulletSkill>(1s), 1u);
    EXPECT_EQ(TakeCount("2,22"), 0);
}

TEST_F(Projectiles, AnotherPlayersCastAtAMonsterWearsTheCastersSkin) {
    // The skin is set on the caster alone, so finding 10600 in the shot proves it was read from
    // there and not from my own player.
    Game().Players().GetPlayerById(OtherId)->GetProperties().SkinID = 10600;
    Receive(CMDClient::PLAYER_CREATE_BULLET, {.playerId = OtherId, .idSkill = Gale, .enemyId = 1});
    const std::vector<BulletSkill*> shots = OnMap<BulletSkill>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->Data().IdSkinMaster, 10600);
    // The message carries no target type; it follows from which id is filled in, here the
    // monster's.
    EXPECT_EQ(shots[0]->Data().TypeTarget, TypeTarget::Enemy);
}

TEST_F(Projectiles, ResultsApplyWithoutTheAttackerTheSkillOrTheFirstTarget) {
    const auto hpLeft = [](std::int64_t hp) {
        return InfoTypePB{{{static_cast<std::int32_t>(EffectType::CURRENT_HP), hp}}};
    };
    // Neither the attacker nor the first target exists. The missing target must be skipped rather
    // than end the loop, or monster 1 would not get its 11 HP.
    Receive(CMDClient::PLAYER_ATTACK_SUCCESS,
            {.idAttack = 424242, .idSkill = Gale, .listTargetEnemies = {{77, hpLeft(1)}, {1, hpLeft(11)}}});
    // An unknown skill has no impact to show, but the HP in the result still counts. The different
    // values, 11 and 22, show which result reached which monster.
    Receive(CMDClient::PLAYER_ATTACK_SUCCESS,
            {.idAttack = MyId, .idSkill = 999, .listTargetEnemies = {{2, hpLeft(22)}}});
    EXPECT_EQ(CountOver<ImpactSkill>(200ms), 0u);
    EXPECT_EQ(Game().Enemies().GetEnemyByIdInMap(1)->GetProperties().HeathPointCur, 11);
    EXPECT_EQ(Game().Enemies().GetEnemyByIdInMap(2)->GetProperties().HeathPointCur, 22);
}

TEST_F(Projectiles, MonstersAndBossesShootAndLeaveTheirImpacts) {
    Game().Casting().CreateBulletEnemy(-3, MonsterNode(1)->Position(), MyNode(), 0.5f);
    // The last look is at 460 ms, still inside the delay of half a second, so no shot may be out
    // yet. The next count goes on from there and sees the shot's impact.
    EXPECT_EQ(CountOver<BulletSkill>(480ms), 0u);
    EXPECT_EQ(CountOver<ImpactSkill>(1s), 1u);

    Game().Casting().CreateBulletEnemyBoss(23, MonsterNode(1), MyNode(), 0.5f);
    EXPECT_EQ(CountOver<BulletSkill>(3s), 5u);
    Game().Casting().CreateBulletEnemyBoss(1, MonsterNode(1), MyNode(), 0);
    EXPECT_EQ(CountOver<Thienxa>(2s), 1u);

    // Starts each state from 0 to 26 at the same moment, without waiting for the one before, and
    // then requires that nothing lingers. No report may have gone out in the whole test, since a
    // monster's shots are not mine to report.
    for (std::int32_t state = 0; state <= 26; ++state) {
        Game().Casting().CreateBulletEnemyBoss(state, MonsterNode(1), MyNode(), 0);
    }
    engine.Advance(6s);
    EXPECT_EQ(Shots().Count() + Impacts().Count(), 0);
    EXPECT_THAT(OnMap<Thienxa>(), IsEmpty());
    EXPECT_EQ(TakeCount("2,22"), 0);
}

TEST_F(Projectiles, AJoinEndsAllThatIsUnderWay) {
    // One volley still waiting for its delay, one already begun and one impact of its own: the
    // join must end each kind.
    Game().Casting().CreateBulletEnemyBoss(23, MonsterNode(1), MyNode(), 0.5f);
    Game().Casting().CreateBulletEnemyBoss(17, MonsterNode(1), MyNode(), 0);
    Impacts().CreateImpactSub({}, {}, TypeSubExplode::Skill1Omega);
    Join();
    EXPECT_EQ(Shots().Count() + Impacts().Count(), 0);
    // An empty count right after the join isn't enough, because the first volley would only have
    // left half a second later. Two seconds would bring it to light.
    EXPECT_EQ(CountOver<BulletSkill>(2s), 0u);
}

TEST_F(Projectiles, EveryLookHasItsRigAndItsClip) {
    auto& figure = Node::Create("figure").AddComponent<RigView>();
    // An empty look is a valid answer and means there is nothing to show. A look that isn't empty
    // must find its rig and clip, or the figure won't play.
    const auto check = [&](const EffectLook& look) {
        if (!look.IsEmpty()) {
            look.PlayOn(figure);
            EXPECT_TRUE(figure.IsPlaying()) << look.rig << ": " << look.clip;
        }
    };
    // A missing flight becomes an empty one and passes. A flight with a charge has a second look,
    // for what is thrown afterwards, and that needs checking too.
    const auto checkFlight = [&](const std::optional<Flight>& flight) {
        check(flight.value_or(Flight{}).look);
        check(flight && flight->charge ? flight->charge->thrown : EffectLook{});
    };
    const auto checkImpact = [&](const ImpactLook* look) { check(look ? look->effect : EffectLook{}); };

    for (std::int32_t index = 1; index <= 20; ++index) {
        // The loops go on to types and indices that need not have an entry, so the lookups must
        // answer those with nothing rather than fail.
        for (std::int32_t type = -1; type <= 10; ++type) {
            checkFlight(Flights::OfClass(TypeCharacter{type}, index));
            checkImpact(ImpactLooks::OfSkill(TypeCharacter{type}, index));
        }
        checkFlight(Flights::OfSecretArt(index, false));
        checkFlight(Flights::OfDisciple(index));
        // Monster skills have negative ids. The result is dereferenced unchecked, so skills -1 to
        // -20 must be in the catalogue.
        checkFlight(Flights::OfMonster(*Game().Skills().GetSkillProperties(-index)));
        // Type and id move on together: index 1 gives type 1 with 998, index 4 gives type 0 with
        // 1001, and index 20 gives type 0 with 1017.
        checkImpact(ImpactLooks::OfSubImpact(TypeSubExplode{index % 4}, 997 + index));
    }
}

} // namespace
} // namespace solvarin
