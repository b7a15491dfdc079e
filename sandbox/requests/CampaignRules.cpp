/*
 * Join either takes up an open invitation or opens a new Run in OpenCamps, and OnKill moves that
 * run forward whenever the last guard of its current map falls. ClearMap then pays the chest or
 * sets a timer for the next map. Timers find their run again through RunOf, because it may have
 * ended in the meantime. The daily counts live apart from the runs, in each character's CampRuns.
 */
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
#include <set>

// The campaign and the nightmare campaign: a run through the camp's ten maps, open from level 30 (the nightmare from
// level 50), twice a day each. Every guard of a map must fall before the gate to the next opens; the camp's last map
// holds its commander, and his fall pays the run's chest. Whoever stands beside a player who opens a camp is asked to
// come along, and a yes within the minute joins the same run.
namespace solvarin::sandbox {
namespace {

using enum TypeBattle;

constexpr int32_t FirstCampMap = 1001;
constexpr int32_t CampMaps = 10;
constexpr int32_t RunsADay = 2;
constexpr int64_t RunMs = 30 * 60 * 1000;
constexpr int64_t InvitationMs = 60 * 1000;
constexpr int64_t NextMapMs = 1500;
constexpr int32_t Chest = 470;
constexpr int64_t MsADay = 24 * 60 * 60 * 1000;

/// The states of item 1 that the page tells apart: up to 1 the player may go in.
constexpr int32_t MayEnter = 0;
constexpr int32_t RunsUsed = 2;

struct Camp {
    TypeBattle mode;
    int32_t levelNeeded;
    /// The lowest bracket that the camp has.
    int32_t lowestBracket;
    int32_t guardKind;
    int64_t silver;
    Enum_AddNewItems source;
};

constexpr std::array<Camp, 2> Camps{{
    {DOANH_TRAI, 30, 20, 6, 20'000, Enum_AddNewItems::CHIEN_DICH},
    {DOANH_TRAI_AC_MONG, 50, 50, 8, 50'000, Enum_AddNewItems::DOANH_TRAI_AC_MONG},
}};

const Camp* FindCamp(TypeBattle mode) {
    const auto camp = std::ranges::find(Camps, mode, &Camp::mode);
    return camp == Camps.end() ? nullptr : &*camp;
}

/// The bottom of the ten levels of the player's bracket.
int32_t BracketOf(const Camp& camp, int32_t level) {
    // Integer division drops the last digit: level 47 gives 40. The floor matters for players who
    // only ask for the state, since level 12 shows as 20 in the campaign and 50 in the nightmare.
    return std::max(camp.lowestBracket, level / 10 * 10);
}

struct CampRuns {
    static constexpr std::string_view Name = "campRuns";
    void Persist(Archive& archive) {
        archive("day", day);
        archive("runs", runs);
        archive("nightmares", nightmares);
    }

    int64_t day = -1;
    int32_t runs = 0;
    int32_t nightmares = 0;
};

// The counts are reset on the first look of a new day, not by a timer, so read them through here;
// the state itself may still hold an earlier day's numbers.
CampRuns& Today(Session& session) {
    CampRuns& runs = session.Me().State<CampRuns>();
    const int64_t today = session.game.Now() / MsADay;
    if (runs.day != today) {
        runs = {.day = today};
    }
    return runs;
}

// The reference points into the character's own state, so the increment in Join changes the stored
// count.
int32_t& RunsOf(Session& session, TypeBattle mode) {
    CampRuns& runs = Today(session);
    return mode == DOANH_TRAI ? runs.runs : runs.nightmares;
}

/// A camp under way: its rooms, the map reached, and who was asked to come.
struct Run {
    TypeBattle mode;
    Room room;
    int32_t map = 0;
    int32_t bracket = 0;
    int64_t openedAt = 0;
    std::set<int64_t> invited;
};

struct OpenCamps {
    static constexpr std::string_view Name = "openCamps";

    // A std::map keeps each Run at its address while others come and go, so RunOf and InvitingRun
    // can return pointers. Such a pointer is dead once its own area is erased.
    std::map<int32_t, Run> byArea;
};

Run* RunOf(Game& game, const Room& room) {
    auto& runs = game.State<OpenCamps>().byArea;
    const auto run = runs.find(room.area);
    // The area alone is not enough: a room of the other mode gives null even when its area number
    // matches.
    return run != runs.end() && run->second.room.typeMap == room.typeMap ? &run->second : nullptr;
}

void SendState(Session& session, const Camp& camp) {
    const int32_t runs = RunsOf(session, camp.mode);
    SendModeInfo(session, {.battleType = static_cast<int32_t>(camp.mode),
                           .Point = runs >= RunsADay ? RunsUsed : MayEnter,
                           .State = ModeState::Open,
                           .timeRemain = PhaseOf(session.game.Now(), camp.mode).remainingMs,
                           .Level = BracketOf(camp, session.Me().main.Level),
                           .numberPlayed = runs});
}

void AskState(Session& session, const PBInt& asked) {
    if (const Camp* camp = FindCamp(TypeBattle{asked.Value})) {
        SendState(session, *camp);
    }
}

// Moves the run along with the player: room.mapId follows from run.map, so map 3 is 1001 + 3 - 1 =
// 1003. Set run.map before this call and stock the map after it. The time shown counts from the
// opening, so a player who comes in 40 seconds later sees 1,760,000 ms left.
void EnterMap(Session& session, Run& run) {
    run.room.mapId = FirstCampMap + run.map - 1;
    JoinRoom(session, run.room);
    SendBattleState(session, run.mode, BattlePhase::Playing, RunMs - (session.game.Now() - run.openedAt), run.bracket);
}

void StockMap(Game& game, Run& run) {
    const Camp& camp = *FindCamp(run.mode);
    // Bracket 40 gives guards of level 45 and a commander of level 50.
    const int32_t level = run.bracket + 5;
    if (run.map == CampMaps) {
        SpawnGuards(game, run.room, {.kind = 9, .level = level + 5, .type = TypeEnemy::BossEnemy}, 1);
    } else {
        SpawnGuards(game, run.room, {.kind = camp.guardKind, .level = level}, 3);
    }
}

/// A yes to an invitation within the minute joins the run that asked.
Run* InvitingRun(Session& session, TypeBattle mode) {
    for (auto& [area, run] : session.game.State<OpenCamps>().byArea) {
        // The minute counts from the opening of the camp, and at exactly 60,000 ms the invitation
        // has lapsed.
        const bool isFresh = session.game.Now() - run.openedAt < InvitationMs;
        if (run.mode == mode && isFresh && run.invited.contains(session.Id())) {
            return &run;
        }
    }
    return nullptr;
}

void Join(Session& session, TypeBattle mode) {
    // FindCamp cannot return null here, because AddCampaignRules passes only the two modes listed
    // in Camps.
    const Camp& camp = *FindCamp(mode);
    Game& game = session.game;
    Character& me = session.Me();
    if (me.main.Level < camp.levelNeeded) {
        return session.Notice(fmt::format("Cần đạt cấp {} để vào doanh trại", camp.levelNeeded), Failure::Join);
    }
    int32_t& runs = RunsOf(session, mode);
    if (runs >= RunsADay) {
        return session.Notice("Hôm nay bạn đã hết lượt vào doanh trại", Failure::Join);
    }
    // Counted before the two ways part, so accepting an invitation uses up a run just as opening a
    // camp does.
    ++runs;
    if (Run* invited = InvitingRun(session, mode)) {
        // An invitation works once; a further join opens a camp of the player's own. The guest
        // plays at the bracket of whoever opened the run, and the map is not stocked again.
        invited->invited.erase(session.Id());
        return EnterMap(session, *invited);
    }
    const Room room = PrivateRoom(game, FirstCampMap, mode);
    Run& run = game.State<OpenCamps>().byArea[room.area] = {
        .mode = mode, .room = room, .map = 1, .bracket = BracketOf(camp, me.main.Level), .openedAt = game.Now()};
    // Bystanders must be asked before EnterMap moves the player, while session.room still names
    // the place where they stand.
    if (session.room) {
        for (Session* other : game.PlayersIn(*session.room)) {
            if (other != &session) {
                run.invited.insert(other->Id());
                other->Send(CMDClient::MASTER_CAN_CREATE_PHOBAN, {static_cast<int32_t>(mode), me.main.Name});
            }
        }
    }
    EnterMap(session, run);
    StockMap(game, run);
    // The timer keeps the area and mode, not a reference to run, because a camp that is finished
    // early is erased before the timer fires. RunOf then returns null and nothing happens.
    game.After(RunMs, [area = room.area, mode](Game& later) {
        Run* ended = RunOf(later, {.area = area, .typeMap = static_cast<int32_t>(mode)});
        if (!ended) {
            return;
        }
        for (Session* player : later.PlayersIn(ended->room)) {
            EndRun(*player, mode);
        }
        later.State<OpenCamps>().byArea.erase(area);
    });
}

void ClearMap(Game& game, Run& run) {
    const Camp& camp = *FindCamp(run.mode);
    const std::vector<Session*> players = game.PlayersIn(run.room);
    if (run.map == CampMaps) {
        for (Session* player : players) {
            Bag::Give(game, player->Me(),
                      {{.infoId = Chest, .Number = 1}, {.infoId = Currency::Silver, .Number = camp.silver}},
                      camp.source);
            player->Notice("Hoàn thành doanh trại!");
            EndRun(*player, run.mode);
        }
        // This destroys run, so nothing may use the reference afterwards.
        game.State<OpenCamps>().byArea.erase(run.room.area);
        return;
    }
    for (Session* player : players) {
        player->Notice(fmt::format("Đã dọn sạch {}", FindMap(game, run.room.mapId)->NameMap));
    }
    game.After(NextMapMs, [area = run.room.area, type = run.room.typeMap, next = run.map + 1](Game& later) {
        Run* going = RunOf(later, {.area = area, .typeMap = type});
        // Stops a timer that no longer fits the run. If two were set on map 4, the first moves the
        // run to 5, and the second finds 5 instead of 4 and leaves it alone.
        if (!going || going->map != next - 1) {
            return;
        }
        // The party is listed before anyone moves: the first EnterMap changes going->room, and a
        // later lookup would search the new map.
        const std::vector<Session*> party = later.PlayersIn(going->room);
        going->map = next;
        for (Session* player : party) {
            EnterMap(*player, *going);
        }
        StockMap(later, *going);
    });
}

void OnKill(Session& session, const Kill& kill) {
    if (!FindCamp(TypeBattle{kill.room.typeMap})) {
        return;
    }
    Run* run = RunOf(session.game, kill.room);
    // Only a kill on the map that the run has reached counts, and only when it leaves no guard
    // standing.
    if (run && kill.room == run->room && StandingGuards(session.game, kill.room) == 0) {
        ClearMap(session.game, *run);
    }
}

} // namespace

void AddCampaignRules(Rules& rules) {
    rules.On(Request::GetInfoPhoBan, AskState);
    rules.On(Request::JoinChienDich, [](Session& session) { Join(session, DOANH_TRAI); });
    rules.On(Request::JoinDtacmong, [](Session& session) { Join(session, DOANH_TRAI_AC_MONG); });
    rules.onKill.push_back(OnKill);
}

} // namespace solvarin::sandbox
