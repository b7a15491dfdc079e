/*
 * Places and removes event NPCs, satellites and summoned dragons. Satellites come from the shared
 * pool and go back to it, and each change of their list updates the count on the minimap. Dragons
 * are kept in two collections: `_listRong` owns every one created, for reuse, while `_mapRong`
 * files the present ones by summoner. The sky follows `_mapRong`, so it is updated after that map
 * changes.
 */
#include "world/units/MapExtras.hpp"

#include "characters/PlayerManager.hpp"
#include "characters/input/InputCodec.hpp"
#include "characters/pets/RongThanVisual.hpp"
#include "combat/effects/ScreenEffects.hpp"
#include "core/PoolingObject.hpp"
#include "engine/templates/Templates.hpp"
#include "protocol/records/MapRecords.hpp"
#include "ui/hud/boards/PanelMiniMap.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/map/MapManager.hpp"
#include "world/map/NpcVisual.hpp"
#include "world/map/VeTinhObj.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t EventNpcIds[] = {2000, 3000};
constexpr std::string_view DragonTemplate = "Assets/AssetBundles/Resource/RongThan/RongThan";
constexpr float DarkSeconds = 60;

} // namespace

MapExtras& GameManager::Extras() {
    return Part<MapExtras>();
}

void MapExtras::InitNpcEvent(const NPCInfoPB& pb) {
    // Without a map there is no parent node to hang the NPC under, and the record is dropped.
    if (MapManager* map = _game.Map().mapManager.Get()) {
        auto& npc = Templates::Instantiate<NpcVisual>(NpcVisual::TemplatePath, &map->GetNode());
        npc.SetIdChatNpc(pb.npcId);
        npc.GetNode().SetLocalPosition(UtilityCode::DecodeVector2Server(pb.Cx, pb.Cy));
    }
}

void MapExtras::RemoveAllNpcEvent() {
    for (const std::int32_t id : EventNpcIds) {
        RemoveNpcEventById(id);
    }
}

void MapExtras::RemoveNpcEventById(std::int32_t idChatNpc) {
    for (NpcVisual* npc : _game.MapHolder().GetComponentsInChildren<NpcVisual>()) {
        if (npc->GetIdChatNpc() == idChatNpc) {
            // The NPC is only made inactive; its node stays under the map.
            npc->GetNode().SetActive(false);
        }
    }
}

void MapExtras::GetVeTinhInfo(const VeTinhInfoPB& pb) {
    if (pb.Time <= 0) {
        return;
    }
    auto* satellite = &PoolingObject::Instance()->Get<VeTinhObj>("VeTinhObj");
    // Listed first, since one that is nearly spent expires inside `Init`.
    _veTinhObjInMap.emplace_back(satellite);
    // The callback runs `RemoveVeTinh`, which may already have returned the satellite to the pool
    // when `Init` comes back, so it must not be touched after this line.
    satellite->Init(pb, {this, [this, satellite] { RemoveVeTinh(*satellite); }});
    PublishVeTinhCount();
}

void MapExtras::RemoveVeTinh(VeTinhObj& satellite) {
    // Taken off the list before it goes back to the pool, so that the list never holds an object
    // that the pool may hand out again.
    std::erase(_veTinhObjInMap, Ref<VeTinhObj>(satellite));
    satellite.Dispose();
    PoolingObject::Instance()->ReturnObject(satellite);
    PublishVeTinhCount();
}

void MapExtras::VoidCleanVeTinh() {
    // Each call erases its own satellite from the list, which is what ends the loop.
    while (!_veTinhObjInMap.empty()) {
        RemoveVeTinh(*_veTinhObjInMap.back());
    }
}

void MapExtras::PublishVeTinhCount() {
    _game.uiManager().Hud().panelMiniMap->ShowThongBaoKhuVucCoVeTinh(VeTinhCount());
}

void MapExtras::ShowRongThan(std::int64_t summonerId, TypeRong type) {
    // The wishes open only for a dragon that was really added, so a repeated message does not open
    // them again.
    if (Summon(summonerId, type, true)) {
        ShowPopupDieuUoc(static_cast<std::int32_t>(type), summonerId);
    }
}

void MapExtras::SpawnRongVisual(const PBIntLong& pb) {
    Summon(pb.Value, static_cast<TypeRong>(pb.Key), false);
}

bool MapExtras::Summon(std::int64_t summonerId, TypeRong type, bool isPresent) {
    const Node* summoner = _game.Players().GetTransformPlayer(summonerId);
    // One dragon per summoner; a summoner who is not on the map has no position to place it at.
    if (!summoner || _mapRong.contains(summonerId)) {
        return false;
    }
    using enum RongThanVisual::State;
    RongThanVisual& dragon = GetRong();
    _mapRong[summonerId] = dragon;
    dragon.Init(summoner->Position(), type, isPresent ? Present : Appearing);
    UpdateSky();
    return true;
}

void MapExtras::RemoveRongVisual(const PBIntLong& pb) {
    // The wishes close even if no dragon is filed for the local player.
    if (_game.Me().IsMe(pb.Value)) {
        _game.uiManager().Popups().ClosePopupRongThan();
    }
    DismissRong(pb.Value);
}

void MapExtras::DismissRong(std::int64_t summonerId) {
    // `extract` takes the entry out and gives an empty handle for an unknown summoner. With the
    // entry gone before the sky is updated, the last dragon to leave clears it, while with two
    // present the sky stays dark.
    if (const auto filed = _mapRong.extract(summonerId)) {
        filed.mapped()->Leave();
        UpdateSky();
    }
}

void MapExtras::RemoveAllRong() {
    // Goes over the full list, not the map, to reach dragons that were dismissed and are no longer
    // filed.
    for (const Ref<RongThanVisual>& dragon : _listRong) {
        dragon->Dispose();
    }
    // With none filed, the popup and the sky are left alone.
    if (!_mapRong.empty()) {
        _mapRong.clear();
        _game.uiManager().Popups().ClosePopupRongThan();
        UpdateSky();
    }
}

void MapExtras::ShowPopupDieuUoc(std::int32_t type, std::int64_t playerId) {
    if (_game.Me().IsMe(playerId)) {
        _game.uiManager().Popups().ClosePopUpCharacter();
        _game.uiManager().Popups().ShowPopupRongThan(type);
    }
}

RongThanVisual& MapExtras::GetRong() {
    for (const Ref<RongThanVisual>& dragon : _listRong) {
        // An inactive node marks a dragon as free. One that was dismissed but is still active is
        // not taken, and a new one is created instead.
        if (!dragon->GetNode().IsActiveSelf()) {
            return *dragon;
        }
    }
    return *_listRong.emplace_back(Templates::Instantiate<RongThanVisual>(DragonTemplate));
}

void MapExtras::UpdateSky() {
    _game.ScreenEfx().Efx_DarkSky(!_mapRong.empty(), DarkSeconds);
}

} // namespace solvarin
