/*
 * Plays whole scenes with disciples on a loaded map: server messages go in through Receive,
 * engine.Advance moves time on, and the outcome is read from the managers, the visuals or the
 * requests that reached the test's server. Meet() is the usual start and has to come before Unit,
 * Visual or Pupil can be used. A disciple that is to fight by itself also needs Wake(). Sent
 * requests pile up, so a test that measures a span first takes those from before it.
 */
#include "characters/disciples/DiscipleControl.hpp"
#include "characters/disciples/UeThoManager.hpp"
#include "characters/disciples/UeThoVisual.hpp"
#include "combat/targeting/OnClickManager.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "tests/world/MapFixture.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "world/state/InventoryState.hpp"

namespace solvarin {
namespace {

using namespace CMDClient;
using State = Enum_StateUeTho;

class Disciples : public MapFixture {
protected:
    static constexpr std::int64_t Mine = 100'000'001;
    static constexpr std::int64_t Theirs = 100'000'002;
    static constexpr std::int32_t Punch = 1;
    static constexpr std::int32_t Volley = 11;
    static constexpr std::int32_t Innate = 100;

    // The owner follows from the id: Mine belongs to MyId, any other id to OtherId. Places are in
    // hundredths of a map unit, so Cx 1500 puts the disciple at x 15. The mana has to be above
    // zero, since a disciple without it does not punch.
    static DeTuDataSpawnPB Spawn(std::int64_t id, Enum_StateDeTu mode = Enum_StateDeTu::DI_THEO) {
        return {.Id = id,
                .playerId = id == Mine ? MyId : OtherId,
                .infoId = 30001,
                .Level = 1,
                .maxHp = 100,
                .currentHp = 100,
                .timeCooldownDanhThuong = 1000,
                .Cx = 1500,
                .Cy = Floor,
                .State = static_cast<std::int32_t>(mode),
                .nameDeTu = "Tí",
                .characterId = 1,
                .skinId = 30001,
                .currentMp = 50,
                .maxMp = 50};
    }

    // Unlike Spawn, this record sets neither a place nor a name, so a test can send it again and
    // see that both survive.
    static DeTuPB Full(std::vector<std::int32_t> skills, std::vector<std::int32_t> arts = {}) {
        return {.Id = Mine,
                .playerId = MyId,
                .infoId = 30001,
                .timeCooldownDanhThuong = 1000,
                .listChiSoes = {{1, 100}, {2, 100}, {3, 50}, {4, 50}},
                .listSkillActives = std::move(skills),
                .listBiThuatActives = std::move(arts),
                .characterId = 1};
    }

    /// The two players with their disciples, and three still monsters close together.
    void Meet(Enum_StateDeTu mode = Enum_StateDeTu::DI_THEO, const DeTuPB& full = Full({Punch, Innate})) {
        // The player's own records are in place before the join, so the map's spawn of Mine meets
        // a disciple that is already known.
        Game().UeThos().SetMyDisciples({full}, Mine);
        Ui().Disciples().SetupAllDatetuPb({full}, Mine);
        InfoMapToPlayerJoinPB map = Village();
        map.otherPlayers.push_back(Character(OtherId, 2200));
        map.otherPlayers[0].deTuActive = Spawn(Mine, mode);
        map.otherPlayers[1].deTuActive = Spawn(Theirs);
        // Theirs starts at x 23 and not at Spawn's 15, so a later plain Spawn shows as a change of
        // place.
        map.otherPlayers[1].deTuActive->Cx = 2300;
        map.infoEnemys = ListEnemyPB{.listEnemies = {Kind(TypeEnemy::IdleEnemy)}};
        map.enemyDatas = {Monster(1, 2, 1600), Monster(2, 2, 1700), Monster(3, 2, 1750)};
        Join(map);
        Game().OnClick().CallSub_OffTarget();
    }

    // Cooldowns are given in milliseconds by skill or art, and the empty default leaves nothing to
    // wait for. Until this message has come, a disciple on guard sends no punch even with monsters
    // beside it.
    void Wake(const DiscipleControl::Props& cooldowns = {}) {
        Receive(UPDATE_ALL_COOL_DOWN_SKILL_DE_TU, {Mine, cooldowns});
    }

    // These three dereference what the manager finds, so the id must be on the map. To test that a
    // disciple is gone, ask the manager for it instead.
    static UeTho& Unit(std::int64_t id) { return *Ref<UeTho>(Game().UeThos().GetUeThoById(id)); }
    static UeThoVisual& Visual(std::int64_t id) { return *Unit(id).GetVisual(); }
    static MyUeTho& Pupil() { return *Ref<MyUeTho>(Game().UeThos().GetMyUeTho(Mine)); }

    /// The bodies of one request that were sent since the requests were last taken.
    template <class Record>
    std::vector<Record> Take(RequestId<Record> request) {
        // A package marked -1, -1 is sent last and flushed. Once the server reads it, all that was
        // sent earlier on this connection has been read too, so no waiting time has to be guessed.
        constexpr std::int32_t EndMark = -1;
        socket.SendMsgBase(SocketManager::GeneratePackage(EndMark, EndMark));
        socket.CurrentConnection()->Flush();
        std::vector<Record> bodies;
        for (auto frame = server.ReadRequest(); frame && frame->request.code != EndMark; frame = server.ReadRequest()) {
            // Frames of other kinds are read and dropped here. Two kinds from the same span
            // therefore can't be had by two calls in a row; the second would find only what was
            // sent after the first.
            if (frame->request == request) {
                bodies.push_back(Codec::Decode<Record>(frame->payload).value());
            }
        }
        return bodies;
    }
};

TEST_F(Disciples, EachPlayerHasAtMostOne) {
    Meet();
    // Theirs is on the map since Meet(), so both of these repeat a known disciple and must replace
    // it, not add a third visual.
    Game().UeThos().HandleInitUeTho(DeTuData(Spawn(Theirs)));
    Receive(PLAYER_ACITVE_DETU, Spawn(Theirs));
    EXPECT_EQ(OnMap<UeThoVisual>().size(), 2u);
    // Meet() had put it at 2300; the repeated spawn says 1500, and 1500 / 100 = 15, so the newer
    // place counts.
    EXPECT_EQ(Game().Targeting().GetPosUeTho(Theirs).x, 15);

    // An active disciple with no id means that the player has none now, and the one on the map
    // goes.
    Receive(PLAYER_ACITVE_DETU, {.playerId = MyId});
    EXPECT_FALSE(Game().UeThos().GetUeThoById(Mine));
    Receive(PLAYER_QUIT_ROOM, {OtherId});
    EXPECT_TRUE(OnMap<UeThoVisual>().empty());
}

TEST_F(Disciples, ANewcomersDiscipleComesAtOnceWhileItsMasterWaitsForTheMap) {
    Join();
    // The map is still loading after this message, so the newcomer joins in the gap before
    // AwaitMap(). The disciple is made at once, while its master is held back until the map is
    // ready.
    Receive(INFOR_ROOM, Village());
    OtherCharacterPB newcomer = Character(OtherId, 3000);
    newcomer.deTuActive = Spawn(Theirs);
    Receive(PLAYER_JOIN_ROOM, newcomer);
    ASSERT_FALSE(Game().Map().readyToPlay);
    EXPECT_TRUE(Game().UeThos().GetUeThoById(Theirs));
    EXPECT_FALSE(Game().Players().GetPlayerById(OtherId));

    AwaitMap();
    EXPECT_TRUE(Game().Players().GetPlayerById(OtherId));
    // Still one: finishing the load must not create the disciple a second time.
    EXPECT_EQ(OnMap<UeThoVisual>().size(), 1u);
}

TEST_F(Disciples, TheDeadStayDeadAndAreNoTarget) {
    Meet();
    // With both players on flag 1 the other's disciple can be attacked, which gives the checks
    // after its death something to lose.
    Receive(SET_FLAG_ID, {1, MyId});
    Receive(SET_FLAG_ID, {1, OtherId});
    Visual(Theirs).GetOnClickTarget().OnClickSelect();
    EXPECT_TRUE(Game().OnClick().CoTheTanCongMucTieu());
    EXPECT_FALSE(Game().Disciples().ueThoCanHitUeTho(Mine));

    // The goal is two units above the floor and death comes 400 ms into the flight, so the body
    // has to fall back to height 3 by itself.
    Receive(DETU_MOVE_TO_TARGET, {Theirs, 0, 2500, Floor + 200});
    engine.Advance(400ms);
    Receive(DE_TU_DIE, {Theirs});
    EXPECT_FALSE(Game().OnClick().CoTheTanCongMucTieu());
    // An attack that arrives after the death must not bring it out of the Die state.
    Receive(PLAYER_CREATE_BULLET, {.playerId = Theirs, .idSkill = Punch, .enemyId = 1});
    engine.Advance(3s);
    EXPECT_EQ(Visual(Theirs).GetState(), State::Die);
    EXPECT_NEAR(Unit(Theirs).GetTransform()->Position().y, 3, 0.1);
    EXPECT_NE(Game().OnClick().IdTargetCurrent(), Theirs);
}

TEST_F(Disciples, AnAttackEndsWhateverBecomesOfItsClip) {
    Meet();
    // The mishaps run in this order on one disciple: the third takes its figure away, so the
    // fourth attack begins without any.
    const std::function<void()> mishaps[] = {
        [] {}, [] { Visual(Theirs).IEffect_Shapeshifting_Active(10500); },
        [] { Visual(Theirs).Figure().SetData(nullptr); }, [] {}, // It has had no figure from the start.
    };
    for (const auto& mishap : mishaps) {
        Receive(PLAYER_CREATE_BULLET, {.playerId = Theirs, .idSkill = Volley, .enemyId = 1});
        mishap();
        // Each attack still runs at 700 ms and is over at 800 ms, whether its clip plays on, is
        // replaced or does not exist. An end that hung on the clip would leave the last cases in
        // Attack.
        engine.Advance(700ms);
        EXPECT_EQ(Visual(Theirs).GetState(), State::Attack);
        EXPECT_FALSE(Visual(Theirs).FaceFlip());
        engine.Advance(100ms);
        EXPECT_EQ(Visual(Theirs).GetState(), State::Idle);
    }
}

TEST_F(Disciples, OnlyARiderStaysInTheAirAndNobodySinksIntoTheGround) {
    Meet();
    // Six seconds leave time both to arrive and to settle, so the result is the resting height and
    // not one from the flight.
    const auto heightAfterMoveTo = [this](std::int32_t x, std::int32_t y) {
        Receive(DETU_MOVE_TO_TARGET, {Theirs, 0, x, y});
        engine.Advance(6s);
        return Unit(Theirs).GetTransform()->Position().y;
    };
    EXPECT_NEAR(heightAfterMoveTo(1500, Floor + 100), 3, 0.1);
    EXPECT_NEAR(heightAfterMoveTo(-2000, Floor), 3.3, 0.01);
    // With a mount it keeps the height of its goal. At Floor it came to rest at 3.3, so a goal 100
    // hundredths higher gives 4.3, where the same goal without a mount ended on the ground at 3.
    Receive(UPDATE_THAM_BAY_DE_TU, {12001, Theirs});
    EXPECT_NEAR(heightAfterMoveTo(1500, Floor + 100), 4.3, 0.01);

    DeTuDataSpawnPB buried = Spawn(Theirs);
    // It appears one and a half units below the floor and must be lifted to 3.
    buried.Cy = Floor - 150;
    Receive(PLAYER_ACITVE_DETU, buried);
    engine.Advance(2s);
    EXPECT_NEAR(Unit(Theirs).GetTransform()->Position().y, 3, 0.1);
}

TEST_F(Disciples, ItPunchesOftenButReportsOnceAnInterval) {
    Meet(Enum_StateDeTu::BAO_VE);
    // Full() lists Punch and Innate, but Innate is not among the skills it can choose from.
    EXPECT_EQ(Pupil().GetListSkillDeTu(), std::vector{Punch});
    engine.Advance(1s);
    EXPECT_EQ(TakeCount("15,3"), 0) << "it waits for its cooldowns";

    Wake();
    engine.Advance(5s);
    const Lines requests = TakeRequests();
    // The two requests have different rhythms. In 5 s there are at least nine "15,3", so about two
    // a second, while "15,4" keeps to the 1000 ms interval of the record: 5000 / 1000 gives five
    // at most.
    EXPECT_GE(std::ranges::count(requests, "15,3"), 9);
    EXPECT_GE(std::ranges::count(requests, "15,4"), 4);
    EXPECT_LE(std::ranges::count(requests, "15,4"), 5);

    // Its mana drops from 50 to 0, and after that even the plain punch stops.
    Receive(UPDATE_MANA_DE_TU, {Mine, 0, 0});
    engine.Advance(2s);
    EXPECT_EQ(TakeCount("15,3"), 0);
}

TEST_F(Disciples, ItPrefersAReadyArtAndThenItsBestSkill) {
    constexpr std::int32_t Art = 1021;
    constexpr std::int32_t HitsTwo = 21;
    // 999 is the highest id and the last in the list, yet the first hit comes from HitsTwo, so
    // neither id nor order alone decides which skill is best.
    Meet(Enum_StateDeTu::BAO_VE, Full({Punch, HitsTwo, 999}, {Art}));
    // The art is held back for 3000 ms, so the first 700 ms show the choice among the skills.
    Wake({{Art, 3000}});
    engine.Advance(700ms);
    const auto hits = Take(Request::PlayerBulletDeTuAttackSuccess);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].idSkill, HitsTwo);
    EXPECT_EQ(hits[0].listEnemies, (std::vector{1, 2}));

    // HitsTwo now cools down for 60 s and 999 leaves the list, which leaves Punch alone. Only 700
    // + 2000 = 2700 ms have passed after the next advance, so the art is not ready yet either.
    Receive(COOL_DOWN_SKILL_DE_TU, {HitsTwo, 60'000, Mine, 44});
    Receive(UPDATE_LIST_SKILL_DE_TU, {{Punch, HitsTwo}, Mine});
    engine.Advance(2s);
    const auto casts = Take(Request::PlayerCreateBulletDeTu);
    // Comparing the count with the size shows that each cast was a punch. It would also hold for
    // no casts at all, hence the check that follows.
    EXPECT_EQ(std::ranges::count(casts, Punch, &ClienCreateBulletPB::idSkill), std::ssize(casts));
    EXPECT_FALSE(casts.empty());

    // This carries the clock to 6700 ms, past the art's 3000, and the art is used once.
    engine.Advance(4s);
    const Lines requests = TakeRequests();
    EXPECT_EQ(std::ranges::count(requests, "15,5"), 1);
    EXPECT_EQ(std::ranges::count(requests, "15,6"), 1);
}

TEST_F(Disciples, OrdersWaitWhileTheMasterIsDead) {
    Meet(Enum_StateDeTu::TAN_CONG);
    EXPECT_EQ(Pupil().Mode(), Enum_DeTuLogic::TanCong);
    // The health is set to zero before the event, so that listeners find a dead master when they
    // look.
    Game().Me().GetMyProperties().HeathPointCur = 0;
    Game().Hub().CallSub_MyPlayerDie();
    // This order comes while the master is dead and changes nothing yet. On revival it is the one
    // that counts: the disciple guards and does not go back to the attack it had before.
    Ui().Disciples().UpdateUeThoFollow(false);
    EXPECT_EQ(Pupil().Mode(), Enum_DeTuLogic::DiTheo);
    Game().Hub().CallSub_MyPlayerRevival();
    EXPECT_EQ(Pupil().Mode(), Enum_DeTuLogic::BaoVe);
}

TEST_F(Disciples, BeyondItsLeashItFliesToItsMasterAndWaitsThere) {
    Meet();
    Wake();
    MyPlayer& master = Game().Players().GetMyPlayer();
    // Left behind on either side, it comes to its master and stays there while it follows.
    for (const float masterX : {24.0f, 8.0f}) {
        // Drops the moves of earlier rounds, so that moves.front() belongs to this teleport.
        Take(Request::DeTuMoveToTarget);
        master.HandleTeleport({masterX, 3});
        engine.Advance(4s);
        // The server hears of the point half a unit above the master, in hundredths.
        const auto moves = Take(Request::DeTuMoveToTarget);
        ASSERT_FALSE(moves.empty()) << masterX;
        // For 24 the message carries 2400 and for 8 it carries 800; the height is (3 + 0.5) * 100
        // = 350.
        EXPECT_EQ(moves.front().Cx, static_cast<std::int32_t>(masterX * 100)) << masterX;
        EXPECT_EQ(moves.front().Cy, 350) << masterX;
        const Vec2 disciple = Pupil().GetTransform()->Position();
        EXPECT_NEAR(disciple.x, masterX, 0.05) << masterX;
        EXPECT_NEAR(disciple.y, 3, 0.1) << masterX;
        EXPECT_EQ(Visual(Mine).GetState(), State::Idle) << masterX;
    }
    engine.Advance(3s);
    EXPECT_NEAR(Pupil().GetTransform()->Position().x, 8, 0.05);
}

TEST_F(Disciples, ARefreshKeepsItsPlaceNameAndAllegiance) {
    Meet();
    // The record has no place and no name. Their defaults must not overwrite x 15 and the name
    // that came with the spawn.
    Receive(DE_TU_DATA, Full({Punch, Volley}));
    EXPECT_NEAR(Pupil().GetTransform()->Position().x, 15, 0.02);
    EXPECT_EQ(Pupil().GetProperties().playerName, "Tí");
    EXPECT_EQ(Pupil().GetListSkillDeTu(), (std::vector{Punch, Volley}));
    EXPECT_TRUE(Pupil().GetOnClickTarget()->IsMyUeTho);
}

TEST_F(Disciples, TheLocalRecordOfADiscipleKeepsItsNewSkillsArtsAndLevel) {
    Meet();
    Receive(UPDATE_LIST_SKILL_DE_TU, {{Punch, Volley}, Mine});
    Receive(UPDATE_LIST_BI_THUAT_DE_TU, {{Innate}, Mine});
    // Key is the new level and Value the disciple's id.
    Receive(DE_TU_LEVEL_UP, {.Key = 7, .Value = Mine});
    // Another player's disciple has no record here.
    Receive(UPDATE_LIST_SKILL_DE_TU, {{Volley}, Theirs});
    Receive(DE_TU_LEVEL_UP, {.Key = 9, .Value = Theirs});

    const DeTuPB* record = Game().UeThos().GetCacheUeThoById(Mine);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->listSkillActives, (std::vector{Punch, Volley}));
    EXPECT_EQ(record->listBiThuatActives, (std::vector{Innate}));
    EXPECT_EQ(record->Level, 7);
    EXPECT_EQ(Game().UeThos().listMyDeTu.size(), 1u);
}

TEST_F(Disciples, ItAsksForItsEquipmentSkillUntilTheServerCoolsItDown) {
    Meet();
    Wake();
    Receive(UPDATE_LIST_SKILL_DE_TU_BY_TRANG_BI, {{7, 8}, Mine});
    // Two requests in 2100 ms: it asks about once a second as long as no cooldown has come.
    engine.Advance(2100ms);
    const auto asked = Take(Request::DeTuUseSkillFromEquip);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].Key, 7);

    // The largest 64-bit value must not wrap round when it is combined with the current time, or
    // the skill would count as ready at once.
    Receive(COOL_DOWN_SKILL_TRANG_BI_DE_TU, {Mine, {{7, std::numeric_limits<std::int64_t>::max()}}});
    engine.Advance(3s);
    EXPECT_EQ(TakeCount("15,24"), 0);
}

TEST_F(Disciples, ItsFarewellOutlastsIt) {
    Meet();
    // Dispose comes first and starts the farewell; the removal, which goes by the master's id,
    // must not cut it short. The visual is there at 1900 ms and gone at 2100 ms.
    Pupil().Dispose(true);
    Game().UeThos().RemoveUeTho(MyId);
    engine.Advance(1900ms);
    EXPECT_EQ(OnMap<UeThoVisual>().size(), 2u);
    engine.Advance(200ms);
    EXPECT_EQ(OnMap<UeThoVisual>().size(), 1u);
}

} // namespace
} // namespace solvarin
