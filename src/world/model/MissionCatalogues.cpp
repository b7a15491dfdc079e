/*
 * Looks up rows in four catalogues, each keyed by the member named beside it. The catalogues live
 * in one shared service, and the free functions are the way to them from outside.
 */
#include "world/model/MissionCatalogues.hpp"

#include "core/catalogues/LazyCatalogue.hpp"
#include "engine/Engine.hpp"

namespace solvarin {
namespace {

struct MissionCatalogues {
    LazyCatalogue<MissionInfo> main{"mission_info", &MissionInfo::id};
    // MissionHiddenInfo is another name for MissionInfo, so main and hidden have the same type and
    // the compiler does not notice if they are swapped; only the catalogue's name tells them
    // apart.
    LazyCatalogue<MissionHiddenInfo> hidden{"mission_hidden_info", &MissionHiddenInfo::id};
    LazyCatalogue<MissionDailyInfo> daily{"mission_daily_info", &MissionDailyInfo::id};
    LazyCatalogue<NpcChatDataJson> npcChats{"NpcChat", &NpcChatDataJson::chatId};
};

} // namespace

const MissionInfo* FindMissionInfo(std::int32_t id) {
    return Service<MissionCatalogues>().main.Find(id);
}

const MissionHiddenInfo* FindMissionHiddenInfo(std::int32_t id) {
    return Service<MissionCatalogues>().hidden.Find(id);
}

const MissionDailyInfo* FindMissionDailyInfo(std::int32_t id) {
    return Service<MissionCatalogues>().daily.Find(id);
}

const NpcChatDataJson* GetNpcChat(std::int32_t chatId) {
    return Service<MissionCatalogues>().npcChats.Find(chatId);
}

const std::vector<NpcChatDataJson>& GetNpcChat() {
    return Service<MissionCatalogues>().npcChats.Rows();
}

} // namespace solvarin
