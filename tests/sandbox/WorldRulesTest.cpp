/*
 * Plays through the everyday rules of the world: travel, combat, death, skills, disciples, duels,
 * chat and the sandbox's scripted players. A bot sends what a client would, and the test takes the
 * resulting messages by kind or looks into the game through `WithMe`. Taking a kind also empties
 * it, so many tests take once just to discard what came before the step they check. Timed rules
 * are tested by advancing the manual clock to either side of the moment.
 */
#include "core/catalogues/PkFlag.hpp"
#include "protocol/records/ChatRecords.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Disciples.hpp"
#include "sandbox/world/Fighter.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Skills.hpp"
#include "sandbox/world/Travel.hpp"
#include "sandbox/world/Vitals.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>

namespace solvarin::sandbox {
namespace {

using namespace std::chrono_literals;
using namespace CMDClient;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int32_t Punch = 101;
constexpr int32_t Whirlwind = 141;
constexpr int32_t Flash = 171;
constexpr Room Field{1};

class WorldRulesTest : public testing::Test {
protected:
    // Makes a quiet log part of every test here: a line logged by the sandbox fails a test whose
    // own checks passed.
    ~WorldRulesTest() override { EXPECT_THAT(log.lines, IsEmpty()); }

    /// Runs `action(Game&, Session&)` for the first player.
    template <class Action>
    auto WithMe(Action action) {
        // The `auto` return type drops references, so a test receives its own copy and can use it
        // after the run has ended.
        return server.Run([&](Game& game) { return action(game, *game.FindPlayer(me.Id())); });
    }

    // Returns the latest room record, or map -1 when entry was refused. Passing -1 as the map asks
    // for the place where the character last was.
    static InfoMapToPlayerJoinPB Join(Bot& bot, int32_t map, int32_t area = 0) {
        bot.Send(Request::SendJoinRoom, {map, area, 1});
        const auto maps = bot.Take(INFOR_ROOM);
        return maps.empty() ? InfoMapToPlayerJoinPB{.mapId = -1} : maps.back();
    }

    /// In the first field, beside a monster of that breed and no other.
    int32_t Face(const Breed& breed) {
        Join(me, Field.mapId);
        return server.Run([&](Game& game) {
            // With no misses and no regeneration, one blow has one certain result, and Hp and mana
            // change only by what a test does.
            game.State<Liveliness>().blowsMiss = game.State<Liveliness>().regeneration = false;
            // Cleared before the new monster is placed, or it would be removed along with the
            // others.
            RemoveMonsters(game, Field);
            return SpawnMonster(game, Field, breed, {700, 300});
        });
    }

    // The client reports a blow as landed, naming the skill and the target. The sandbox then
    // decides what it does.
    void Hit(int32_t skill, int32_t monster) {
        me.Send(Request::SendInfoAttackSuccess, {.idSkill = skill, .listEnemies = {monster}});
    }

    int64_t MyStat(int32_t stat) {
        return WithMe([&](Game&, Session& session) { return session.Me().stats.at(stat); });
    }

    LogCapture log;
    Sandbox server{{.manualClock = true}};
    Bot me{server, "AnNhien"};
};

TEST_F(WorldRulesTest, TravelKeepsToGatesLevelsAndTheLastPosition) {
    // The player's own record comes first among `otherPlayers`, so `at(0)` gives the bot's
    // position. The figures differ because the way in decides where one arrives.
    EXPECT_EQ(Join(me, -1).otherPlayers.at(0).Cx, 1400);
    EXPECT_EQ(Join(me, 1).otherPlayers.at(0).Cx, 500);
    EXPECT_EQ(Join(me, 0).otherPlayers.at(0).Cx, 6460);

    for (const int32_t closed : {2, 1001, 77}) {
        EXPECT_EQ(Join(me, closed).mapId, -1);
        // Taken on each pass, so `at(0)` is the notice for this map and not for the one before.
        EXPECT_EQ(me.Take(SERVER_NOTICE).at(0).errorCode, 3);
    }

    // Changing the area of the same map keeps the reported position, unlike passing a gate.
    me.Send(Request::UpdatePosStatic, {2000, 300});
    EXPECT_EQ(Join(me, 0, 3).otherPlayers.at(0).Cx, 2000);
    // Logs the same character in again, which has to resume in area 3 at 2000.
    Bot again(server, "AnNhien");
    const auto resumed = Join(again, -1);
    EXPECT_EQ(resumed.idArea, 3);
    EXPECT_EQ(resumed.otherPlayers.at(0).Cx, 2000);
}

TEST_F(WorldRulesTest, EveryOpenMapCanBeEnteredAndEveryFieldHasMonsters) {
    const auto maps = WithMe([](Game& game, Session& session) {
        // High enough that no map in the list is closed by its level.
        RaiseToLevel(game, session.Me(), 110);
        return game.catalogues.Rows<MapInfo>("MapInfo_Client");
    });
    for (const MapInfo& map : maps) {
        if (map.IsOpen && IsOpenWorld({map.IdMap})) {
            const auto joined = Join(me, map.IdMap);
            EXPECT_EQ(joined.mapId, map.IdMap);
            // Works both ways: a city must have no monsters, and any other open map must have
            // some.
            EXPECT_EQ(joined.enemyDatas.empty(), map.IsCity) << map.IdMap;
        }
    }
    EXPECT_THAT(me.Take(SPAM_ENEMY), IsEmpty());
}

TEST_F(WorldRulesTest, AGuardedAreaOpensOnlyToTheRightAnswer) {
    EXPECT_EQ(Join(me, 0, 9).mapId, -1);
    // The message carries the number to send back, so one more is certainly wrong. Area 9 sends no
    // room record until the answer is right.
    me.Send(Request::SendCaptchaSuccess, {std::stoi(me.Take(CHECK_CAPTCHA).at(0).Value) + 1});
    EXPECT_THAT(me.Take(INFOR_ROOM), IsEmpty());

    Join(me, 0, 9);
    me.Send(Request::SendCaptchaSuccess, {std::stoi(me.Take(CHECK_CAPTCHA).at(0).Value)});
    EXPECT_EQ(me.Take(INFOR_ROOM).at(0).idArea, 9);
}

TEST_F(WorldRulesTest, ARoomSeesItsPlayersComeMoveAndGo) {
    Join(me, -1);
    Bot other(server, "BinhMinh");
    // The list counts the newcomer too, hence two.
    EXPECT_THAT(Join(other, -1).otherPlayers, SizeIs(2));
    EXPECT_EQ(me.Take(PLAYER_JOIN_ROOM).at(0).Id, other.Id());

    other.Send(Request::UpdateMove, {100001});
    EXPECT_EQ(me.Take(MOVE_STATE).at(0).State, 100001);
    // The one who moves is not told of it.
    EXPECT_THAT(other.Take(MOVE_STATE), IsEmpty());

    // Another area of the same map is another room: the first player sees the other quit and hears
    // no further moves.
    Join(other, 0, 2);
    other.Send(Request::UpdateMove, {100002});
    EXPECT_EQ(me.Take(PLAYER_QUIT_ROOM).at(0).Value, other.Id());
    EXPECT_THAT(me.Take(MOVE_STATE), IsEmpty());
}

TEST_F(WorldRulesTest, AKillGivesLevelsAndLootOnceAndTheMonsterComesBack) {
    const int32_t monster = Face({.level = 9, .type = TypeEnemy::LeaderEnemy, .hp = 1});
    // Clearing the field may already have reported deaths, and these must not be counted below.
    me.Take(ENEMY_DIE);
    Hit(Punch, monster);
    // The monster has 1 Hp and fell to the first blow, so this one must bring no second death or
    // reward.
    Hit(Punch, monster);
    EXPECT_THAT(me.Take(ENEMY_DIE), SizeIs(1));
    // One kill can raise several levels at once, and the skills of the levels passed are learned
    // on the way.
    EXPECT_GT(me.Take(LEVEL_UP).at(0).currentLevel, 2);
    EXPECT_TRUE(WithMe([](Game&, Session& session) { return Knows(session.Me(), 151); }));

    const BattleDropItemPB silver = me.Take(DROP_ITEM).at(0).listDrops.at(0);
    Bot thief(server, "BinhMinh");
    Join(thief, Field.mapId);
    // The loot still belongs to the killer at this point, so another player's request gives
    // nothing.
    thief.Send(Request::PlayerGetItem, {silver.Id});
    EXPECT_THAT(thief.Take(NEW_LIST_EQUIP), IsEmpty());

    // Long enough both for the monster to return under its old id and for the loot to be free to
    // anyone.
    server.Advance(31s);
    EXPECT_EQ(me.Take(RENEW_ENEMY).at(0).idInMap, monster);
    // The other player asks first and gets the silver. The killer then finds it gone, so it is
    // paid out once.
    thief.Send(Request::PlayerGetItem, {silver.Id});
    me.Send(Request::PlayerGetItem, {silver.Id});
    EXPECT_EQ(thief.Take(NEW_LIST_EQUIP).at(0).resourceGifts.at(Currency::Silver), silver.Number);
    EXPECT_THAT(me.Take(NEW_LIST_EQUIP), IsEmpty());
}

TEST_F(WorldRulesTest, ASkillIsPaidForOnceAndNeedsMana) {
    const int32_t monster = Face({.hp = 100'000});
    const int64_t mana = MyStat(Stat::Mana);
    // A thrown skill is reported twice, when it leaves the hand and when it lands. The mana and
    // the cooldown must be charged for only one of the two.
    me.Send(Request::SendInfoCreateBullet, {.idSkill = Whirlwind, .enemyId = monster});
    Hit(Whirlwind, monster);
    EXPECT_THAT(me.Take(COOL_DOWN_SKILL), SizeIs(1));
    EXPECT_THAT(me.Take(PLAYER_ATTACK_SUCCESS), SizeIs(1));
    EXPECT_EQ(MyStat(Stat::Mana), mana - 10);

    // Asks for the full earlier amount, more than is left once 10 has been paid, so nothing
    // remains for the next skill.
    WithMe([&](Game& game, Session& session) { ChangeMana(game, session.Me(), -mana); });
    Hit(Flash, monster);
    EXPECT_THAT(me.Take(PLAYER_ATTACK_SUCCESS), IsEmpty());
}

TEST_F(WorldRulesTest, AMonsterStrikesBackOnceItsStunIsOver) {
    Hit(Flash, Face({.hp = 100'000}));
    // The answering blow falls between 1.9 and 2.2 seconds after the hit: none at the first
    // moment, exactly one by the second.
    server.Advance(1900ms);
    EXPECT_THAT(me.Take(ENEMY_ATTACK_PLAYER), IsEmpty());
    server.Advance(300ms);
    EXPECT_THAT(me.Take(ENEMY_ATTACK_PLAYER), SizeIs(1));
}

TEST_F(WorldRulesTest, ABossWarnsAndItsMarksCanBeDodged) {
    const int32_t boss = Face({9, 1, TypeEnemy::BossEnemy});
    Hit(Punch, boss);
    server.Advance(5s);
    ASSERT_THAT(me.Take(BOSS_WARNING), SizeIs(1));
    // Drops the ordinary blows struck so far, so the first attack taken below is the one the boss
    // warned of.
    me.Take(ENEMY_ATTACK_PLAYER);
    // Steps off the marked spot during the warning. The disciple is still struck, which shows that
    // the eruption did happen.
    me.Send(Request::UpdatePosStatic, {750, 300});
    server.Advance(3500ms);
    const AttackInfoPB eruption = me.Take(ENEMY_ATTACK_PLAYER).at(0);
    EXPECT_THAT(eruption.listTargetCharacters, IsEmpty());
    EXPECT_THAT(eruption.listTargetDetus, SizeIs(1));
}

TEST_F(WorldRulesTest, DeathWaitsForTheBlowToBeSeenAndBothRevivalsWork) {
    const int32_t monster = Face({.level = 100});
    Hit(Punch, monster);
    server.Advance(900ms);
    // Hp reaches zero with the blow, but the death is announced only later, once the blow has been
    // seen.
    EXPECT_EQ(MyStat(Stat::Hp), 0);
    EXPECT_THAT(me.Take(PLAYER_DIE), IsEmpty());
    server.Advance(3s);
    EXPECT_THAT(me.Take(PLAYER_DIE), SizeIs(1));

    // The paid revival restores full Hp on the spot, so the same monster can be struck again
    // without joining anew.
    me.Send(Request::PlayerRevival);
    EXPECT_EQ(MyStat(Stat::Hp), MyStat(Stat::MaxHp));
    EXPECT_THAT(me.Take(UPDATE_RESOURCE), SizeIs(1));

    Hit(Punch, monster);
    server.Advance(3s);
    // The free revival costs nothing but the place: the player wakes on map 0.
    me.Send(Request::PlayerFreeRev);
    EXPECT_EQ(me.Take(INFOR_ROOM).at(0).mapId, 0);
    // Taken only here, so the count covers both revivals.
    EXPECT_THAT(me.Take(REVIVAL), SizeIs(2));
}

TEST_F(WorldRulesTest, ATransformationCrossesAGateAndEndsInTheOldSkin) {
    constexpr int32_t BeastBook = 504;
    Join(me, -1);
    me.Send(Request::SendUseSachBiThuat, {BeastBook});
    // The book teaches a skill, and its id comes in the message and not from a constant.
    me.Send(Request::SendInfoCreateBulletBiThuat, {.idSkill = me.Take(NEW_BI_THUAT).at(0).Value});
    EXPECT_EQ(Join(me, 1).otherPlayers.at(0).idSkin, 10500);
    server.Advance(31s);
    // Key 0 tells that no special skin is worn any more.
    EXPECT_EQ(me.Take(UPDATE_SKIN).at(0).Key, 0);
}

TEST_F(WorldRulesTest, ASkillTakesAPointAndTimeToLearn) {
    Join(me, -1);
    me.Send(Request::UpgradeSkill, {Punch, 1});
    EXPECT_EQ(me.Take(SERVER_NOTICE).at(0).subMesses.at(0), "Cần đạt cấp 3");
    WithMe([](Game& game, Session& session) { RaiseToLevel(game, session.Me(), 3); });
    // Reaching level 3 may send skill updates of its own. They are dropped so that the check below
    // sees only the upgrade.
    me.Take(UPDATE_SKILL);
    me.Send(Request::UpgradeSkill, {Punch, 1});
    // The request is accepted but not finished, and the new skill comes when its ten seconds have
    // passed.
    EXPECT_THAT(me.Take(UPDATE_SKILL), IsEmpty());
    server.Advance(10s);
    // Compared as text to cover the whole record: skill 101 gives way to 102.
    EXPECT_EQ(Codec::ToText(me.Take(UPDATE_SKILL).at(0)), Codec::ToText(UpgradeSkillSuccessPB{Punch, Punch + 1, 2}));
}

TEST_F(WorldRulesTest, ADiscipleDrawsTheMonsterDiesAndComesBack) {
    const int32_t monster = Face({.level = 100});
    me.Send(Request::PlayerBulletDeTuAttackSuccess, {.idSkill = 1, .listEnemies = {monster}});
    server.Advance(2s);
    EXPECT_GE(me.Take(DE_TU_DIE).at(0).Value, FirstDiscipleId);
    // The monster turned on the disciple that struck it, so the player was not touched.
    EXPECT_EQ(MyStat(Stat::Hp), MyStat(Stat::MaxHp));
    server.Advance(20s);
    EXPECT_GT(me.Take(PLAYER_ACITVE_DETU).at(0).currentHp, 0);
}

TEST_F(WorldRulesTest, PlayersHurtEachOtherOnlyUnderFlagsOrInADuel) {
    Bot other(server, "BinhMinh");
    Join(me, -1);
    Join(other, -1);
    const auto hurts = [&] {
        // `hurts` reports on its own blow alone, because taking the message clears it for the next
        // call.
        me.Send(Request::SendInfoAttackSuccess, {.idSkill = Punch, .listCharacters = {other.Id()}});
        return !me.Take(PLAYER_ATTACK_SUCCESS).empty();
    };
    EXPECT_FALSE(hurts());
    // One flag is enough: the first player wears none.
    other.Send(Request::PlayerSetFlagId, {PkFlag::AllOut});
    EXPECT_TRUE(hurts());
    other.Send(Request::PlayerSetFlagId, {PkFlag::Peace});

    // Accepting a duel that nobody offered starts nothing. It has to be offered first, as below.
    me.Send(Request::SendAccecpPk, {other.Id()});
    EXPECT_FALSE(hurts());
    other.Send(Request::SendPk, {0, me.Id()});
    me.Send(Request::SendAccecpPk, {other.Id()});
    // Strikes until a blow no longer counts, which happens once the duel is over. The winner is
    // then named by the key.
    while (hurts()) {
    }
    EXPECT_EQ(me.Take(PLAYER_REMOVE_STATE_PK).at(0).Key, me.Id());
}

TEST_F(WorldRulesTest, TheDragonTakesSevenOrbsAndDoesNotWaitForEver) {
    constexpr int32_t ThirdOrb = 261;
    Join(me, -1);
    me.Send(Request::UseItemResources, {ThirdOrb, 1});
    // The first use spends the orbs, so the second must not call another dragon.
    me.Send(Request::UseItemResources, {ThirdOrb, 1});
    EXPECT_THAT(me.Take(TRIEU_HOI_RONG_THAN), SizeIs(1));
    // No wish is made. The dragon still leaves within the minute, and one message of new items
    // comes.
    server.Advance(1min);
    EXPECT_THAT(me.Take(REMOVE_RONG_THAN), SizeIs(1));
    EXPECT_THAT(me.Take(NEW_LIST_EQUIP), SizeIs(1));
}

TEST_F(WorldRulesTest, AWorldLineCostsADiamondAndIsNotHeardWithoutOne) {
    Join(me, -1);
    Bot other(server, "BinhMinh");
    const auto diamonds = [this] {
        return WithMe([](Game&, Session& session) { return session.Me().bag.Resources.ValueOr(Currency::Diamond); });
    };
    const int64_t before = diamonds();
    // Type 1 is heard by a player who has joined no room, while type 2 below is the nearby kind
    // and costs nothing.
    me.Send(Request::SendChat, {.Type = 1, .Content = "Xin chào"});
    EXPECT_EQ(diamonds(), before - 1);
    EXPECT_THAT(other.Take(CHAT), SizeIs(1));

    WithMe([](Game&, Session& session) { return session.Me().bag.Resources[Currency::Diamond] = 0; });
    me.Send(Request::SendChat, {.Type = 1, .Content = "Còn ai không"});
    EXPECT_THAT(other.Take(CHAT), IsEmpty());
    EXPECT_THAT(me.Take(SERVER_NOTICE), SizeIs(1));
    // Drops the bot's own copy of the earlier line, so the count below is for the nearby one.
    me.Take(CHAT);
    me.Send(Request::SendChat, {.Type = 2, .Content = "Gần thì vẫn nói được"});
    EXPECT_THAT(me.Take(CHAT), SizeIs(1));
}

TEST_F(WorldRulesTest, ScriptedPlayersMoveTalkDuelAndGo) {
    Join(me, -1);
    server.Run([](Game& game) { game.State<Liveliness>().scriptedPlayers = true; });
    // Long enough for both scripted players to arrive, move and speak.
    server.Advance(20s);
    const auto company = me.Take(PLAYER_JOIN_ROOM);
    ASSERT_THAT(company, SizeIs(2));
    EXPECT_NE(company[0].petId, 0);
    for (const OtherCharacterPB& other : company) {
        EXPECT_EQ(other.guildName, "rongmay") << other.Name << " comes with its guild, asked for or not";
    }
    EXPECT_FALSE(me.Take(MOVE_STATE).empty());
    EXPECT_FALSE(me.Take(DATA_MOVE).empty());
    EXPECT_FALSE(me.Take(CHAT).empty());

    // The scripted player accepts and fights. The bot does not strike back, so the key names the
    // other as the winner.
    me.Send(Request::SendPk, {0, company[0].Id});
    server.Advance(30s);
    EXPECT_EQ(me.Take(PLAYER_REMOVE_STATE_PK).at(0).Key, company[0].Id);

    // `Quieten` is passed as the function to run, and it sends the scripted players away again.
    server.Run(Quieten);
    server.Advance(1s);
    EXPECT_THAT(me.Take(PLAYER_QUIT_ROOM), SizeIs(2));
}

TEST_F(WorldRulesTest, ScriptedPlayersSayEachLineOnceAndHaveDisciplesOfTheirOwn) {
    Join(me, -1);
    server.Run([](Game& game) { game.State<Liveliness>().scriptedPlayers = true; });
    server.Advance(10min);
    // Keyed by speaker and text, so the same words from two players count as two lines.
    std::map<std::pair<int64_t, std::string>, int> heard;
    for (const ChatPB& line : me.Take(CHAT)) {
        ++heard[{line.playerId, line.Content}];
    }
    EXPECT_THAT(heard, SizeIs(6));
    for (const auto& [line, times] : heard) {
        EXPECT_EQ(times, 1) << line.second;
    }

    const auto [mine, theirs] = server.Run([this](Game& game) {
        const auto kindOf = [](const Character& character) { return character.disciples.at(0).infoId; };
        // Characters can be looked up by id or by name; the scripted player's id is not known
        // here.
        return std::pair(kindOf(*game.FindCharacter(me.Id())), kindOf(*game.FindCharacter("TieuLinh")));
    });
    EXPECT_NE(mine, theirs);
}

} // namespace
} // namespace solvarin::sandbox
