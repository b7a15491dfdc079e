#pragma once

#include "engine/base/Callback.hpp"
#include "engine/base/Math.hpp"
#include "engine/routines/Routine.hpp"
#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"
#include "world/join/MapHud.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

/// Asks for other maps and enters the one that the server sends; reached as `Game().Join()`.
class MapJoin : public WorldPart {
public:
    using WorldPart::WorldPart;

    /// Through a gate; the character waits at `posBack`. Ignored while a request is pending; refused under auto-play.
    void SendJoinMap(std::int32_t idMap, Vec2 posBack);

    /// The same from the world map.
    void SendJoinMapById(std::int32_t idMap);

    /// To another area of a map. Refused under auto-play.
    void SendDoiKhuVuc(std::int32_t currentIdMap, std::int32_t index, std::int32_t currentTypeMap);

    /// Enters the map, in place of one that is still being entered. If that fails, the player leaves the world.
    void JoinMap(const InfoMapToPlayerJoinPB& pb);

    /// The server has refused the request.
    void HandleJoinRefused();

    bool IsSendingJoinMap() const { return _isSendingJoinMap; }
    bool IsJoining() const { return _isJoining; }

    /// Keeps news about the map that is being entered until it stands, then applies it in the order of its coming.
    /// Handlers use this through `AfterJoin` (handlers/WorldHandlerTable.hpp).
    void Postpone(Callback<> news);

private:
    bool BeginRequest();
    void SendRequest(std::int32_t idMap);
    void LeaveMap();
    Routine Run(InfoMapToPlayerJoinPB pb);
    void Arrive();
    void ApplyPostponed();

    MapHud _hud{_game};
    RoutineHandle _running;
    std::vector<Callback<>> _postponed;
    bool _isJoining = false;
    bool _isSendingJoinMap = false;
};

} // namespace solvarin
