/*
 * Answers requests about two timed battle modes and reacts to kills and arrivals. A tower run
 * lives in TowerDay, which Today fetches and resets, and its floor field tells the other functions
 * whether a run is under way. JoinTower starts the run, EnterFloor places the player and the
 * guards, and OnKill calls ClearFloor once no guard is left, which schedules the next EnterFloor.
 * Timers hold only the player's id and check floor before they act. The event map keeps no state
 * per player: JoinEventMap and OnKill refill the field when they find it empty.
 */
#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/BattleRuns.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Travel.hpp"

#include <array>

// The time tower and the event map. The tower is a run of one's own through fifteen floors, open from 6:00 to 22:00,
// three runs a day: every guard of a floor must fall before the next floor opens, and each floor cleared pays its
// silver. The event map is one field for everybody from 6:00 to 22:30, whose monsters each leave one of the
// event's four ingredients.
namespace solvarin::sandbox {
namespace {

using enum TypeBattle;

constexpr int32_t FirstFloorMap = 3000;
constexpr int32_t Floors = 15;
constexpr int32_t EventMap = 8000;
constexpr int32_t RunsADay = 3;
constexpr int32_t LevelNeeded = 10;
constexpr int64_t RunMs = 15 * 60 * 1000;
constexpr int64_t NextFloorMs = 1500;
constexpr int64_t SilverPerFloor = 1000;
constexpr int32_t PointsPerFloor = 10;
constexpr int32_t EventGuards = 6;
constexpr std::array<int32_t, 4> Ingredients{15001, 15002, 15003, 15004};
constexpr int64_t MsADay = 24 * 60 * 60 * 1000;

/// The states that the tabs tell apart: below 2 the player may go in.
constexpr int32_t Open = 1;
constexpr int32_t Closed = 2;

struct Hours {
    int32_t opens;
    int32_t closesHour;
    int32_t closesMinute;
};

constexpr Hours TowerHours{6, 22, 0};
constexpr Hours EventHours{6, 22, 30};

// Only the day's counters are saved. The floor, start time and room of a run are not, so a loaded
// character begins outside the tower.
struct TowerDay {
    static constexpr std::string_view Name = "tower";
    void Persist(Archive& archive) {
        archive("day", day);
        archive("best", best);
        archive("runs", runs);
    }

    // No real day has the number -1, so the first call of Today starts a fresh day.
    int64_t day = -1;
    int32_t best = 0; ///< the highest floor cleared today
    int32_t runs = 0;
    int32_t floor = 0; ///< the floor of the run under way, 0 outside the tower
    int64_t startedAt = 0;
    // While a run climbs, only mapId changes here; typeMap and area stay the same, and OnArrive
    // relies on that.
    Room room;
};

TowerDay& Today(Session& session) {
    TowerDay& tower = session.Me().State<TowerDay>();
    const int64_t today = session.game.Now() / MsADay;
    // A new day replaces the whole struct, so floor returns to 0 along with best and runs.
    if (tower.day != today) {
        tower = {.day = today};
    }
    return tower;
}

bool IsOpen(const Game& game, const Hours& hours) {
    // The opening moment counts as open and the closing moment as closed: 6:00 sharp lets a player
    // in, 22:00 sharp does not.
    return MsUntil(game, hours.opens) <= 0 && MsUntil(game, hours.closesHour, hours.closesMinute) > 0;
}

/// Until the doors close while they are open, else until they open again.
int64_t TimeLeft(const Game& game, const Hours& hours) {
    if (IsOpen(game, hours)) {
        return MsUntil(game, hours.closesHour, hours.closesMinute);
    }
    const int64_t untilOpening = MsUntil(game, hours.opens);
    // After closing, today's opening lies in the past and a day is added: at 23:00 it was 17 hours
    // ago, and -17 + 24 gives 7 hours.
    return untilOpening > 0 ? untilOpening : untilOpening + MsADay;
}

void SendTowerState(Session& session) {
    const TowerDay& tower = Today(session);
    // Closed also covers a player whose runs are used up, while timeRemain still follows the
    // doors: at 12:00 with three runs spent, the player gets Closed together with 10 hours.
    const bool canRun = IsOpen(session.game, TowerHours) && tower.runs < RunsADay;
    session.Send(CMDClient::INFO_PHO_BAN_PLAYER, {.battleType = static_cast<int32_t>(THAP_THU_THACH),
                                                  .Point = tower.best,
                                                  .State = canRun ? Open : Closed,
                                                  .timeRemain = TimeLeft(session.game, TowerHours),
                                                  .numberPlayed = tower.runs});
}

void SendEventState(Session& session) {
    // This has to name the same room as in JoinEventMap, or the head count would be that of
    // another room.
    const Room field{.mapId = EventMap, .typeMap = static_cast<int32_t>(THAP_SU_KIEN)};
    session.Send(CMDClient::INFO_PHO_BAN_PLAYER,
                 {.battleType = static_cast<int32_t>(THAP_SU_KIEN),
                  .State = IsOpen(session.game, EventHours) ? Open : Closed,
                  .timeRemain = TimeLeft(session.game, EventHours),
                  .numberPlayer = static_cast<int32_t>(session.game.PlayersIn(field).size())});
}

void AskState(Session& session, const PBInt& mode) {
    if (TypeBattle{mode.Value} == THAP_THU_THACH) {
        SendTowerState(session);
    } else if (TypeBattle{mode.Value} == THAP_SU_KIEN) {
        SendEventState(session);
    }
}

/// A floor's guards grow with it: three of them, of a kind and a level that rise every few floors.
Breed GuardsOf(int32_t floor) {
    // Integer division raises the kind on every third floor, while the level gains 2 on each:
    // floor 1 gives kind 3 at level 10, floor 3 kind 4 at level 14, floor 15 kind 8 at level 38.
    return {.kind = std::min(3 + floor / 3, 9), .level = 8 + floor * 2};
}

void EnterFloor(Session& session, int32_t floor) {
    TowerDay& tower = Today(session);
    // Floor and room are set before the join because OnArrive compares them with the place where
    // the player stands.
    tower.floor = floor;
    // Floor 1 is map 3000 and floor 15 is map 3014.
    tower.room.mapId = FirstFloorMap + floor - 1;
    JoinRoom(session, tower.room);
    SpawnGuards(session.game, tower.room, GuardsOf(floor), 3);
    SendBattleState(session, THAP_THU_THACH, BattlePhase::Playing, RunMs, floor);
}

void JoinTower(Session& session, const PBInt&) {
    TowerDay& tower = Today(session);
    if (!IsOpen(session.game, TowerHours)) {
        return session.Notice("Phòng Thời gian mở cửa từ 6:00 đến 22:00", Failure::Join);
    }
    if (session.Me().main.Level < LevelNeeded) {
        return session.Notice("Cần đạt cấp 10 để vào Phòng Thời gian", Failure::Join);
    }
    if (tower.runs >= RunsADay || tower.floor > 0) {
        return session.Notice("Hôm nay bạn đã hết lượt vào Phòng Thời gian", Failure::Join);
    }
    // The run is counted on entry, after the checks, so a refusal costs nothing and leaving early
    // gives nothing back.
    ++tower.runs;
    tower.startedAt = session.game.Now();
    tower.room = PrivateRoom(session.game, FirstFloorMap, THAP_THU_THACH);
    EnterFloor(session, 1);
    const int64_t me = session.Id();
    // The session may be gone when the timer fires, so the callback keeps the id and looks the
    // player up again.
    session.game.After(RunMs, [me](Game& game) {
        Session* player = game.FindPlayer(me);
        if (player && player->Me().State<TowerDay>().floor > 0) {
            player->Me().State<TowerDay>().floor = 0;
            EndRun(*player, THAP_THU_THACH);
        }
    });
}

void ClearFloor(Session& session) {
    TowerDay& tower = Today(session);
    const int32_t floor = tower.floor;
    tower.best = std::max(tower.best, floor);
    BestFloor& best = session.Me().State<BestFloor>();
    const int64_t climbMs = session.game.Now() - tower.startedAt;
    // A higher floor wins whatever its time; on the same floor the shorter climb wins. Floor 5 in
    // 4 minutes replaces floor 5 in 6 minutes, but not floor 6 in 10.
    if (floor > best.floor || (floor == best.floor && climbMs < best.climbMs)) {
        best = {.floor = floor, .climbMs = climbMs};
    }
    // The pay grows with the floor: 1000 for floor 1, 5000 for floor 5, and 120000 for all fifteen
    // together.
    Bag::Give(session.game, session.Me(), {{.infoId = Currency::Silver, .Number = SilverPerFloor * floor}},
              Enum_AddNewItems::THAP_THU_THACH);
    // The points follow the day's best, not this floor: clearing floor 2 after a best of 7 sends
    // 70.
    session.Send(CMDClient::POINT_DT_THU_THACH_PLAYER, {tower.best * PointsPerFloor});
    if (floor >= Floors) {
        tower.floor = 0;
        session.Notice("Bạn đã vượt qua tầng cuối của Phòng Thời gian!");
        return EndRun(session, THAP_THU_THACH);
    }
    session.Notice(fmt::format("Đã vượt qua tầng {}", floor));
    const int64_t me = session.Id();
    session.game.After(NextFloorMs, [me, next = floor + 1](Game& game) {
        Session* player = game.FindPlayer(me);
        // A player who left during the pause has floor 0, which no longer equals next - 1, so no
        // further floor opens.
        if (player && player->Me().State<TowerDay>().floor == next - 1) {
            EnterFloor(*player, next);
        }
    });
}

void JoinEventMap(Session& session) {
    if (!IsOpen(session.game, EventHours)) {
        return session.Notice("Map Sự Kiện mở cửa từ 6:00 đến 22:30", Failure::Join);
    }
    const Room field{.mapId = EventMap, .typeMap = static_cast<int32_t>(THAP_SU_KIEN)};
    JoinRoom(session, field);
    // Guards come only to an empty field, so a second arrival does not add another six.
    if (StandingGuards(session.game, field) == 0) {
        SpawnGuards(session.game, field, {.kind = 5, .level = 12}, EventGuards);
    }
    SendBattleState(session, THAP_SU_KIEN, BattlePhase::Playing, TimeLeft(session.game, EventHours));
}

void OnKill(Session& session, const Kill& kill) {
    Game& game = session.game;
    if (TypeBattle{kill.room.typeMap} == THAP_THU_THACH) {
        const TowerDay& tower = Today(session);
        // The kill must have happened in the room where the player is now, and the floor is
        // cleared only with its last guard.
        if (tower.floor > 0 && kill.room == session.room && StandingGuards(game, kill.room) == 0) {
            ClearFloor(session);
        }
    } else if (TypeBattle{kill.room.typeMap} == THAP_SU_KIEN) {
        const auto which = static_cast<std::size_t>(game.Random(0, Ingredients.size() - 1));
        Bag::Give(game, session.Me(), {{.infoId = Ingredients[which], .Number = 1}}, Enum_AddNewItems::OTHER);
        if (StandingGuards(game, kill.room) == 0) {
            SpawnGuards(game, kill.room, {.kind = 5, .level = 12}, EventGuards);
        }
    }
}

/// A run ends when its player arrives anywhere but on the run's own floors.
void OnArrive(Session& session) {
    TowerDay& tower = Today(session);
    // The map is left out of the comparison on purpose of the climb: going from map 3000 to 3001
    // in the same area is still the same run.
    const bool isOnTheRun =
        session.room && session.room->typeMap == tower.room.typeMap && session.room->area == tower.room.area;
    if (tower.floor > 0 && !isOnTheRun) {
        tower.floor = 0;
    }
}

} // namespace

void AddTowerRules(Rules& rules) {
    rules.On(Request::GetInfoPhoBan, AskState);
    rules.On(Request::JoinMapThuThach, JoinTower);
    rules.On(Request::JoinMapThapSuKien, JoinEventMap);
    rules.onKill.push_back(OnKill);
    rules.onArrive.push_back(OnArrive);
}

} // namespace solvarin::sandbox
