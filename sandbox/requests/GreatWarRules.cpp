#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/MapRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/BattleModes.hpp"
#include "sandbox/world/BattleRuns.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Travel.hpp"

#include <array>

// The great war on the black-star battlefield, open on its cycle of the clock (world/BattleModes.hpp). It is fought
// in seven areas, each with a bonus of its own; the player chooses one, and every guard felled there pays a bag of the
// war. A blessing of the black star, chosen at its NPC, is kept for the war.
namespace solvarin::sandbox {
namespace {

using enum TypeBattle;

constexpr int32_t Battlefield = 2000;
constexpr int32_t Areas = 7;
constexpr int32_t AreaCapacity = 20;
constexpr int32_t Guards = 4;
constexpr int32_t WarBag = 434;
/// Those whom the sandbox counts in each area besides the real players, so that the areas differ.
constexpr std::array<int32_t, Areas> Crowds{3, 9, 15, 0, 18, 6, 12};

Room AreaRoom(int32_t area) {
    return {.mapId = Battlefield, .area = area, .typeMap = static_cast<int32_t>(DAI_CHIEN_MORVATH)};
}

struct Blessing {
    static constexpr std::string_view Name = "blackStar";
    void Persist(Archive& archive) { archive("choice", choice); }

    int32_t choice = 0; ///< 1 health, 2 energy, 3 attack; 0 before a choice
};

void AskState(Session& session, const PBInt& asked) {
    if (TypeBattle{asked.Value} != DAI_CHIEN_MORVATH) {
        return;
    }
    const ModePhase phase = PhaseOf(session.game.Now(), DAI_CHIEN_MORVATH);
    SendModeInfo(session, {.battleType = asked.Value, .State = phase.state, .timeRemain = phase.remainingMs});
}

void ListAreas(Session& session) {
    ListAreaInfoPB list{.mapId = Battlefield, .typeMap = static_cast<int32_t>(DAI_CHIEN_MORVATH)};
    for (int32_t area = 1; area <= Areas; ++area) {
        const auto players = static_cast<int32_t>(session.game.PlayersIn(AreaRoom(area)).size());
        list.listInfoes.push_back({.idArea = area,
                                   .numberPlayer = std::min(AreaCapacity, Crowds[area - 1] + players),
                                   .maxPlayer = AreaCapacity});
    }
    session.Send(CMDClient::PLAYER_GET_INFO_AREA, list);
}

void Join(Session& session, const PBInt& area) {
    Game& game = session.game;
    const ModePhase phase = PhaseOf(game.Now(), DAI_CHIEN_MORVATH);
    if (phase.state != ModeState::Open) {
        return session.Notice("Đại chiến chưa mở", Failure::Join);
    }
    if (area.Value < 1 || area.Value > Areas) {
        return session.Notice("Khu vực không tồn tại", Failure::Join);
    }
    const Room room = AreaRoom(area.Value);
    JoinRoom(session, room);
    if (StandingGuards(game, room) == 0) {
        SpawnGuards(game, room, {.kind = 7, .level = 30}, Guards);
    }
    SendBattleState(session, DAI_CHIEN_MORVATH, BattlePhase::Playing, phase.remainingMs, 0,
                    fmt::format("Khu {}", area.Value));
}

void OnKill(Session& session, const Kill& kill) {
    if (TypeBattle{kill.room.typeMap} != DAI_CHIEN_MORVATH) {
        return;
    }
    Game& game = session.game;
    // A bag for each kill, as a drop would be: no reward window comes up in the middle of the fight.
    Bag::Give(game, session.Me(), {{.infoId = WarBag, .Number = 1}}, Enum_AddNewItems::DROP);
    if (StandingGuards(game, kill.room) == 0) {
        SpawnGuards(game, kill.room, {.kind = 7, .level = 30}, Guards);
    }
}

/// The war's end sends everyone home.
void EndWars(Game& game) {
    if (PhaseOf(game.Now(), DAI_CHIEN_MORVATH).state == ModeState::Open) {
        return;
    }
    for (int32_t area = 1; area <= Areas; ++area) {
        for (Session* player : game.PlayersIn(AreaRoom(area))) {
            EndRun(*player, DAI_CHIEN_MORVATH);
        }
    }
}

void ChooseBlessing(Session& session, const PBInt& choice) {
    constexpr std::array<std::string_view, 3> Names{"HP", "KI", "ATK"};
    if (choice.Value < 1 || choice.Value > 3) {
        return;
    }
    session.Me().State<Blessing>().choice = choice.Value;
    session.Notice(fmt::format("Đã nhận phù phép sao đen: {}", Names[static_cast<std::size_t>(choice.Value - 1)]));
}

} // namespace

void AddGreatWarRules(Rules& rules) {
    rules.On(Request::GetInfoPhoBan, AskState);
    rules.On(Request::GetInfoArenaPhoBanDaiChien, ListAreas);
    rules.On(Request::JoinDaiChienMorvath, Join);
    rules.On(Request::ChonPhuPhepSaoDen, ChooseBlessing);
    rules.onKill.push_back(OnKill);
    rules.onTick.push_back(EndWars);
}

} // namespace solvarin::sandbox
