#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/BattleModes.hpp"
#include "sandbox/world/BattleRuns.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Travel.hpp"

#include <algorithm>
#include <array>
#include <map>

// The world bosses: each appears on its own cycle of the clock (world/BattleModes.hpp) in its lair, where every player
// who goes in fights the same boss. The damage that each one deals is counted and shown to all in the lair as it
// changes; whoever strikes the last blow is remembered as the last killer, the one who dealt the most as the top
// damage. When the boss falls everyone who hurt it gets a chest, the killer a better one, and the lair empties.
namespace solvarin::sandbox {
namespace {

using enum TypeBattle;

constexpr int64_t BoardEveryMs = 1000;
constexpr int64_t LeaveAfterMs = 5000;
constexpr int32_t SilverChest = 868;
constexpr int32_t GoldChest = 867;
constexpr int32_t ShownOnTheBoard = 5;

struct Lair {
    TypeBattle mode;
    /// The damage board of the boss.
    int32_t board;
    int32_t mapId;
    int32_t boss; ///< a row of "enemy_info"
    int32_t level;
    int64_t hp;
    Enum_AddNewItems source;
};

constexpr std::array<Lair, 3> Lairs{{
    {SAN_BOSS_OMEGA, 18, 5000, 516, 35, 400'000, Enum_AddNewItems::SAN_BOSS_OMEGA},
    {BOSS_TG_HAKIEU, 45, 8001, 515, 40, 600'000, Enum_AddNewItems::SAN_BOSS_HAKIEU},
    {BOSS_TG_COGIAP, 48, 5000, 517, 45, 800'000, Enum_AddNewItems::SAN_BOSS_COGIAP},
}};

const Lair* FindLair(TypeBattle mode) {
    const auto lair = std::ranges::find(Lairs, mode, &Lair::mode);
    return lair == Lairs.end() ? nullptr : &*lair;
}

Room RoomOf(const Lair& lair) {
    return {.mapId = lair.mapId, .area = 1, .typeMap = static_cast<int32_t>(lair.mode)};
}

/// One appearance of a boss and what was dealt to it.
struct Fight {
    int64_t round = -1;
    int32_t bossId = 0; ///< in the lair; 0 before it is spawned
    int64_t hpSeen = 0;
    bool fallen = false;
    std::map<int64_t, int64_t> damage; ///< by character
};

struct WorldBosses {
    static constexpr std::string_view Name = "worldBosses";

    std::map<TypeBattle, Fight> fights;
    std::map<TypeBattle, std::string> lastKiller;
    std::map<TypeBattle, std::string> topDamage;
};

std::string NameOf(Game& game, int64_t characterId) {
    const Character* character = game.FindCharacter(characterId);
    return character ? character->main.Name : std::string();
}

/// The dealers of a fight, the most damage first.
std::vector<std::pair<int64_t, int64_t>> Standings(const Fight& fight) {
    std::vector<std::pair<int64_t, int64_t>> rows(fight.damage.begin(), fight.damage.end());
    std::ranges::stable_sort(rows, std::greater{}, &std::pair<int64_t, int64_t>::second);
    return rows;
}

/// The fight of the boss's current appearance, begun anew with each round of its cycle.
Fight& CurrentFight(Game& game, const Lair& lair) {
    const ModePhase phase = PhaseOf(game.Now(), lair.mode);
    Fight& fight = game.State<WorldBosses>().fights[lair.mode];
    if (fight.round != phase.round) {
        fight = {.round = phase.round};
    }
    return fight;
}

void SendState(Session& session, const Lair& lair) {
    const ModePhase phase = PhaseOf(session.game.Now(), lair.mode);
    const Fight& fight = CurrentFight(session.game, lair);
    const bool isUp = phase.state == ModeState::Running && !fight.fallen;
    WorldBosses& bosses = session.game.State<WorldBosses>();
    SendModeInfo(session, {.battleType = static_cast<int32_t>(lair.mode),
                           .State = isUp ? ModeState::Running : ModeState::Closed,
                           .timeRemain = phase.remainingMs,
                           .numberPlayer = static_cast<int32_t>(session.game.PlayersIn(RoomOf(lair)).size()),
                           .killerPre = bosses.lastKiller[lair.mode],
                           .top1Damge = bosses.topDamage[lair.mode]});
}

void AskState(Session& session, const PBInt& asked) {
    if (const Lair* lair = FindLair(TypeBattle{asked.Value})) {
        SendState(session, *lair);
    }
}

void Join(Session& session, TypeBattle mode) {
    const Lair& lair = *FindLair(mode);
    Game& game = session.game;
    const ModePhase phase = PhaseOf(game.Now(), mode);
    Fight& fight = CurrentFight(game, lair);
    if (phase.state != ModeState::Running || fight.fallen) {
        return session.Notice("Boss chưa xuất hiện", Failure::Join);
    }
    const Room room = RoomOf(lair);
    JoinRoom(session, room);
    if (fight.bossId == 0) {
        const Terrain& terrain = TerrainOf(game, room.mapId);
        const Spot spot = terrain.monsterSpots.empty() ? terrain.spawn : terrain.monsterSpots.front();
        fight.bossId = SpawnMonster(game, room, {lair.boss, lair.level, TypeEnemy::WorldEnemy, false, lair.hp}, spot);
        fight.hpSeen = lair.hp;
    }
    SendBattleState(session, mode, BattlePhase::Playing, phase.remainingMs);
}

/// Each player in the lair sees the leaders and, last, its own damage and place.
void SendBoard(Game& game, const Lair& lair, const Fight& fight) {
    const auto standings = Standings(fight);
    for (Session* player : game.PlayersIn(RoomOf(lair))) {
        ListPBLongString board;
        for (std::size_t i = 0; i < standings.size() && i < ShownOnTheBoard; ++i) {
            board.Lists.push_back({standings[i].second, NameOf(game, standings[i].first)});
        }
        const auto mine = std::ranges::find(standings, player->Id(), &std::pair<int64_t, int64_t>::first);
        const bool ranked = mine != standings.end();
        board.Lists.push_back(
            {ranked ? mine->second : 0, ranked ? std::to_string(mine - standings.begin() + 1) : std::string("-")});
        player->Send(CMDClient::TOP_DAME_OMEGA, board);
    }
}

void Reward(Game& game, const Lair& lair, Fight& fight, int64_t killer) {
    WorldBosses& bosses = game.State<WorldBosses>();
    bosses.lastKiller[lair.mode] = NameOf(game, killer);
    const auto standings = Standings(fight);
    if (!standings.empty()) {
        bosses.topDamage[lair.mode] = NameOf(game, standings.front().first);
    }
    for (const auto& [dealer, dealt] : standings) {
        if (Character* character = game.FindCharacter(dealer)) {
            character->State<BossDamage>().dealt[lair.board] += dealt;
            const int32_t chest = dealer == killer ? GoldChest : SilverChest;
            Bag::Give(game, *character, {{.infoId = chest, .Number = 1}}, lair.source);
        }
    }
    game.SendToRoom(RoomOf(lair), CMDClient::SERVER_NOTICE_RUNTEXT,
                    {fmt::format("{} đã hạ gục boss!", bosses.lastKiller[lair.mode])});
    game.After(LeaveAfterMs, [mode = lair.mode](Game& later) {
        for (Session* player : later.PlayersIn(RoomOf(*FindLair(mode)))) {
            EndRun(*player, mode);
        }
    });
}

/// The damage dealt since the last look goes to whoever struck last.
void CountDamage(Game& game) {
    for (const Lair& lair : Lairs) {
        Fight& fight = game.State<WorldBosses>().fights[lair.mode];
        if (fight.bossId == 0 || fight.fallen) {
            continue;
        }
        Monster* boss = StageOf(game, RoomOf(lair)).FindMonster(fight.bossId);
        if (!boss) {
            continue;
        }
        const int64_t hp = std::max<int64_t>(boss->stats.ValueOr(Stat::Hp), 0);
        if (hp < fight.hpSeen && boss->foe != 0) {
            fight.damage[boss->foe] += fight.hpSeen - hp;
        }
        fight.hpSeen = hp;
        if (game.Every(BoardEveryMs)) {
            SendBoard(game, lair, fight);
        }
    }
}

void OnKill(Session& session, const Kill& kill) {
    const Lair* lair = FindLair(TypeBattle{kill.room.typeMap});
    if (!lair || kill.room != RoomOf(*lair)) {
        return;
    }
    Game& game = session.game;
    Fight& fight = game.State<WorldBosses>().fights[lair->mode];
    Monster* boss = StageOf(game, kill.room).FindMonster(fight.bossId);
    if (fight.fallen || !boss || !boss->IsDead()) {
        return;
    }
    // The last blow counts too, though the tick has not seen it.
    fight.damage[session.Id()] += fight.hpSeen;
    fight.hpSeen = 0;
    fight.fallen = true;
    StandingGuards(game, kill.room);
    SendBoard(game, *lair, fight);
    Reward(game, *lair, fight, session.Id());
}

} // namespace

void AddWorldBossRules(Rules& rules) {
    rules.On(Request::GetInfoPhoBan, AskState);
    rules.On(Request::JoinSanBossOmega, [](Session& session) { Join(session, SAN_BOSS_OMEGA); });
    rules.On(Request::JoinSanBossHakieu, [](Session& session) { Join(session, BOSS_TG_HAKIEU); });
    rules.On(Request::JoinSanBossCGP, [](Session& session) { Join(session, BOSS_TG_COGIAP); });
    rules.onKill.push_back(OnKill);
    rules.onTick.push_back(CountDamage);
}

} // namespace solvarin::sandbox
