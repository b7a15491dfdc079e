#include "world/map/worldmap/ItemSelectInWorldMap.hpp"

#include "characters/model/PlayerProperties.hpp"
#include "core/items/Icons.hpp"
#include "engine/text/Markup.hpp"
#include "world/GameManager.hpp"
#include "world/join/MapJoin.hpp"
#include "world/map/MapInfo.hpp"
#include "world/state/MissionState.hpp"

namespace solvarin {

void ItemSelectInWorldMap::OnCreate() {
    btnTeleMap->Clicked.Add(this, &ItemSelectInWorldMap::Travel);
}

void ItemSelectInWorldMap::Setup(const MapInfo& mapInfo, const MapInfo* myMapInfo,
                                 const PlayerProperties& playerProperties) {
    _idMap = mapInfo.IdMap;
    txtNameMap->SetText(Markup::Format("{}\n(Lv. {})", mapInfo.NameMap, mapInfo.LevelRequire));
    avatar->SetSprite(UtilityCode::GetIconCharacter(playerProperties.TypeCharacter));
    InMapObj->SetActive(myMapInfo && myMapInfo->IdMap == mapInfo.IdMap);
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
