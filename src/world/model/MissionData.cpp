/*
 * Keeps the server's counts for the player's missions and turns them into answers and coloured
 * text. MissionProgress holds the live steps by id; MissionData and MissionHiddenData join them to
 * a catalogue row, and StepsText writes the list for both. MissionDailyData has a single count
 * instead of steps, and keeps its finished text in Descript, which has to be rebuilt when the
 * count changes.
 */
#include "world/model/MissionData.hpp"

#include "core/text/NumberFormat.hpp"
#include "engine/base/Log.hpp"
#include "engine/text/Markup.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/MissionRecords.hpp"
#include "protocol/records/ValueRecords.hpp"

namespace solvarin {
namespace {

/// How a list of steps is written: light on the HUD, dark on paper.
struct StepStyle {
    std::string_view requirementColor;
    std::string_view openColor;
    bool groupsThousands = false;
};

constexpr StepStyle TrackerStyle{"yellow", "white"};
constexpr StepStyle TabStyle{"blue", "black"};
constexpr StepStyle HiddenTabStyle{"blue", "black", true};

std::string CountText(const ChildMissionData& step, const StepStyle& style) {
    if (style.groupsThousands) {
        return fmt::format("({}/{})", UtilityCode::ParseNumberToString(step.NumberCompleted),
                           UtilityCode::ParseNumberToString(step.NumberRequire));
    }
    return fmt::format("({}/{})", step.NumberCompleted, step.NumberRequire);
}

std::string StepsText(const MissionProgress& mission, const MissionInfo* info, const StepStyle& style) {
    // Without a catalogue row or live steps there is no text at all, not even the required level.
    if (!info || mission.ChildMissionDatas.empty()) {
        return {};
    }
    std::string text;
    if (info->levelRequire >= 1) {
        text += fmt::format("<color={}>- Yêu cầu Sm: {}\n</color>", style.requirementColor, info->levelRequire);
    }
    for (const ChildMissionInfo& step : info->listChildMission) {
        const ChildMissionData* live = mission.ChildMissionDatas.Find(step.id);
        const std::string_view color = mission.IsStepDone(step.id) ? "green" : style.openColor;
        // The catalogue's number decides whether a count shows, but the numbers written are the
        // server's: a step that requires 1 shows none, and one with 3 of 10 done reads (3/10).
        const std::string count = live && step.numberRequire >= 2 ? CountText(*live, style) : "";
        text += fmt::format("<color={}>{} {}</color>\n", color, step.des, count);
    }
    return text;
}

} // namespace

MissionProgress::MissionProgress(const MissionDataPB& pb)
    : CurrentMissionId(pb.currentMissionId), Success(pb.Success), Rewarded(pb.Rewarded) {
    for (const ChildMissionPB& step : pb.listChildMissions) {
        // Steps are keyed by childId, so if an id comes twice, the later one stays.
        ChildMissionDatas[step.childId] = {
            .ChildId = step.childId,
            .NumberCompleted = step.numberCompleted,
            .NumberRequire = step.numberRequire,
        };
    }
}

void MissionProgress::UpdateChildMissionData(const PBIntInt& pb) {
    // Find is used here rather than the index operator, so that an unknown key is logged and adds
    // no step.
    if (ChildMissionData* step = ChildMissionDatas.Find(pb.Key)) {
        step->NumberCompleted = pb.Value;
    } else {
        Log::Warning("Mission {} has no step {}", CurrentMissionId, pb.Key);
    }
}

bool MissionProgress::IsStepDone(std::int32_t step) const {
    const ChildMissionData* live = ChildMissionDatas.Find(step);
    // A step that the server has not sent is not done, and by IsStepOpen it is not open either, so
    // the two are not opposites.
    return live && live->Success();
}

bool MissionProgress::IsStepOpen(std::int32_t step) const {
    const ChildMissionData* live = ChildMissionDatas.Find(step);
    return live && !live->Success();
}

std::int32_t MissionData::CanShowAcceptMission() const {
    // Steps count from 0: with 4 of them, last is 3, and the hand-in button shows once step 2 is
    // done while step 3 is open. With no steps, no lookup below finds one and the button stays
    // hidden.
    const std::int32_t last = static_cast<std::int32_t>(ChildMissionDatas.size()) - 1;
    if (IsStepOpen(0)) {
        return QuestButton::Take;
    }
    if (IsStepDone(last - 1) && IsStepOpen(last)) {
        return QuestButton::HandIn;
    }
    // With just two steps the test above has the same condition and answers first, so Talk needs a
    // mission of three or more.
    if (CurrentMissionId == TalkMissionId && IsStepDone(0) && IsStepOpen(1)) {
        return QuestButton::Talk;
    }
    return QuestButton::Hidden;
}

PBIntInt MissionData::GetIdNpcMissionCurrent() const {
    const MissionInfo* info = GetMissionInfoCurrent();
    if (!info || info->listChildMission.empty() || ChildMissionDatas.empty()) {
        // -1 stands for no NPC and no map.
        return {.Key = -1, .Value = -1};
    }
    // Only the ends of the list count: once the first step is no longer open, the answer is the
    // last step's NPC, even while steps between are unfinished.
    const ChildMissionInfo& step = IsStepOpen(0) ? info->listChildMission.front() : info->listChildMission.back();
    return {.Key = step.npcId, .Value = step.mapId};
}

std::int32_t MissionData::GetIdMapMissionCurrent() const {
    const MissionInfo* info = GetMissionInfoCurrent();
    for (const auto& [id, step] : ChildMissionDatas) {
        if (!step.Success()) {
            // The step's id serves as an index into the catalogue's list, so it is checked at both
            // ends: id 5 in a list of 5 gives 0, the same answer as when every step is done.
            const bool isKnown = info && id >= 0 && id < std::ssize(info->listChildMission);
            return isKnown ? info->listChildMission[id].mapId : 0;
        }
    }
    return 0;
}

std::string MissionData::DescriptMission() const {
    const MissionInfo* info = GetMissionInfoCurrent();
    if (!info || ChildMissionDatas.empty()) {
        return {};
    }
    return fmt::format("<b><color=yellow>Chính: {}</color></b>\n{}", info->name, StepsText(*this, info, TrackerStyle));
}

std::string MissionData::DescriptMainMission() const {
    return StepsText(*this, GetMissionInfoCurrent(), TabStyle);
}

void MissionData::CheckSendMission_1(Enum_Step_Mission_1 step) const {
    if (step < Enum_Step_Mission_1::INFO_MISSION || step > Enum_Step_Mission_1::TAB_TINH_NANG) {
        return;
    }
    const auto id = static_cast<std::int32_t>(step);
    // A step is reported only in its turn: step 3 needs step 2 done and step 3 open. The call
    // passes no step id, so these checks are what ties it to the step. Nothing is marked as sent,
    // so a repeated call sends again until the step's count is updated.
    if (CurrentMissionId == FirstMissionId && GetMissionInfoCurrent() && IsStepDone(id - 1) && IsStepOpen(id)) {
        SendMsgUtils::ChildMissionCompleteFromClient();
    }
}

std::string MissionHiddenData::DescriptMainMission(std::int32_t doneToday) const {
    // The order decides the text: without a mission the first answer is given, even when the day's
    // number is reached.
    if (CurrentMissionId == 0) {
        return "Bạn chưa nhận nhiệm vụ";
    }
    if (doneToday == MissionsPerDay) {
        return "Bạn đã làm đủ nhiệm vụ ngày hôm nay";
    }
    return StepsText(*this, GetMissionHiddenInfoCurrent(), HiddenTabStyle);
}

MissionDailyData::MissionDailyData(const MissionDailyDataPB& pb)
    : IdMissionDaily(pb.Id),
      NumberCompleted(pb.numberCompleted),
      NumberRequire(pb.numberRequire),
      Completed(pb.Completed),
      CountCurrent(pb.currentNumber),
      CountMax(pb.maxNumber) {
    // GetDescript reads the counts, so it can run only after the members are set.
    Descript = GetDescript();
}

void MissionDailyData::UpdateChildMissionData(std::int32_t numberCompleted) {
    NumberCompleted = numberCompleted;
    Descript = GetDescript();
}

std::string MissionDailyData::Task() const {
    const MissionDailyInfo* info = IdMissionDaily > 0 ? FindMissionDailyInfo(IdMissionDaily) : nullptr;
    return info ? Markup::Format(info->des, NumberCompleted, NumberRequire) : "";
}

std::string MissionDailyData::GetDescript() const {
    const bool isTaken = IdMissionDaily > 0;
    // A taken mission is measured by its own count, otherwise the day's count decides: with none
    // taken, 10 of 10 gives the green text that the day's missions are used up, and 3 of 10 the
    // white one that none is taken.
    const bool isDone = isTaken ? NumberCompleted >= NumberRequire : CountCurrent >= CountMax;
    const std::string_view notTaken = isDone ? "Đã hết nhiệm vụ ngày" : "Chưa nhận";
    return fmt::format("<b><color=yellow>Nhiệm vụ hàng ngày ({}/{})</color></b>\n<color={}>{}</color>", CountCurrent,
                       CountMax, isDone ? "green" : "white", isTaken ? Task() : std::string(notTaken));
}

} // namespace solvarin
