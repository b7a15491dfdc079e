/*
 * Fills the entries of a world chart from the map catalogue and lets the player travel from them.
 * FillWorldChart pairs maps with entries and calls Setup, which writes the texts, marks the
 * player's place and leaves the mission's marks to ShowMissionMarks. The id that Setup stores is
 * compared with the mission's steps and sent by the travel button, which does nothing before Setup
 * has run.
 */
#include "world/map/worldmap/ItemSelectInWorldMap.hpp"

#include "characters/model/PlayerProperties.hpp"
#include "core/catalogues/MapInfo.hpp"
#include "core/items/Icons.hpp"
#include "engine/text/Markup.hpp"
#include "world/GameManager.hpp"
#include "world/join/MapJoin.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/MissionState.hpp"

namespace solvarin {
namespace {

/// Battle modes and the gate that is not yet open have no place on a chart.
constexpr std::int32_t LastChartedMap = 999;

/// The map ids of each region.
struct Region {
    std::int32_t firstMap;
    std::int32_t lastMap;
};

// Both ends belong to the region: 198 is in region 1 and 199 in none. PopupWorldMap looks up its
// panel by the index in this table, so a new region needs an entry there too.
constexpr Region Regions[] = {{0, 99}, {100, 198}, {200, 298}, {300, 398}};

} // namespace

std::optional<int> RegionOfMap(std::int32_t idMap) {
    for (int region = 0; region < std::ssize(Regions); ++region) {
        if (idMap >= Regions[region].firstMap && idMap <= Regions[region].lastMap) {
            return region;
        }
    }
    return std::nullopt;
}

void FillWorldChart(std::span<ItemSelectInWorldMap* const> entries, const MapInfo& here, const PlayerProperties& me) {
    auto entry = entries.begin();
    for (const MapInfo& map : Game().Map().GetMapInfo()) {
        if (entry == entries.end()) {
            break;
        }
        // A map that is passed over uses up no entry: ids 5, 1200 and 6 put 5 and 6 in the first
        // two entries.
        if (map.IdMap >= 0 && map.IdMap <= LastChartedMap) {
            (*entry++)->Setup(map, &here, me);
        }
    }
}

void ItemSelectInWorldMap::OnCreate() {
    btnTeleMap->Clicked.Add(this, &ItemSelectInWorldMap::Travel);
}

void ItemSelectInWorldMap::Setup(const MapInfo& mapInfo, const MapInfo* myMapInfo,
                                 const PlayerProperties& playerProperties) {
    _idMap = mapInfo.IdMap;
    txtNameMap->SetText(Markup::Format("{}\n(Lv. {})", mapInfo.NameMap, mapInfo.LevelRequire));
    avatar->SetSprite(UtilityCode::GetIconCharacter(playerProperties.TypeCharacter));
    const bool isHere = myMapInfo && myMapInfo->IdMap == mapInfo.IdMap;
    InMapObj->SetActive(isHere);
    btnTeleMap->SetSelected(isHere);
    // An entry may be set up more than once, so both marks go off before the mission is looked at.
    _questMarkYet->SetActive(false);
    _questMarkDone->SetActive(false);
    if (myMapInfo) {
        ShowMissionMarks();
    }
}

void ItemSelectInWorldMap::ShowMissionMarks() {
    const MissionState& missions = Game().Missions();
    const MissionInfo* mission = missions.GetMissionInfoCurrent();
    if (!mission || mission->listChildMission.empty()) {
        return;
    }
    // At most one mark shows. If the first and the last step are on the same map, an open first
    // step wins.
    if (mission->listChildMission.front().mapId == _idMap && missions.Main().IsStepOpen(0)) {
        _questMarkYet->SetActive(true);
    } else if (mission->listChildMission.back().mapId == _idMap && missions.CoTheNhanThuongQuest()) {
        _questMarkDone->SetActive(true);
    }
}

void ItemSelectInWorldMap::Travel() {
    if (_idMap) {
        Game().Join().SendJoinMapById(*_idMap);
        Travelled();
    }
}

} // namespace solvarin
