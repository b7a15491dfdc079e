#include "protocol/records/ValueRecords.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/game/Rules.hpp"
#include "sandbox/world/BattleModes.hpp"
#include "sandbox/world/Travel.hpp"

#include <fmt/format.h>

#include <array>
#include <map>
#include <optional>

// The registration events of the battle-mode hub (the arena, the two tournaments, the clan and the squad war) and the
// mountain PK. Each goes round its cycle on the clock (world/BattleModes.hpp): a player registers while an event is
// open and stays registered for that round alone. When the round's fight begins, those registered who are in the game
// are taken to the event's map; when it ends, each is given the points of a fight and sent home. The mountain can be
// entered while it is open. Registering costs and pays nothing.
namespace solvarin::sandbox {
namespace {

using enum TypeBattle;

/// The points of one fight fought to its end.
constexpr int32_t FightPoints = 10;

/// The players whom the sandbox counts as registered besides the real ones, so that no event looks deserted.
constexpr int32_t OtherEntrants = 12;
constexpr int32_t OtherGuilds = 3;

/// The phases of a battle that the HUD's tracker follows.
namespace BattleState {
enum : int32_t { Playing = 2, Ended = 3 };
} // namespace BattleState

/// The mountain PK is fought on the windy hill, on a map kind of its own.
constexpr int32_t MountainMap = 2;

struct Event {
    TypeBattle mode;
    bool byGuild;
    std::string_view name;
    /// Where it is fought.
    int32_t mapId;
};

constexpr std::array<Event, 5> Events{{
    {DAI_HOI_VO_THUAT, false, "Đấu Trường", 3},
    {DAI_CHIEN_GIA_TOC, true, "Bang Hội Chiến", 5},
    {TIEU_DOI_CHIEN, false, "Tiểu Đội Chiến", 7},
    {DHVT_NHI_DONG, false, "Đại Hội Võ Thuật Nhi Đồng", 4},
    {DHVT_NGOAI_HANG, false, "Đại Hội Võ Thuật Ngoại Hạng", 4},
}};

const Event* FindEvent(TypeBattle mode) {
    const auto event = std::ranges::find(Events, mode, &Event::mode);
    return event == Events.end() ? nullptr : &*event;
}

/// The round of each event for which the character registered, and the points it has won in each.
struct Entries {
    static constexpr std::string_view Name = "registrations";
    std::map<TypeBattle, int64_t> rounds;
    std::map<TypeBattle, int32_t> points;
};

/// The state of each event at the last tick, to see its fights begin and end.
struct Fights {
    static constexpr std::string_view Name = "registrationFights";
    std::map<TypeBattle, int32_t> states;
};

bool IsRegistered(Character& character, TypeBattle mode, int64_t round) {
    const auto& rounds = character.State<Entries>().rounds;
    const auto entry = rounds.find(mode);
    return entry != rounds.end() && entry->second == round;
}

/// The registered players of an event's round, or for the clan war the guilds.
int32_t CountEntrants(Game& game, const Event& event, int64_t round) {
    int32_t count = event.byGuild ? OtherGuilds : OtherEntrants;
    for (auto& [id, character] : game.Characters()) {
        if (IsRegistered(character, event.mode, round)) {
            ++count;
        }
    }
    return count;
}

void SendEntrants(Session& session, const Event& event, int64_t round) {
    const PBInt count{CountEntrants(session.game, event, round)};
    session.Send(event.byGuild ? CMDClient::NUMBER_DANG_KI_BHC : CMDClient::NUMBER_DK_VO_DAI, count);
}

void SendEventState(Session& session, const Event& event) {
    const ModePhase phase = PhaseOf(session.game.Now(), event.mode);
    const bool registered = phase.state == ModeState::Open && IsRegistered(session.Me(), event.mode, phase.round);
    SendModeInfo(session, {.battleType = static_cast<int32_t>(event.mode),
                           .Point = session.Me().State<Entries>().points[event.mode],
                           .State = registered ? ModeState::Registered : phase.state,
                           .timeRemain = phase.remainingMs});
    if (phase.state == ModeState::Open) {
        SendEntrants(session, event, phase.round);
    }
}

void SendMountainState(Session& session) {
    const ModePhase phase = PhaseOf(session.game.Now(), SON_THUY_PK);
    SendModeInfo(
        session,
        {.battleType = static_cast<int32_t>(SON_THUY_PK), .State = phase.state, .timeRemain = phase.remainingMs});
}

void AskState(Session& session, const PBInt& asked) {
    const TypeBattle mode{asked.Value};
    if (const Event* event = FindEvent(mode)) {
        SendEventState(session, *event);
    } else if (mode == SON_THUY_PK) {
        SendMountainState(session);
    }
}

void Register(Session& session, TypeBattle mode) {
    const Event& event = *FindEvent(mode);
    const ModePhase phase = PhaseOf(session.game.Now(), mode);
    Character& me = session.Me();
    if (phase.state != ModeState::Open) {
        session.Notice("Chưa đến giờ báo danh");
        return;
    }
    if (event.byGuild && me.main.guildName.empty()) {
        session.Notice("Bạn chưa có bang hội");
        return;
    }
    if (IsRegistered(me, mode, phase.round)) {
        session.Notice("Bạn đã báo danh rồi");
        return;
    }
    me.State<Entries>().rounds[mode] = phase.round;
    session.Send(CMDClient::DANG_KI_THANH_CONG_VO_DAI, {static_cast<int32_t>(mode), ModeState::Registered});
    SendEntrants(session, event, phase.round);
}

void EnterMountain(Session& session) {
    if (PhaseOf(session.game.Now(), SON_THUY_PK).state != ModeState::Open) {
        session.Notice("Sơn Thủy PK chưa mở");
        return;
    }
    JoinRoom(session, {.mapId = MountainMap, .area = 1, .typeMap = static_cast<int32_t>(SON_THUY_PK)});
}

Room FightRoom(const Event& event) {
    return {.mapId = event.mapId, .area = 1, .typeMap = static_cast<int32_t>(event.mode)};
}

void BeginFight(Game& game, const Event& event, const ModePhase& phase) {
    for (Session* player : game.Players()) {
        if (!IsRegistered(player->Me(), event.mode, phase.round)) {
            continue;
        }
        JoinRoom(*player, FightRoom(event));
        player->Send(CMDClient::UPDATE_STATE_BATTLE, {.typeBattle = static_cast<int32_t>(event.mode),
                                                      .State = BattleState::Playing,
                                                      .Time = static_cast<int32_t>(phase.remainingMs)});
    }
}

void EndFight(Game& game, const Event& event) {
    for (Session* player : game.Players()) {
        if (!player->room || player->room->typeMap != static_cast<int32_t>(event.mode)) {
            continue;
        }
        const int32_t points = player->Me().State<Entries>().points[event.mode] += FightPoints;
        player->Send(CMDClient::UPDATE_STATE_BATTLE,
                     {.typeBattle = static_cast<int32_t>(event.mode), .State = BattleState::Ended});
        player->Notice(fmt::format("{} kết thúc: +{} điểm, tổng {} điểm", event.name, FightPoints, points));
        SendHome(*player);
    }
}

/// A fight begins when its event is under way, and ends with it.
void TickFights(Game& game) {
    auto& states = game.State<Fights>().states;
    for (const Event& event : Events) {
        const ModePhase phase = PhaseOf(game.Now(), event.mode);
        const auto last = states.find(event.mode);
        if (last != states.end() && last->second != phase.state) {
            if (phase.state == ModeState::Running) {
                BeginFight(game, event, phase);
            } else if (last->second == ModeState::Running) {
                EndFight(game, event);
            }
        }
        states[event.mode] = phase.state;
    }
}

} // namespace

void AddRegistrationRules(Rules& rules) {
    rules.onTick.push_back(TickFights);
    rules.On(Request::GetInfoPhoBan, AskState);
    rules.On(Request::JoinDauTruongMorvath,
             [](Session& session, const PBInt&) { Register(session, DAI_HOI_VO_THUAT); });
    rules.On(Request::RegisterDaiHoiVoThuat_NhiDong, [](Session& session) { Register(session, DHVT_NHI_DONG); });
    rules.On(Request::RegisterDaiHoiVoThuat_NgoaiHang, [](Session& session) { Register(session, DHVT_NGOAI_HANG); });
    rules.On(Request::JoinDaiChienGiaToc, [](Session& session, const PBInt&) { Register(session, DAI_CHIEN_GIA_TOC); });
    rules.On(Request::JoinTieuDoiChien, [](Session& session) { Register(session, TIEU_DOI_CHIEN); });
    rules.On(Request::JoinSonThuyPk, EnterMountain);
}

} // namespace solvarin::sandbox
