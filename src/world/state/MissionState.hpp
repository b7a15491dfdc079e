#pragma once

#include "core/items/Struct_InfoItemSlot.hpp"
#include "world/WorldPart.hpp"
#include "world/model/MissionData.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

enum class Enum_StateUINhiemVu : std::int32_t;

/// One page of the missions tab; all empty when it has no mission. The texts are markup.
struct Struct_MissionInfo {
    std::string ProcessLevel;
    std::string ProcessTitle;
    std::string ProcessContent;
    std::string ProcessDescripts;
    std::string ProcessGiveBack;
    std::vector<Struct_InfoItemSlot> Rewards;
};

/// The three mission lines, with the tracker's text and the marks on the map; reached as `Game().Missions()`.
class MissionState : public WorldPart {
public:
    using WorldPart::WorldPart;

    /// Takes the login record's missions, and tells nobody.
    void Init(const LoginInfoPB& pb);

    const MissionData& Main() const { return _missionMain; }
    const MissionHiddenData& Hidden() const { return _missionHiddenData; }
    const MissionDailyData& Daily() const { return _missionDaily; }
    const MissionInfo* GetMissionInfoCurrent() const { return _missionMain.GetMissionInfoCurrent(); }

    /// Whether the main mission's reward can be claimed.
    bool CoTheNhanThuongQuest() const { return _missionMain.Success && !_missionMain.Rewarded; }

    /// The hidden missions done today.
    std::int32_t SlNVAnDaXong() const { return _slNVDaXong; }

    // What the server says.
    void UpdateMissionData(const MissionDataPB& pb);
    void UpdateChildMissionData(const PBIntInt& pb);
    void UpdateMissionHiddenData(const MissionDataPB& pb);
    void UpdateChildMissionHiddenData(const PBIntInt& pb);
    void UpdateSLNvAn(const PBInt& pb);
    void UpdateMissionDataDaily(const MissionDailyDataPB& pb);
    void UpdateChildMissionDailyData(const PBInt& pb);

    /// The player has done something that the first mission may be waiting for.
    void ButtonSendCompleteMission(Enum_Step_Mission_1 step) const { _missionMain.CheckSendMission_1(step); }

    /// Publishes the tracker's text and sets the marks on the map.
    void CallSub_UpdateDescMission();

    /// Publishes one page of the missions tab.
    void CallSub_UpdateInfoMission(Enum_StateUINhiemVu page);

    /// The player has tapped an NPC.
    void CallSub_NpcChat(std::int32_t idNpcChat);

private:
    void RefreshIfShown(Enum_StateUINhiemVu page);
    void MarkMap();
    void StopAutoPlay();
    Struct_MissionInfo MainPage() const;
    Struct_MissionInfo HiddenPage() const;
    Struct_MissionInfo DailyPage() const;

    MissionData _missionMain;
    MissionHiddenData _missionHiddenData;
    MissionDailyData _missionDaily;
    std::int32_t _slNVDaXong = 0;
};

} // namespace solvarin
