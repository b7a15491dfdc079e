/*
 * Holds the units on the map in one list and the local player's full records in another. Placing
 * looks a unit up by its master, so a second record for the same player restarts the existing unit
 * instead of adding one. The local player's record is first joined with the full one from
 * listMyDeTu, which is why SetMyDisciples should come before that placing. Removal disposes a unit
 * before destroying it, so that its node returns to the pool.
 */
#include "characters/disciples/UeThoManager.hpp"

#include "characters/input/InputCodec.hpp"
#include "combat/effects/EffectsManager.hpp"
#include "engine/base/Log.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

UeThoManager& GameManager::UeThos() {
    return Part<UeThoManager>();
}

UeTho* UeThoManager::GetUeThoById(std::int64_t id) const {
    const auto unit = std::ranges::find(_units, id, &UeTho::GetID);
    return unit != _units.end() ? unit->get() : nullptr;
}

UeTho* UeThoManager::GetUeTho(std::int64_t playerId) const {
    const auto unit = std::ranges::find(_units, playerId, &UeTho::GetPlayerID);
    return unit != _units.end() ? unit->get() : nullptr;
}

// The pointer leads into listMyDeTu and is good only until that list is replaced or resized, so
// use it at once.
DeTuPB* UeThoManager::GetCacheUeThoById(std::int64_t id) {
    const auto record = std::ranges::find(listMyDeTu, id, &DeTuPB::Id);
    return record != listMyDeTu.end() ? &*record : nullptr;
}

void UeThoManager::UpdateListSkillCache(const std::vector<std::int32_t>& skills, std::int64_t id) {
    if (DeTuPB* record = GetCacheUeThoById(id)) {
        record->listSkillActives = skills;
    }
}

void UeThoManager::UpdateListBiThuatCache(const std::vector<std::int32_t>& arts, std::int64_t id) {
    if (DeTuPB* record = GetCacheUeThoById(id)) {
        record->listBiThuatActives = arts;
    }
}

void UeThoManager::UpdateLevelCache(std::int32_t level, std::int64_t id) {
    if (DeTuPB* record = GetCacheUeThoById(id)) {
        record->Level = level;
    }
}

void UeThoManager::SetMyDisciples(std::vector<DeTuPB> disciples, std::int64_t activeId) {
    listMyDeTu = std::move(disciples);
    // If the active id is not in the new list, _myDeTuData keeps what it held before, which is
    // nothing on a first call.
    if (const DeTuPB* active = GetCacheUeThoById(activeId)) {
        _myDeTuData.emplace(*active);
    }
}

void UeThoManager::HandleInitUeTho(const DeTuData& data) {
    const bool isMaster = _game.Me().IsMe(data.playerId);
    const DeTuPB* full = isMaster ? GetCacheUeThoById(data.id) : nullptr;
    if (isMaster && !full) {
        Log::Error("danh sach de tu cua nguoi choi k ton tai id nay");
    }
    // The full record supplies what the map's record lacks. Since emplace destroys the old value
    // first, data must not refer to the record inside _myDeTuData. When no full record is found,
    // the map's own is used as it is.
    const DeTuData& placed = full ? _myDeTuData.emplace(*full, data) : data;

    // The search goes by master, not by the disciple's id, so another disciple of the same player
    // takes over this unit and its node.
    if (UeTho* unit = GetUeTho(placed.playerId)) {
        return unit->UpdateData(placed);
    }
    Node& holder = _game.PlayersHolder();
    // GetMyUeTho finds the local disciple by its type, so it depends on this choice of class.
    _units.push_back(isMaster ? std::make_unique<MyUeTho>(placed, holder) : std::make_unique<UeTho>(placed, holder));
    // The list shows no negative hit points: -20 is passed as 0.
    _game.uiManager().Disciples().UpdateCurentHpMPDetu(placed.id, std::max<std::int64_t>(placed.currentHp(), 0),
                                                       DiscipleList::None);
}

void UeThoManager::PlayerActiveDetu(const DeTuData& data) {
    // Removing first makes HandleInitUeTho build a new unit. An infoId of 0 means no disciple was
    // chosen, and then the removal is all that happens.
    RemoveUeTho(data.playerId);
    if (data.infoId != 0) {
        HandleInitUeTho(data);
    }
}

void UeThoManager::UpdateOrAddDataUeTho(const DeTuPB& pb) {
    DeTuPB* cached = GetCacheUeThoById(pb.Id);
    MyUeTho* unit = GetMyUeTho(pb.Id);
    if (!cached || !unit) {
        return;
    }
    *cached = pb;
    // Init puts the node where cx and cy say, so the present position is turned back into server
    // units. Otherwise the update would move the disciple away from where it stands.
    const Vec2 spot = UtilityCode::EncodeVector2Server(unit->GetTransform()->Position());
    DeTuData& data = _myDeTuData.emplace(pb);
    data.playerId = unit->GetPlayerID();
    data.playerName = unit->GetProperties().playerName;
    data.cx = Truncate(spot.x);
    data.cy = Truncate(spot.y);
    data.state = static_cast<std::int32_t>(unit->Mode());
    unit->UpdateData(data);
}

void UeThoManager::RemoveUeTho(std::int64_t playerId) {
    if (const auto unit = std::ranges::find(_units, playerId, &UeTho::GetPlayerID); unit != _units.end()) {
        // Effects are told while the unit still exists and its id can be read; the erase below
        // destroys it.
        _game.Effects().HandleUnitDie((*unit)->GetID());
        (*unit)->Dispose();
        _units.erase(unit);
    }
}

// Units are taken from the back, each disposed while still in the list. The local player's records
// stay for the next map.
void UeThoManager::Dispose() {
    for (; !_units.empty(); _units.pop_back()) {
        _units.back()->Dispose();
    }
}

void UeThoManager::ShowOnlyNearCamera() {
    constexpr float Sight = 15;
    for (const auto& unit : _units) {
        // Only the body is hidden, so the unit goes on moving and deciding. RemoveUeTho and
        // Dispose drop a unit as soon as it is disposed, so the node is used here without a null
        // test.
        unit->ShowVisual(_game.CheckDistanceWithCamera(unit->GetTransform()->Position()) <= Sight);
    }
}

} // namespace solvarin
