#pragma once

#include "world/hubs/HubDeclarations.hpp"

namespace solvarin {

/// The events of missions and NPCs. Part of `Game().Hub()`.
class MissionHub {
public:
    // clang-format off
    HUB_EVENT(AddSub_UpdateDescMission, RemoveSub_UpdateDescMission, NotifyDescMission,
              (const std::string& questLog, std::int32_t mapId))
    HUB_EVENT(AddSub_UpdateInfoMission, RemoveSub_UpdateInfoMission, NotifyInfoMission, (const Struct_MissionInfo&))
    HUB_EVENT(AddSub_NpcChat, RemoveSub_NpcChat, NotifyNpcChat,
              (std::int32_t chatId, std::int32_t questButtonState, const MissionInfo*))
    // clang-format on
};

} // namespace solvarin
