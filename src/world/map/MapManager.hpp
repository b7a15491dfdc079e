#pragma once

#include "engine/scene/Bound.hpp"
#include "protocol/RecordsFwd.hpp"
#include "world/map/EdgeOutSide.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

class CameraFollow;
class DauThanVisual;
class GameManager;
class NpcVisual;

/// The limits that a character's motion keeps to.
struct MapEdges {
    float left = 0;
    float top = 0;
    float right = 0;
};

/// The root of a map's template. It owns what is fixed on the map: bounds, gates, NPCs and the bean tree.
class MapManager final : public Component {
public:
    /// Once, right after the template is instantiated. The bean tree shows only when there is a record for it.
    void Init(GameManager& parent, std::int32_t idMap, CameraFollow& cam, const DauThanPB* dauThanPB);
    void Dispose();

    /// Arms each gate with the neighbour that the catalogue gives it, and hides a gate that has none.
    void UpdateGateWarp();
    void ResetCallbackEdges();
    void SwitchMap(std::int32_t idMap, Vec2 posBack);

    MapEdges GetEdge() const;

    /// Moves the quest mark to that NPC; -1 is none.
    void UpdateMarkNpc(std::int32_t idNpc);

    /// Shows or hides what only a new player's first missions need.
    void ActiveMissionHide(bool set);

private:
    Bound<Node> _edgeColTop{this, "edgeColTop"};
    Bound<Node> _edgeColBtm{this, "edgeColBtm"};
    Bound<Node> _edgeColLeft{this, "edgeColLeft"};
    Bound<Node> _edgeColRight{this, "edgeColRight"};
    Bound<Node> _missionHide{this, "missionHide"};
    BoundList<EdgeOutSide> _edgeOutside{this, "edgeOutside"};
    LastingRef<GameManager> _parent;
    LastingRef<DauThanVisual> _dauThanVisual;
    std::vector<LastingRef<NpcVisual>> _npcs;
    std::int32_t _mapId = -1;
};

} // namespace solvarin
