#pragma once

#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"

#include <cstdint>
#include <map>
#include <vector>

namespace solvarin {

class RongThanVisual;
class VeTinhObj;
enum class TypeRong : std::int32_t;

/// What the server puts on a map besides units: event NPCs, satellites and summoned dragons. `Game().Extras()`.
class MapExtras : public WorldPart {
public:
    using WorldPart::WorldPart;

    // Event NPCs hang under the map, and go with it.

    void InitNpcEvent(const NPCInfoPB& pb);
    void RemoveAllNpcEvent();

    /// Hides every NPC with that chat id, the map's own too.
    void RemoveNpcEventById(std::int32_t idChatNpc);

    // Satellites.

    /// Places one, unless its time is up.
    void GetVeTinhInfo(const VeTinhInfoPB& pb);
    void VoidCleanVeTinh();
    int VeTinhCount() const { return static_cast<int>(_veTinhObjInMap.size()); }

    // Dragons. In a `PBIntLong` the key is the `TypeRong` and the value the summoner.

    /// One that is there already when the player arrives.
    void ShowRongThan(std::int64_t summonerId, TypeRong type);

    void SpawnRongVisual(const PBIntLong& pb);
    void RemoveRongVisual(const PBIntLong& pb);

    /// Opens the wishes if the summoner is the local player.
    void ShowPopupDieuUoc(std::int32_t type, std::int64_t playerId);

    /// The summoner has left: so does the dragon, if there is one.
    void DismissRong(std::int64_t summonerId);
    void RemoveAllRong();

private:
    void RemoveVeTinh(VeTinhObj& satellite);
    void PublishVeTinhCount();
    RongThanVisual& GetRong();

    /// False for a summoner who is absent or has a dragon already.
    bool Summon(std::int64_t summonerId, TypeRong type, bool isPresent);

    /// Dark for another minute while there is a dragon, and else clear.
    void UpdateSky();

    std::vector<Ref<VeTinhObj>> _veTinhObjInMap;
    std::map<std::int64_t, Ref<RongThanVisual>> _mapRong;
    std::vector<Ref<RongThanVisual>> _listRong;
};

} // namespace solvarin
