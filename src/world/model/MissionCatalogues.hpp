#pragma once

#include "engine/assets/Json.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

/// A reward in a catalogue.
struct GeneralItem {
    std::int32_t infoId = 0;
    std::int64_t number = 0;
    std::int32_t level = 0;

    JSON_FIELDS(infoId, number, level)
};

/// One step of a mission. Its id is its place in the list.
struct ChildMissionInfo {
    std::int32_t id = 0;
    std::string des;
    std::int32_t numberRequire = 0; ///< From 2 on, the step shows its count.
    std::int32_t npcId = 0;
    std::int32_t mapId = 0;

    JSON_FIELDS(id, des, numberRequire, npcId, mapId)
};

/// One row of "mission_info". The first step is taken from an NPC, and the last handed in to one.
struct MissionInfo {
    std::int32_t id = 0;
    std::int32_t levelRequire = 0;
    std::string name;
    std::string des;
    std::string talkStart;
    std::string talkEnd;
    std::vector<ChildMissionInfo> listChildMission;
    std::vector<GeneralItem> rewards;

    JSON_FIELDS(id, levelRequire, name, des, talkStart, talkEnd, listChildMission, rewards)
};

/// The rows of "mission_hidden_info" are the same.
using MissionHiddenInfo = MissionInfo;
using ChildMissionHiddenInfo = ChildMissionInfo;

/// One row of "mission_daily_info". In its text {0} is the count done and {1} the count required.
struct MissionDailyInfo {
    std::int32_t id = 0;
    std::string des;

    JSON_FIELDS(id, des)
};

/// One row of "NpcChat": what an NPC says and offers.
struct NpcChatDataJson {
    std::int32_t chatId = 0;
    std::int32_t npcId = 0;
    std::vector<std::int32_t> action;
    std::string npcName;
    std::string typeNPC; ///< The role shown over its head.
    std::vector<std::string> chats;

    JSON_FIELDS(chatId, npcId, action, npcName, typeNPC, chats)
};

// Each catalogue is read on first use, and its rows last as long as the engine. An unknown id gives null.
const MissionInfo* FindMissionInfo(std::int32_t id);
const MissionHiddenInfo* FindMissionHiddenInfo(std::int32_t id);
const MissionDailyInfo* FindMissionDailyInfo(std::int32_t id);
const NpcChatDataJson* GetNpcChat(std::int32_t chatId);
const std::vector<NpcChatDataJson>& GetNpcChat();

} // namespace solvarin
