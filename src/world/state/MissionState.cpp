/*
 * Stores the main, hidden and daily missions as server records change them, and turns them into
 * tracker text, map marks and pages for the missions tab. A handler for a main or daily record
 * stores it first, then publishes the tracker text, which also resets the map marks, and then
 * republishes the page if the UI is on it. Hidden missions have no part in the tracker, so their
 * handlers refresh only the page. Pages are built from the stored state at the moment of
 * publishing, so a handler that published before storing would send old data.
 */
#include "world/state/MissionState.hpp"

#include "combat/autoplay/AutoPlayControl.hpp"
#include "protocol/records/LoginRecords.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/tutorial/TutorialController.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/map/MapManager.hpp"
#include "world/state/CurrentMap.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

using enum Enum_StateUINhiemVu;

// Handed to the map in place of an NPC id when the current mission's NPC belongs to another map.
constexpr std::int32_t NoNpc = -1;
constexpr std::int32_t HiddenMissionReward = 480;
constexpr std::int32_t DailyMissionReward = static_cast<std::int32_t>(ItemType::DIEM_NANG_DONG);

Struct_InfoItemSlot Reward(std::int32_t itemId, std::int64_t count) {
    return UtilityCode::GetNew_Struct_InfoResouceSlot(itemId, count, ItemState::JUST_Watch);
}

/// A mission that asks for no power has no level line, as the tracker has no requirement line for it.
std::string LevelText(const MissionInfo& info) {
    // Level 1 gives "Lv. 1"; 0 or less gives an empty text.
    return info.levelRequire >= 1 ? fmt::format("Lv. {}", info.levelRequire) : std::string();
}

} // namespace

MissionState& GameManager::Missions() {
    return Part<MissionState>();
}

void MissionState::Init(const LoginInfoPB& pb) {
    // A mission absent from the record becomes a default one, so nothing from an earlier login
    // stays behind in these two lines.
    _missionMain = pb.Mission ? MissionData(*pb.Mission) : MissionData();
    _missionDaily = pb.missionDaily ? MissionDailyData(*pb.missionDaily) : MissionDailyData();
}

void MissionState::UpdateMissionData(const MissionDataPB& pb) {
    // An id of 0 only stops auto-play: the stored mission, the tracker and the page stay as they
    // were.
    if (pb.currentMissionId == 0) {
        StopAutoPlay();
        return;
    }
    _missionMain = MissionData(pb);
    CallSub_UpdateDescMission();
    RefreshIfShown(NV_CHINH);
}

void MissionState::UpdateChildMissionData(const PBIntInt& pb) {
    _missionMain.UpdateChildMissionData(pb);
    // Tested after the record is applied, so it sees the new progress. Steps count from 0, which
    // makes this the second step of the first mission.
    if (_missionMain.CurrentMissionId == MissionData::FirstMissionId && _missionMain.IsStepOpen(1)) {
        TutorialController::Instance().StartTutorial(100);
    }
    CallSub_UpdateDescMission();
    RefreshIfShown(NV_CHINH);
    // The id is read again here because applying a child record may change it. The tracker and the
    // page already show the result when auto-play stops.
    if (_missionMain.CurrentMissionId == 0) {
        StopAutoPlay();
    }
}

void MissionState::UpdateMissionHiddenData(const MissionDataPB& pb) {
    _missionHiddenData = MissionHiddenData(pb);
    RefreshIfShown(NV_AN);
}

void MissionState::UpdateChildMissionHiddenData(const PBIntInt& pb) {
    _missionHiddenData.UpdateChildMissionData(pb);
    RefreshIfShown(NV_AN);
}

void MissionState::UpdateSLNvAn(const PBInt& pb) {
    // The count is held apart from the hidden mission's record, so a new mission replaces that
    // record without resetting it.
    _slNVDaXong = pb.Value;
    RefreshIfShown(NV_AN);
}

void MissionState::UpdateMissionDataDaily(const MissionDailyDataPB& pb) {
    _missionDaily = MissionDailyData(pb);
    CallSub_UpdateDescMission();
    RefreshIfShown(NV_NGAY);
}

void MissionState::UpdateChildMissionDailyData(const PBInt& pb) {
    _missionDaily.UpdateChildMissionData(pb.Value);
    CallSub_UpdateDescMission();
    RefreshIfShown(NV_NGAY);
}

void MissionState::CallSub_UpdateDescMission() {
    MarkMap();
    // Main and daily text go out as one string, main first; the map id that goes with them is the
    // main mission's alone.
    _game.Hub().NotifyDescMission(_missionMain.DescriptMission() + _missionDaily.Descript,
                                  _missionMain.GetIdMapMissionCurrent());
}

void MissionState::CallSub_UpdateInfoMission(Enum_StateUINhiemVu page) {
    WorldHub& hub = _game.Hub();
    switch (page) {
        case NV_CHINH:
            hub.NotifyInfoMission(MainPage());
            break;
        case NV_PHU:
            // This page has no data behind it, so an empty one is published, which replaces what
            // the previous page showed.
            hub.NotifyInfoMission({});
            break;
        case NV_AN:
            hub.NotifyInfoMission(HiddenPage());
            break;
        case NV_NGAY:
            hub.NotifyInfoMission(DailyPage());
            break;
    }
}

void MissionState::CallSub_NpcChat(std::int32_t idNpcChat) {
    _game.Hub().NotifyNpcChat(idNpcChat, _missionMain.CanShowAcceptMission(), GetMissionInfoCurrent());
}

void MissionState::RefreshIfShown(Enum_StateUINhiemVu page) {
    // Without this test a daily record that arrives while the main page is open would overwrite
    // it. The new state is stored anyway, and is read when its own page is next published.
    if (_game.uiManager().GetStateUINhiemVu() == page) {
        CallSub_UpdateInfoMission(page);
    }
}

void MissionState::MarkMap() {
    const CurrentMap& map = _game.Map();
    // With no map there is nothing to mark, yet the caller still goes on to publish the tracker
    // text.
    if (!map.mapManager) {
        return;
    }
    const MissionData& mission = _missionMain;
    const ChildMissionData* secondStep = mission.ChildMissionDatas.Find(1);
    // True between two steps: the first is done and the second exists with a count of 0. Once that
    // count is 1 it turns false. The pointer has to be tested before its count is read.
    const bool awaitsTalk = mission.CurrentMissionId == MissionData::TalkMissionId && mission.IsStepDone(0) &&
                            secondStep && secondStep->NumberCompleted == 0;
    const bool isNewPlayer = mission.CurrentMissionId == MissionData::FirstMissionId && mission.IsStepOpen(0);
    // Also called with false, so that a state set during an earlier step is taken back as soon as
    // neither case holds.
    map.mapManager->ActiveMissionHide(awaitsTalk || isNewPlayer);

    const auto [npcId, mapId] = mission.GetIdNpcMissionCurrent();
    // With the NPC 7 on map 3, a player on map 3 gets 7 and a player on map 4 gets -1. The call is
    // made in both cases, so a mark from the previous mission or map does not linger.
    map.mapManager->UpdateMarkNpc(mapId == map.idMapCurrent ? npcId : NoNpc);
}

void MissionState::StopAutoPlay() {
    _game.AutoPlay().SetRunning(false);
}

Struct_MissionInfo MissionState::MainPage() const {
    const MissionInfo* info = GetMissionInfoCurrent();
    if (!info) {
        return {};
    }
    Struct_MissionInfo page{
        .ProcessLevel = LevelText(*info),
        .ProcessTitle = info->name,
        .ProcessContent = info->des,
        .ProcessDescripts = _missionMain.DescriptMainMission(),
    };
    for (const GeneralItem& reward : info->rewards) {
        page.Rewards.push_back(Reward(reward.infoId, reward.number));
    }
    return page;
}

Struct_MissionInfo MissionState::HiddenPage() const {
    const MissionHiddenInfo* info = _missionHiddenData.GetMissionHiddenInfoCurrent();
    if (!info) {
        return {};
    }
    // The total of 5 is fixed in the text, so a count of 2 reads "2/5". `ProcessGiveBack` is not
    // named and stays empty.
    return {
        .ProcessLevel = LevelText(*info),
        .ProcessTitle = info->name,
        .ProcessContent = fmt::format("Hôm nay bạn đã làm {0}/5 Nhiệm vụ", _slNVDaXong),
        .ProcessDescripts = _missionHiddenData.DescriptMainMission(_slNVDaXong),
        .Rewards = {Reward(HiddenMissionReward, 1)},
    };
}

Struct_MissionInfo MissionState::DailyPage() const {
    // An id of 0 or less means that no daily mission is taken. Only the requirement text is then
    // left out; unlike the other two pages, this one keeps its title, counter and reward.
    const bool isTaken = _missionDaily.IdMissionDaily > 0;
    return {
        .ProcessLevel = fmt::format("{}/{}", _missionDaily.CountCurrent, _missionDaily.CountMax),
        .ProcessTitle = "Nhiệm vụ hàng ngày",
        .ProcessContent = "Rèn luyện mỗi ngày để trở thành một chiến binh xuất chúng",
        .ProcessDescripts = isTaken ? "<color=$requirement>Yêu cầu nhiệm vụ:</color>\n" + _missionDaily.Task() : "",
        .Rewards = {Reward(DailyMissionReward, 1)},
    };
}

} // namespace solvarin
