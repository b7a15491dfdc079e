/*
 * Runs the monsters of the rooms that have players in them and pays out for kills. On a tick, a
 * dead monster whose time has come is restored by ComeBack, and a living one with a foe and a
 * strike due goes to FightBack, which hands bosses on to BossStrikes. The pace rests on two fields
 * of the monster: strikeAt, the earliest moment of its next strike, and strikes, whose remainder
 * picks a boss's move or a common monster's venom. Joining a map lists its monsters, and a kill
 * gives experience to the player and the disciple.
 */
#include "core/catalogues/GameTables.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "sandbox/world/Disciples.hpp"
#include "sandbox/world/Fighter.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Vitals.hpp"

#include <algorithm>

namespace solvarin::sandbox {
namespace {

using enum EffectType;

// Set anew at each strike; a boss's warning adds WarningMs on top, so 5200 ms pass before its next
// move.
constexpr int64_t StrikeIntervalMs = 2200;
/// From the middle of its patrol.
constexpr int64_t Reach = 1300;

// Serves both as the delay before the eruption and as the boss's extra pause, so the two stay in
// step.
constexpr int64_t WarningMs = 3000;
// Must stay above twice MarkRadius to leave gaps: 500 - 2 * 140 = 220 units between neighbouring
// marks on flat ground.
constexpr int32_t MarkSpacing = 500;
constexpr int64_t MarkRadius = 140;
// Outlasts StrikeIntervalMs by 300 ms, so the shield still stands when the next strike falls due.
constexpr int32_t BossShieldMs = 2500;
constexpr int32_t LeapShort = 250;

/// What every third blow of a kind of "enemy_info" leaves behind. A stun would keep stopping auto-play.
struct Venom {
    int32_t kind;
    EffectType effect;
    int32_t milliseconds;
};

// Looked up by breed.kind; a kind without a row deals plain blows.
constexpr Venom Venoms[] = {
    {4, DOC, 3000},
    {6, SILENT_BY_BT, 3000},
    {7, HON_LOAN, 1500},
    {8, THIEU_DOT_BY_BT, 3000},
};

/// The client reads a boss's way of moving from the height's remainder by 3; with 1 it jumps.
int32_t LeapHeight(Spot landing) {
    // Integer division drops to a multiple of 3, and adding 4 leaves remainder 1: a ground height
    // of 100 gives 99 + 4 = 103. The result lies 2 to 4 above the ground for heights from zero up.
    return landing.y / 3 * 3 + 4;
}

// Runs WarningMs after Warn, so the boss is looked up again by id, and nothing happens if it has
// died or gone. Players are judged by where they stand now, not where they stood at the warning.
void Erupt(Game& game, const Room& room, int32_t bossId, const std::vector<PositionPB>& marks) {
    const auto boss = FindFighter(game, room, bossId);
    if (!boss || boss->IsDead()) {
        return;
    }
    std::vector<Fighter> caught;
    for (const Fighter& unit : FightersIn(game, room)) {
        const auto standsOn = [&](const PositionPB& mark) {
            return Distance(unit.spot, {mark.Cx, mark.Cy}) <= MarkRadius;
        };
        // Monsters are spared, and any_of adds a player once however many marks are in range.
        if (!unit.monster && std::ranges::any_of(marks, standsOn)) {
            caught.push_back(unit);
        }
    }
    Attack(game, *boss, caught, {.percent = 200, .effect = CHOANG_BY_TK, .effectTime = 1500});
}

/// Marks the ground under the foe and to either side; whoever stays on a mark is hit hard and stunned.
void Warn(Game& game, const Fighter& boss, const Fighter& foe) {
    BossWarningPB warning{.typeWarning = 1, .idInMap = boss.monster->id};
    // A foe at x = 2000 gets marks at 1500, 2000 and 2500, each set on the ground there.
    for (const int32_t offset : {-MarkSpacing, 0, MarkSpacing}) {
        const Spot mark = TerrainOf(game, boss.room.mapId).OnGround(foe.spot.x + offset);
        warning.listPositions.push_back({mark.x, mark.y});
    }
    game.SendToRoom(boss.room, CMDClient::BOSS_WARNING, warning);
    // FightBack has just set strikeAt to now + 2200, so this makes it now + 5200, which is 2200 ms
    // after the eruption.
    boss.monster->strikeAt += WarningMs;
    // Room and warning are captured by value, because the locals of this call are gone when the
    // timer fires.
    game.After(WarningMs, [room = boss.room, warning](Game& later) {
        Erupt(later, room, warning.idInMap, warning.listPositions);
    });
}

/// A boss goes round six moves: a blow, a leap, the warning, a blow, a leap, a shield.
void BossStrikes(Game& game, const Fighter& boss, const Fighter& foe) {
    Blow blow{.canMiss = true};
    // FightBack has already counted this strike, so a fresh boss begins with move 1 and comes to
    // the shield, move 0, on its sixth strike.
    const int32_t move = boss.monster->strikes % 6;
    if (move == 3) {
        return Warn(game, boss, foe);
    }
    if (move % 3 == 2) {
        // Lands on the side the boss comes from, so it does not cross over its foe: from x = 1000
        // against a foe at 1600 it lands at 1600 - 250 = 1350.
        const int32_t side = boss.spot.x < foe.spot.x ? -1 : 1;
        const Spot landing = TerrainOf(game, boss.room.mapId).OnGround(foe.spot.x + side * LeapShort);
        blow.onAttacker = {{static_cast<int32_t>(CX), landing.x}, {static_cast<int32_t>(CY), LeapHeight(landing)}};
    } else if (move == 0) {
        // The condition holds the moment the shield ends, while the blow carries its length in
        // milliseconds.
        boss.condition.effects[KHIEN_NL_TK1] = {game.Now() + BossShieldMs};
        blow.onAttacker = {{static_cast<int32_t>(KHIEN_NL_TK1), BossShieldMs}};
    }
    Attack(game, boss, {foe}, blow);
}

void FightBack(Game& game, const Room& room, Monster& monster) {
    const Fighter self = FindFighter(game, room, monster.id).value();
    const auto foe = FindFighter(game, room, monster.foe);
    // A foe who is missing, dead or hidden, or a calmAt that has passed, ends the fight; a boss is
    // then shown jumping back to its home.
    if (!foe || foe->IsDead() || foe->condition.Has(TANG_HINH_TK) || game.Now() >= monster.calmAt) {
        monster.foe = 0;
        if (monster.IsBoss()) {
            game.SendToRoom(room, CMDClient::ENEMY_TP_TO_TARGET,
                            {monster.id, monster.home.x, LeapHeight(monster.home)});
        }
        return;
    }
    // Leaves strikeAt and the foe as they are, so the monster tries again each tick and strikes as
    // soon as it is able and the foe is in reach.
    if (monster.condition.IsHelpless() || Distance(monster.home, foe->spot) > Reach) {
        return;
    }
    // Must come before BossStrikes, since Warn adds to strikeAt and the choice of move reads
    // strikes.
    monster.strikeAt = game.Now() + StrikeIntervalMs;
    ++monster.strikes;
    if (monster.IsBoss()) {
        return BossStrikes(game, self, *foe);
    }
    Blow blow{.canMiss = true};
    const Venom* venom = std::ranges::find(Venoms, monster.breed.kind, &Venom::kind);
    // Strikes 3, 6, 9 and so on carry the effect.
    if (venom != std::end(Venoms) && monster.strikes % 3 == 0) {
        blow.effect = venom->effect;
        blow.effectTime = venom->milliseconds;
    }
    Attack(game, self, {*foe}, blow);
}

void ComeBack(Game& game, const Room& room, Monster& monster) {
    // Health and the strike count are reset before Record is taken for the clients. A boss is sent
    // with its full info and announced to everyone; a common monster is renewed for its room
    // alone.
    monster.stats[Stat::Hp] = monster.stats.at(Stat::MaxHp);
    monster.strikes = 0;
    if (monster.IsBoss()) {
        game.SendToRoom(room, CMDClient::SPAM_ENEMY, {monster.Record(game.Now()), monster.info});
        game.SendToAll(CMDClient::SERVER_NOTICE_RUNTEXT,
                       {fmt::format("<color=yellow>{}</color> vừa xuất hiện tại {}", monster.info.Name,
                                    FindMap(game, room.mapId)->NameMap)});
    } else {
        game.SendToRoom(room, CMDClient::RENEW_ENEMY, monster.Record(game.Now()));
    }
}

void TickMonsters(Game& game) {
    const Liveliness& lively = game.State<Liveliness>();
    for (const Room& room : OccupiedRooms(game)) {
        for (Monster& monster : StageOf(game, room).monsters) {
            // Idle monsters never strike, whatever the setting says, but they do return after
            // death.
            const bool canStrike = lively.monstersFightBack && monster.breed.type != TypeEnemy::IdleEnemy;
            if (monster.IsDead()) {
                if (lively.monstersReturn && game.Now() >= monster.returnAt) {
                    ComeBack(game, room, monster);
                }
            } else if (canStrike && monster.foe != 0 && game.Now() >= monster.strikeAt) {
                FightBack(game, room, monster);
            }
        }
    }
}

void ListMonsters(Session& session, InfoMapToPlayerJoinPB& map) {
    std::vector<EnemyInfoPB>& kinds = map.infoEnemys->listEnemies;
    for (const Monster& monster : StageOf(session.game, *session.room).monsters) {
        map.enemyDatas.push_back(monster.Record(session.game.Now()));
        // Each monster gets its own entry, but its kind is added only if the map's list lacks that
        // id, so ten monsters of one kind add one row at most.
        if (std::ranges::count(kinds, monster.info.Id, &EnemyInfoPB::Id) == 0) {
            kinds.push_back(monster.info);
        }
    }
}

/// A level takes seven common monsters of that level at first, and two more with each level.
void GiveExperience(Session& session, const Kill& kill) {
    Game& game = session.game;
    const int32_t level = kill.breed.level;
    // The monster's level counts here, not the player's. With a span of 1000 at level 1, the share
    // is 1000 / (5 + 2) = 142, times the toughness. The division comes first and rounds down, so a
    // small span can give 0, which the lower bound lifts to 1.
    const int64_t levelSpan = LevelRow(game, level + 1).exp - LevelRow(game, level).exp;
    const int64_t exp = std::max<int64_t>(levelSpan / (5 + 2 * level) * Toughness(kill.breed.type), 1);
    GiveExp(game, session.Me(), exp);
    GiveDiscipleExp(game, session.Me(), exp);
}

} // namespace

void AddMonsterRules(Rules& rules) {
    rules.onJoin.push_back(ListMonsters);
    rules.onKill.push_back(GiveExperience);
    rules.onTick.push_back(TickMonsters);
}

} // namespace solvarin::sandbox
