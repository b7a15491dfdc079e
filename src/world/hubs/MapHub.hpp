#pragma once

#include "world/hubs/HubDeclarations.hpp"

namespace solvarin {

/// The map's events. The gauge is the guardian beast's HP in percent, or the monsters left in a camp. Part of
/// `Game().Hub()`.
class MapHub {
public:
    // clang-format off
    HUB_EVENT(AddSub_UpdateInfoMiniMap, RemoveSub_UpdateInfoMiniMap, CallSub_UpdateInfoMiniMap,
              (const std::string& mapName, std::int32_t area))
    HUB_EVENT(AddSub_UpdateWorldMap, RemoveSub_UpdateWorldMap, NotifyWorldMap,
              (const MapInfo& current, const PlayerProperties& me))
    HUB_EVENT(AddSub_UpdateMauThanThu, RemoveSub_UpdateMauThanThu, CallSub_UpdateMauThanThu, (float gauge))
    // clang-format on
};

} // namespace solvarin
