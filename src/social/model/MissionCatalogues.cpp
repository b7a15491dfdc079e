/*
 * Looks up mission and NPC chat rows by id in four catalogues, which are held together in one
 * service rather than passed around. The finders return pointers, and a caller has to check for
 * null before reading a row, as the NPC dialogue does when a chat id is unknown.
 */
#include "social/model/MissionCatalogues.hpp"

#include "core/catalogues/LazyCatalogue.hpp"
#include "engine/Engine.hpp"

namespace solvarin {
namespace {

struct MissionCatalogues {
    LazyCatalogue<MissionInfo> main{"mission_info"};
    LazyCatalogue<MissionHiddenInfo> hidden{"mission_hidden_info"};
    LazyCatalogue<MissionDailyInfo> daily{"mission_daily_info"};
    LazyCatalogue<NpcChatDataJson> npcChats{"NpcChat"};
};

} // namespace

const MissionInfo* FindMissionInfo(std::int32_t id) {
    return Service<MissionCatalogues>().main.Find(&MissionInfo::id, id);
}

const MissionHiddenInfo* FindMissionHiddenInfo(std::int32_t id) {
    return Service<MissionCatalogues>().hidden.Find(&MissionHiddenInfo::id, id);
}

const MissionDailyInfo* FindMissionDailyInfo(std::int32_t id) {
    return Service<MissionCatalogues>().daily.Find(&MissionDailyInfo::id, id);
}

const NpcChatDataJson* GetNpcChat(std::int32_t chatId) {
    return Service<MissionCatalogues>().npcChats.Find(&NpcChatDataJson::chatId, chatId);
}

// Gives the whole list, for callers that search by something other than the chat id.
const std::vector<NpcChatDataJson>& GetNpcChat() {
    return Service<MissionCatalogues>().npcChats.Rows();
}

} // namespace solvarin
