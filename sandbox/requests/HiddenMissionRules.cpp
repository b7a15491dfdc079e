#include "core/items/ItemType.hpp"
#include "protocol/records/MissionRecords.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Stage.hpp"

// The hidden missions of the missions tab: five a day, taken, changed for diamonds, filled by fighting or picking up,
// and reported for a chest. The catalogue's rows come round in turn.
namespace solvarin::sandbox {
namespace {

constexpr int32_t MissionsADay = 5;
constexpr int64_t PriceOfAChange = 200;
constexpr int32_t HiddenChest = 480;

struct StepRow {
    int32_t id = 0;
    int32_t numberRequire = 1;
    std::string goal;
    int32_t target = 0; ///< the kind of monster to kill; 0 for any

    JSON_FIELDS(id, numberRequire, goal, target)
};

struct HiddenRow {
    int32_t id = 0;
    std::vector<StepRow> listChildMission;

    JSON_FIELDS(id, listChildMission)
};

/// A character's hidden mission and the day's count.
struct HiddenMission {
    static constexpr std::string_view Name = "hiddenMission";
    void Persist(Archive& archive) {
        archive("mission", mission);
        archive("done", done);
    }

    MissionDataPB mission;
    int32_t done = 0;
};

const std::vector<HiddenRow>& Rows(Game& game) {
    return game.catalogues.Rows<HiddenRow>("mission_hidden_info");
}

MissionDataPB Begin(const HiddenRow& row) {
    MissionDataPB mission{.currentMissionId = row.id};
    for (const StepRow& step : row.listChildMission) {
        mission.listChildMissions.push_back({.childId = step.id, .numberRequire = step.numberRequire});
    }
    return mission;
}

/// The row after the one of `id`, or the first.
const HiddenRow* After(Game& game, int32_t id) {
    const auto& rows = Rows(game);
    const auto found = std::ranges::find(rows, id, &HiddenRow::id);
    if (rows.empty()) {
        return nullptr;
    }
    return found == rows.end() || std::next(found) == rows.end() ? &rows.front() : &*std::next(found);
}

void Tell(Session& session) {
    const HiddenMission& hidden = session.Me().State<HiddenMission>();
    session.Send(CMDClient::MISSION_HIDDEN_NUMBER_SUCCESS, {hidden.done});
    session.Send(CMDClient::MISSION_HIDDEN_DATA, hidden.mission);
}

void Take(Session& session) {
    HiddenMission& hidden = session.Me().State<HiddenMission>();
    if (hidden.mission.currentMissionId != 0) {
        return session.Notice("Bạn đang làm một nhiệm vụ ẩn");
    }
    const auto& rows = Rows(session.game);
    if (hidden.done >= MissionsADay || rows.empty()) {
        return session.Notice("Hôm nay bạn đã hết nhiệm vụ ẩn");
    }
    hidden.mission = Begin(rows[static_cast<std::size_t>(hidden.done) % rows.size()]);
    Tell(session);
}

void Change(Session& session) {
    Character& me = session.Me();
    HiddenMission& hidden = me.State<HiddenMission>();
    const HiddenRow* next =
        hidden.mission.currentMissionId == 0 ? nullptr : After(session.game, hidden.mission.currentMissionId);
    if (!next) {
        return session.Notice("Bạn chưa nhận nhiệm vụ ẩn");
    }
    if (Bag::Take(session.game, me, ItemId(ItemType::KIM_CUONG), PriceOfAChange)) {
        hidden.mission = Begin(*next);
        Tell(session);
    }
}

void Report(Session& session) {
    Character& me = session.Me();
    HiddenMission& hidden = me.State<HiddenMission>();
    if (hidden.mission.currentMissionId == 0 || !hidden.mission.Success) {
        return session.Notice("Bạn chưa hoàn thành nhiệm vụ");
    }
    Bag::Give(session.game, me, {{.infoId = HiddenChest, .Number = 1}}, Enum_AddNewItems::HE_THONG);
    hidden.mission = {};
    ++hidden.done;
    Tell(session);
}

/// Counts one towards the first open step if it is of that goal, and of that kind of monster where it names one.
void Advance(Session& session, std::string_view goal, int32_t kind = 0) {
    MissionDataPB& mission = session.Me().State<HiddenMission>().mission;
    const auto& rows = Rows(session.game);
    const auto row = std::ranges::find(rows, mission.currentMissionId, &HiddenRow::id);
    const auto open = std::ranges::find_if(mission.listChildMissions, [](const ChildMissionPB& step) {
        return step.numberCompleted < step.numberRequire;
    });
    if (mission.currentMissionId == 0 || row == rows.end() || open == mission.listChildMissions.end()) {
        return;
    }
    const auto step = std::ranges::find(row->listChildMission, open->childId, &StepRow::id);
    if (step == row->listChildMission.end() || step->goal != goal || (step->target != 0 && step->target != kind)) {
        return;
    }
    ++open->numberCompleted;
    session.Send(CMDClient::MISSION_HIDDEN_UPDATE_CHILD, {open->childId, open->numberCompleted});
    if (std::ranges::all_of(mission.listChildMissions,
                            [](const ChildMissionPB& each) { return each.numberCompleted >= each.numberRequire; })) {
        mission.Success = true;
        session.Send(CMDClient::MISSION_HIDDEN_DATA, mission);
    }
}

} // namespace

void AddHiddenMissionRules(Rules& rules) {
    rules.On(Request::FirstCallInfoNvAn, Tell);
    rules.On(Request::NhanNvAn, Take);
    rules.On(Request::DoiNvAn, Change);
    rules.On(Request::BaoCaoNvAn, Report);
    rules.onKill.push_back([](Session& session, const Kill& kill) { Advance(session, "kill", kill.breed.kind); });
    rules.onPickUp.push_back([](Session& session, const BattleDropItemPB&) { Advance(session, "pickUp"); });
}

} // namespace solvarin::sandbox
