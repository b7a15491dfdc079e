/*
 * Follows entry into maps from the login record to the moment the map is ready, then the requests
 * to travel on. Records go straight to the client's handlers, while its requests are read at the
 * server's end. A join spreads over several engine steps, so messages received before AwaitMap
 * reach it halfway. Join waits it out and discards the requests made so far, so that later counts
 * start from nothing.
 */
#include "world/join/MapJoin.hpp"

#include "characters/motion/PlayerHandler.hpp"
#include "combat/autoplay/AutoPlayControl.hpp"
#include "tests/world/MapFixture.hpp"
#include "world/drops/ItemDropManager.hpp"
#include "world/map/MapManager.hpp"
#include "world/map/NpcVisual.hpp"
#include "world/state/PartyState.hpp"
#include "world/state/ProgressState.hpp"
#include "world/units/WorldUnits.hpp"

namespace solvarin {
namespace {

using namespace CMDClient;
using MapJoinTest = MapFixture;

TEST_F(MapJoinTest, AFaultyLoginRecordNamesTheStepThatFailed) {
    // Starts from a complete record each time and spoils a single part, so that each error text
    // belongs to one step.
    const auto errorOf = [](auto spoil) {
        LoginInfoPB login = Login();
        spoil(login);
        std::string error;
        EXPECT_FALSE(Game().Entry().AddMyPlayer(&login, error));
        return error;
    };
    EXPECT_EQ(errorOf([](LoginInfoPB& pb) { pb.dataMain.reset(); }), "Lỗi: Khởi tạo nhân vật");
    EXPECT_EQ(errorOf([](LoginInfoPB& pb) { pb.skillData.reset(); }), "Lỗi: Đọc kĩ năng nhân vật");
    // The properties are present here but carry another character's id, which must be refused like
    // a missing part.
    EXPECT_EQ(errorOf([](LoginInfoPB& pb) { pb.propInfo->Id = OtherId; }), "Lỗi: Nạp chỉ số nhân vật");

    TakeRequests();
    // The message arrives without a record. The player is told so in the dialog, and no request to
    // join a map may follow.
    Receive(LOGIN_SUCCESS);
    engine.Advance(1s);
    EXPECT_EQ(NoticeText("textYesNo"), "Lỗi: Không có dữ liệu nhân vật");
    EXPECT_EQ(TakeCount("2,3"), 0);
}

TEST_F(MapJoinTest, BadEntriesAreSkippedAndTheRestIsPlaced) {
    InfoMapToPlayerJoinPB map = Village();
    map.typeMap = static_cast<int>(TypeBattle::DOANH_TRAI);
    map.otherPlayers.push_back(Character(OtherId));
    map.otherPlayers.push_back(Character(OtherId));
    map.infoEnemys = {{Kind(TypeEnemy::CommonEnemy), Kind(TypeEnemy{7}, 3)}};
    // Only 1 and 2 come to stand on the map: the second 1 is a duplicate, 3 is of the kind with
    // type 7, 4 has a kind that the record does not list, and 5 has no HP.
    map.enemyDatas = {Monster(1), Monster(1), Monster(2), Monster(3, 3), Monster(4, 99), Monster(5)};
    map.enemyDatas.back().currentHP = 0;
    map.mapSkillCooldowns = {{987654, 1000}};
    map.npcInfoes = {{.npcId = 3000, .Cx = 1200, .Cy = Floor}};
    float gauge = 0;
    Game().Hub().AddSub_UpdateMauThanThu({&observer, [&](float value) { gauge = value; }});
    Join(map);

    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(OnMap<PlayerHandler>().size(), 2u);
    EXPECT_EQ(Game().Enemies().Count(), 2);
    EXPECT_EQ(OnMap<NpcVisual>().back()->GetIdChatNpc(), 3000);
    EXPECT_EQ(gauge, 2);

    Receive(ENEMY_DIE, {1});
    // The same death told twice lowers the gauge once, from 2 to 1.
    Receive(ENEMY_DIE, {1});
    EXPECT_EQ(gauge, 1);
}

TEST_F(MapJoinTest, ASecondRecordCancelsTheFirstJoinAtAnyStep) {
    Join();
    // Taken after a completed join, as the number that each later pass must come back to. A
    // cancelled join that left a listener behind would raise it.
    const std::size_t listeners = Game().Hub().NotifyFixUpdate.Count();
    // Nine delays from 0 to 800 ms let the second record arrive at different stages of the first
    // join.
    for (auto delay = 0ms; delay < 900ms; delay += 100ms) {
        InfoMapToPlayerJoinPB first = Village();
        first.mapId = 100;
        first.otherPlayers.push_back(Character(OtherId));
        Receive(INFOR_ROOM, first);
        engine.Advance(delay);
        Join();
        // Leaves time for anything that the cancelled join might still have pending, such as its
        // map 100 or its extra character, to show itself.
        engine.Advance(1s);

        EXPECT_EQ(Game().Map().idMapCurrent, 0);
        EXPECT_EQ(OnMap<MapManager>().size(), 1u);
        EXPECT_EQ(OnMap<PlayerHandler>().size(), 1u);
        EXPECT_EQ(Game().Hub().NotifyFixUpdate.Count(), listeners);
    }
}

TEST_F(MapJoinTest, NewsDuringAJoinIsAppliedInOrderAfterIt) {
    InfoMapToPlayerJoinPB map = Village();
    map.otherPlayers.push_back(Character(OtherId));
    map.otherPlayers.push_back(Character(OtherId + 1));
    map.infoEnemys = {{Kind(TypeEnemy::CommonEnemy)}};
    map.enemyDatas = {Monster(1)};
    map.listDrops = {{.Id = 7, .infoId = 1, .Cx = 1500, .Cy = Floor}};
    Receive(INFOR_ROOM, map);

    // No engine step runs between these messages, so all of them meet an unfinished join. OtherId
    // leaves, the next one is announced twice, and the third comes and goes, which leaves two
    // characters with the player. Were the order lost, the third could be told to quit before
    // joining, and stay.
    Receive(PLAYER_QUIT_ROOM, {OtherId});
    Receive(PLAYER_JOIN_ROOM, Character(OtherId + 1));
    Receive(PLAYER_JOIN_ROOM, Character(OtherId + 2));
    Receive(PLAYER_QUIT_ROOM, {OtherId + 2});
    Receive(ENEMY_DIE, {1});
    Receive(SPAM_ENEMY, {Monster(2), Kind(TypeEnemy::CommonEnemy)});
    Receive(REMOVE_ITEM, {7});
    Receive(ADD_NEW_NPC, NPCInfoPB{.npcId = 2000, .Cx = 1200, .Cy = Floor});
    AwaitMap();
    // Lets the death of monster 1 run its course before the map is counted.
    engine.Advance(2s);

    const auto npcs = OnMap<NpcVisual>();
    EXPECT_EQ(std::ranges::count(npcs, 2000, &NpcVisual::GetIdChatNpc), 1);
    EXPECT_EQ(OnMap<PlayerHandler>().size(), 2u);
    EXPECT_TRUE(Game().Players().CheckExists(OtherId + 1));
    EXPECT_FALSE(Game().Enemies().CheckExists(1));
    EXPECT_TRUE(Game().Enemies().CheckExists(2));
    EXPECT_EQ(Game().Drops().Count(), 0);
}

TEST_F(MapJoinTest, NewsDuringAJoinOutlastsTheRecordAndOlderNews) {
    InfoMapToPlayerJoinPB map = Village();
    map.otherPlayers.push_back(Character(OtherId));
    map.otherPlayers.push_back(Character(OtherId + 1));
    map.dauThanData = {.Lv = 1};
    Receive(INFOR_ROOM, map);

    // The order shows in the value: the level brings 10 and the later message 25. Applied the
    // other way round, 10 would remain.
    Receive(LEVEL_UP, {.currentExp = 10, .currentLevel = 2});
    Receive(UPDATE_EXP, {.Id = MyId, .currentValue = 25});
    Receive(INFO_DAU_THAN, {.Lv = 2});
    Receive(UPDATE_GUILD_ID, {.playerId = OtherId, .nameGuild = "Sao Mai"});
    Receive(UPDATE_GUILD_ID, {.playerId = OtherId + 1, .nameGuild = "Sao Hôm"});
    // The disbanding goes by guild name, so it works only once the guild of OtherId + 1 has been
    // set. OtherId, in another guild, keeps its own.
    Receive(GUILD_DISBAND, {"Sao Hôm"});
    AwaitMap();

    EXPECT_EQ(Game().Me().GetMyProperties().ExpCurrent, 25);
    EXPECT_EQ(Game().Progress().dauThanLvPB(), 2);
    EXPECT_EQ(Game().Players().GetPlayerById(OtherId)->GetNameGuild(), "Sao Mai");
    EXPECT_EQ(Game().Players().GetPlayerById(OtherId + 1)->GetNameGuild(), "");
}

TEST_F(MapJoinTest, PartyMembersFoundOnTheMapShowTheirHp) {
    // The party is known before any map, when the other member cannot be looked up yet. The join
    // has to fill in the HP from the characters it places, 80 of 100 for both.
    Receive(INFO_TO_DOI, {.masterId = MyId, .Friends = {{.playerId = MyId}, {.playerId = OtherId}}});
    InfoMapToPlayerJoinPB map = Village();
    map.otherPlayers.push_back(Character(OtherId));
    Join(map);
    for (const PartyInfoCharacter& member : Game().Party().GetPartyInfo()->Friends) {
        EXPECT_EQ(member.CurrentHp, 80);
        EXPECT_EQ(member.MaxHp, 100);
    }
}

TEST_F(MapJoinTest, OneRequestAtATimeUntilItIsAnsweredOrRefused) {
    Join();
    MapJoin& join = Game().Join();
    join.SendJoinMap(1, {20, 3});
    // This one is dropped because the first is still unanswered, so only one request is counted.
    // The player's own position has been set to the target already.
    join.SendJoinMapById(2);
    EXPECT_EQ(TakeCount("2,3"), 1);
    EXPECT_EQ(Game().Units().GetPosPlayer(MyId).x, 20);
    EXPECT_TRUE(IsLoading());

    join.SendDoiKhuVuc(0, 2, 1);
    // The count before this emptied the list, so the 1 is the change of area itself, which goes
    // out although the map request is still open.
    EXPECT_EQ(TakeCount("2,3"), 1);

    // The refusal ends the wait: the loading picture goes, and the next request is let through.
    Receive(SERVER_NOTICE, {.errorCode = 3});
    EXPECT_FALSE(IsLoading());
    Game().Map().typeMapCurrent = TypeBattle::DOANH_TRAI;
    // The type of the current map chooses the request, which is 11,5 here instead of 2,3.
    join.SendJoinMapById(2);
    EXPECT_EQ(TakeCount("11,5"), 1);
}

TEST_F(MapJoinTest, AutoPlayRefusesToTravel) {
    Join();
    Game().AutoPlay().SetRunning(true);
    Game().Join().SendJoinMapById(1);
    EXPECT_EQ(NoticeText("textNoticeTxt"), "Không thể đổi bản đồ khi đang sử dụng auto");
    // Its notice differs from the one before, so a text left standing from the first refusal would
    // not pass.
    Game().Join().SendDoiKhuVuc(0, 2, 1);
    EXPECT_EQ(NoticeText("textNoticeTxt"), "Không thể đổi khu vực khi đang sử dụng auto");
    EXPECT_EQ(TakeCount("2,3"), 0);
}

TEST_F(MapJoinTest, ABossHuntHasItsOwnTitleAndNeitherNpcsNorGates) {
    Game().Hub().AddSub_UpdateInfoMiniMap({&observer, [&](const std::string& title, int) { heard.push_back(title); }});
    InfoMapToPlayerJoinPB map = Village();
    map.typeMap = static_cast<int>(TypeBattle::SAN_BOSS);
    Join(map);
    EXPECT_TRUE(OnMap<NpcVisual>().empty());
    EXPECT_TRUE(OnMap<EdgeOutSide>().empty());

    // The type alone gives no title, as the empty first entry below shows; map 8000 adds one.
    map.mapId = 8000;
    Join(map);
    EXPECT_EQ(heard, (Lines{"", "Giải Cứu Rắn Con"}));
}

} // namespace
} // namespace solvarin
