#pragma once

#include "protocol/Record.hpp"

namespace solvarin {

/// One step of a mission.
struct ChildMissionPB {
    int32_t PB_FIELD(1, childId);         ///< the step
    int32_t PB_FIELD(2, numberRequire);   ///< count needed
    int32_t PB_FIELD(3, numberCompleted); ///< count done
};

/// The main or hidden mission.
struct MissionDataPB {
    int32_t PB_FIELD(1, currentMissionId);                      ///< the current mission
    std::vector<ChildMissionPB> PB_FIELD(2, listChildMissions); ///< its steps
    bool PB_FIELD(3, Success);                                  ///< the mission is completed
    bool PB_FIELD(4, Rewarded);                                 ///< its reward is taken
};

/// The daily mission.
struct MissionDailyDataPB {
    int32_t PB_FIELD(1, Id);              ///< the mission
    int32_t PB_FIELD(2, numberRequire);   ///< count needed
    int32_t PB_FIELD(3, numberCompleted); ///< count done
    bool PB_FIELD(4, Completed);          ///< finished
    int32_t PB_FIELD(5, currentNumber);   ///< current number
    int32_t PB_FIELD(6, maxNumber);       ///< maximum number
};

/// An NPC asks a question with two answers.
struct QuestionNpcPb {
    int32_t PB_FIELD(1, npcId);       ///< the NPC (its portrait and name come from the NPC catalogue)
    std::string PB_FIELD(2, Notice);  ///< the question text
    int32_t PB_FIELD(3, actionTrue);  ///< action of the first button
    int32_t PB_FIELD(4, Actionfalse); ///< action of the second button
};

} // namespace solvarin
