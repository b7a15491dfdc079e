/*
 * Sends the local character through a map gate, on touching the threshold or on a tap. Both ways
 * end in Fire, which hands the target map and a place to step back to over to the action given by
 * InitEdge.
 */
#include "world/map/EdgeOutSide.hpp"

#include "core/catalogues/MapInfo.hpp"
#include "engine/templates/Element.hpp"
#include "world/GameManager.hpp"
#include "world/map/MapFixtures.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

void EdgeOutSide::Configure(const Element& element) {
    _isPortClick = element.Bool("isPortClick");
}

void EdgeOutSide::OnCreate() {
    _threshold->TriggerStayed.Add(this, &EdgeOutSide::OnTriggerStay);
    _threshold->TriggerExited.Add(this, &EdgeOutSide::OnTriggerExit);
}

void EdgeOutSide::InitEdge(Action action, std::int32_t idMap, const MapInfo& mapInfo) {
    _action = std::move(action);
    _isCalled = false;
    _idMapGate = idMap;
    _txtNameWarp->SetText(mapInfo.NameMap);
    _whileOpen->SetActive(idMap >= 0);
}

void EdgeOutSide::OnTriggerStay(const Collider& other) {
    // The trigger reports again while the character stands in it, so the called flag limits it to
    // one request. Map 0 is a valid target; only negative ids are closed.
    if (_idMapGate >= 0 && !_isPortClick && !_isCalled && IsLocalCharacter(other)) {
        Fire(other.GetNode().Position().y);
    }
}

void EdgeOutSide::OnTriggerExit(const Collider& other) {
    // No notice re-arms a gate whose request the client itself refused, as it does under auto-play.
    if (IsLocalCharacter(other)) {
        ResetCalled();
    }
}

void EdgeOutSide::OnclickSwitchMap() {
    const Ref<Node>& character = Game().Me().body;
    if (_idMapGate >= 0 && character) {
        Fire(character->Position().y);
    }
}

void EdgeOutSide::Fire(float characterY) {
    // Set before the action runs, so that a reset made within the action is not overwritten.
    _isCalled = true;
    _action(_idMapGate, {_posBack->Position().x, characterY});
}

} // namespace solvarin
