#include "protocol/records/MissionRecords.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Stage.hpp"

// The daily missions of the missions tab: take one, fill it by fighting or picking up, then hand it in or give it up.
// Each taken mission counts towards the day's most, and the catalogue's rows come round in turn.
namespace solvarin::sandbox {
namespace {

constexpr int32_t MissionsADay = 10;
constexpr int32_t ActivityPoint = 72;

struct DailyRow {
    int32_t id = 0;
    std::string goal;
    int32_t target = 0; ///< the kind of monster to kill; 0 for any
    int32_t numberRequire = 1;

    JSON_FIELDS(id, goal, target, numberRequire)
};

const DailyRow* RowOf(Game& game, int32_t id) {
    return game.catalogues.Find("mission_daily_info", &DailyRow::id, id);
}

void SendDaily(Session& session) {
    session.Send(CMDClient::MISSION_DAILY_PLAYER, session.Me().dailyMission);
}

void Take(Session& session) {
    MissionDailyDataPB& daily = session.Me().dailyMission;
    const auto& rows = session.game.catalogues.Rows<DailyRow>("mission_daily_info");
    if (daily.Id != 0) {
        return session.Notice("Bạn đang làm một nhiệm vụ hằng ngày");
    }
    if (daily.currentNumber >= daily.maxNumber || rows.empty()) {
        return session.Notice("Hôm nay bạn đã hết nhiệm vụ hằng ngày");
    }
    const DailyRow& row = rows[static_cast<std::size_t>(daily.currentNumber) % rows.size()];
    daily.Id = row.id;
    daily.numberRequire = row.numberRequire;
    daily.numberCompleted = 0;
    daily.Completed = false;
    ++daily.currentNumber;
    SendDaily(session);
}

void GiveUp(Session& session) {
    MissionDailyDataPB& daily = session.Me().dailyMission;
    if (daily.Id == 0) {
        return;
    }
    daily.Id = 0;
    daily.numberCompleted = 0;
    daily.Completed = false;
    SendDaily(session);
}

void HandIn(Session& session) {
    Character& me = session.Me();
    MissionDailyDataPB& daily = me.dailyMission;
    if (daily.Id == 0 || !daily.Completed) {
        return session.Notice("Bạn chưa hoàn thành nhiệm vụ");
    }
    Bag::Give(session.game, me, {{.infoId = ActivityPoint, .Number = 1}}, Enum_AddNewItems::HE_THONG);
    daily.Id = 0;
    daily.numberCompleted = 0;
    daily.Completed = false;
    SendDaily(session);
}

/// Counts one towards the mission that is taken, if it is of that goal and of that kind of monster where it names one.
void Advance(Session& session, std::string_view goal, int32_t kind = 0) {
    MissionDailyDataPB& daily = session.Me().dailyMission;
    const DailyRow* row = daily.Id == 0 || daily.Completed ? nullptr : RowOf(session.game, daily.Id);
    if (!row || row->goal != goal || (row->target != 0 && row->target != kind)) {
        return;
    }
    ++daily.numberCompleted;
    if (daily.numberCompleted >= daily.numberRequire) {
        daily.Completed = true;
        SendDaily(session);
    } else {
        session.Send(CMDClient::MISSION_DAILY_UPDATE, {daily.numberCompleted});
    }
}

} // namespace

void AddDailyMissionRules(Rules& rules) {
    rules.onNewCharacter.push_back(
        [](Game&, Character& character) { character.dailyMission.maxNumber = MissionsADay; });
    rules.On(Request::ReceiveMissionDaily, Take);
    rules.On(Request::CancelMissionDaily, GiveUp);
    rules.On(Request::CompleteMissionDaily, HandIn);
    rules.onKill.push_back([](Session& session, const Kill& kill) { Advance(session, "kill", kill.breed.kind); });
    rules.onPickUp.push_back([](Session& session, const BattleDropItemPB&) { Advance(session, "pickUp"); });
}

} // namespace solvarin::sandbox
