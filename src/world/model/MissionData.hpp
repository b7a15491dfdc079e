#pragma once

#include "protocol/OrderedMap.hpp"
#include "protocol/RecordsFwd.hpp"
#include "world/model/MissionCatalogues.hpp"

#include <cstdint>
#include <string>

namespace solvarin {

/// The steps of the first mission that the player does in the interface, and the client reports.
enum class Enum_Step_Mission_1 : std::int32_t {
    INFO_MISSION = 1,
    TAB_AUTO,
    MENU_NHAN_VAT,
    TAB_NHIEM_VU,
    TAB_TIN_NHAN,
    TAB_TINH_NANG,
};

/// What the quest button of an NPC's dialogue offers: the values of `MissionData::CanShowAcceptMission`.
namespace QuestButton {

inline constexpr std::int32_t Hidden = 0;
inline constexpr std::int32_t Take = 1;
inline constexpr std::int32_t HandIn = 2;
inline constexpr std::int32_t Talk = 3;

} // namespace QuestButton

/// The progress of one step.
struct ChildMissionData {
    bool Success() const { return NumberCompleted >= NumberRequire; }

    std::int32_t ChildId = 0;
    std::int32_t NumberCompleted = 0;
    std::int32_t NumberRequire = 0;
};

/// What the main and the hidden mission share: the server's count for each step.
class MissionProgress {
public:
    MissionProgress() = default;
    explicit MissionProgress(const MissionDataPB& pb);

    /// The key is the step, the value its new count. An unknown step is ignored.
    void UpdateChildMissionData(const PBIntInt& pb);

    // Both are false for a step that the mission does not have.
    bool IsStepDone(std::int32_t step) const;
    bool IsStepOpen(std::int32_t step) const;

    std::int32_t CurrentMissionId = 0;
    OrderedMap<std::int32_t, ChildMissionData> ChildMissionDatas;
    bool Success = false;
    bool Rewarded = false;
};

/// The story's mission. Its texts are markup, and empty when the catalogue or the server has no steps for it.
class MissionData : public MissionProgress {
public:
    static constexpr std::int32_t FirstMissionId = 1;
    /// The mission whose second step any NPC answers.
    static constexpr std::int32_t TalkMissionId = 3;

    using MissionProgress::MissionProgress;

    /// Null when the catalogue lacks it.
    const MissionInfo* GetMissionInfoCurrent() const { return FindMissionInfo(CurrentMissionId); }

    /// A `QuestButton` value.
    std::int32_t CanShowAcceptMission() const;

    /// The key is the NPC to see next, the value its map; both -1 when there is none.
    PBIntInt GetIdNpcMissionCurrent() const;

    /// The map of the first open step; 0 when there is none.
    std::int32_t GetIdMapMissionCurrent() const;

    /// For the HUD's tracker.
    std::string DescriptMission() const;

    /// For the missions tab.
    std::string DescriptMainMission() const;

    /// Tells the server, if this is the step that the first mission waits for.
    void CheckSendMission_1(Enum_Step_Mission_1 step) const;
};

/// The hidden mission, of which there are five a day.
class MissionHiddenData : public MissionProgress {
public:
    static constexpr std::int32_t MissionsPerDay = 5;

    using MissionProgress::MissionProgress;

    const MissionHiddenInfo* GetMissionHiddenInfoCurrent() const { return FindMissionHiddenInfo(CurrentMissionId); }

    std::string DescriptMainMission(std::int32_t doneToday) const;
};

/// The daily mission.
class MissionDailyData {
public:
    /// For a player who has no daily missions at all.
    MissionDailyData() = default;
    explicit MissionDailyData(const MissionDailyDataPB& pb);

    void UpdateChildMissionData(std::int32_t numberCompleted);

    /// The task with its counts; empty when none is taken or the catalogue lacks it.
    std::string Task() const;

    std::string GetDescript() const;

    std::int32_t IdMissionDaily = 0; ///< 0 or less: none is taken.
    std::int32_t NumberCompleted = 0;
    std::int32_t NumberRequire = 0;
    bool Completed = false;
    std::int32_t CountCurrent = 0; ///< Taken today.
    std::int32_t CountMax = 0;
    /// For the HUD's tracker.
    std::string Descript = "Hiện tại không có nhiệm vụ ngày";
};

} // namespace solvarin
