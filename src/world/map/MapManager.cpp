/*
 * Runs a map whose template already stands. Init ties it to the game, bounds the camera, gathers
 * the NPCs, arms the gates and subscribes the bean tree to the hub. A gate is given SwitchMap as
 * its callback, which passes the join request on to the game. Dispose takes the tree's listener
 * out and clears _parent, after which SwitchMap does nothing.
 */
#include "world/map/MapManager.hpp"

#include "core/catalogues/MapInfo.hpp"
#include "engine/base/Log.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/join/MapJoin.hpp"
#include "world/map/CameraFollow.hpp"
#include "world/map/DauThanVisual.hpp"
#include "world/map/NpcVisual.hpp"
#include "world/state/CurrentMap.hpp"

namespace solvarin {
namespace {

const MapInfo* FindMapOrWarn(std::int32_t idMap) {
    const MapInfo* row = Game().Map().GetMapInfo(idMap);
    if (!row) {
        Log::Warning("MapInfo_Client has no map {}", idMap);
    }
    return row;
}

/// World units of sky that the camera may show above the map's top, where the HUD's top rows lie, so that a flyer
/// under the map's ceiling is still seen below them.
constexpr float HudHeadroom = 3;

} // namespace

void MapManager::Init(GameManager& parent, std::int32_t idMap, CameraFollow& cam, const DauThanPB* dauThanPB) {
    _parent = &parent;
    _mapId = idMap;
    const MapEdges edges = GetEdge();
    // The bottom comes from its own node, because MapEdges has none.
    cam.SetBound(edges.left, _edgeColBtm->Position().y, edges.right, edges.top + HudHeadroom);

    // The NPCs are gathered only here, so those that MapBuilder places must exist by now.
    for (NpcVisual* npc : GetNode().GetComponentsInChildren<NpcVisual>()) {
        _npcs.emplace_back(npc);
    }
    UpdateGateWarp();

    _dauThanVisual = GetNode().GetComponentInChildren<DauThanVisual>();
    if (dauThanPB && _dauThanVisual) {
        _dauThanVisual->Init(*dauThanPB);
        // The tree belongs to this map, which takes its listener out when it is disposed.
        parent.Hub().AddSub_DauThan({_dauThanVisual.Get(), &DauThanVisual::Init});
        _dauThanVisual->SetActive(true);
    }
}

void MapManager::Dispose() {
    // Must run before _parent is cleared, and must name the same object and method as the
    // subscription in Init.
    if (_parent && _dauThanVisual) {
        _parent->Hub().RemoveSub_DauThan({_dauThanVisual.Get(), &DauThanVisual::Init});
    }
    _parent = nullptr;
}

void MapManager::UpdateGateWarp() {
    const MapInfo* here = FindMapOrWarn(_mapId);
    for (int index = 0; index < _edgeOutside.Count(); ++index) {
        EdgeOutSide& gate = _edgeOutside[index];
        // Gates and neighbours are matched by index: with three gates and two ids, the third gate
        // is hidden. A map without a row hides them all.
        if (!here || index >= std::ssize(here->IdMapTeleports)) {
            gate.GetNode().SetActive(false);
            continue;
        }
        const MapInfo* target = FindMapOrWarn(here->IdMapTeleports[index]);
        if (target && target->IsOpen) {
            gate.InitEdge({this, &MapManager::SwitchMap}, target->IdMap, *target);
        } else {
            // A neighbour that is unknown or not open leaves the gate visible but leading to
            // MapInfo::Closed. An empty row stands in if that one is missing as well.
            const MapInfo* closed = FindMapOrWarn(MapInfo::Closed);
            gate.InitEdge({this, &MapManager::SwitchMap}, MapInfo::Closed, closed ? *closed : MapInfo{});
        }
    }
}

void MapManager::ResetCallbackEdges() {
    for (EdgeOutSide* gate : _edgeOutside) {
        gate->ResetCalled();
    }
}

void MapManager::SwitchMap(std::int32_t idMap, Vec2 posBack) {
    if (_parent) {
        _parent->Join().SendJoinMap(idMap, posBack);
    }
}

MapEdges MapManager::GetEdge() const {
    return {.left = _edgeColLeft->Position().x, .top = _edgeColTop->Position().y, .right = _edgeColRight->Position().x};
}

void MapManager::UpdateMarkNpc(std::int32_t idNpc) {
    for (const LastingRef<NpcVisual>& npc : _npcs) {
        // The list does not keep NPCs alive, so one may be gone by now.
        if (npc) {
            npc->UpdateMark(idNpc);
        }
    }
}

void MapManager::ActiveMissionHide(bool set) {
    _missionHide->SetActive(set);
}

} // namespace solvarin
