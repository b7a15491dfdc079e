/*
 * Brings the HUD in line with the map that has just been built. It arranges the panels for the
 * map's type, then publishes gauge, mission and title, partly through the hub's events and partly
 * by direct calls to the mini-map panel. It has to run after the units are in the world and the
 * current map's id and type are set, because the gauge and the title are worked out from them. New
 * players are held back here too, until their first mission step is done.
 */
#include "world/join/MapHud.hpp"

#include "combat/autoplay/AutoPlayControl.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "protocol/records/MapRecords.hpp"
#include "ui/hud/boards/PanelMiniMap.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/tutorial/TutorialController.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/state/MissionState.hpp"
#include "world/units/MapExtras.hpp"
#include "world/units/WorldUnits.hpp"

namespace solvarin {
namespace {

// Some types take their title from the map's own row, the others have a fixed one. The result is
// empty for a missing row, for a type not listed, and for `SAN_BOSS` on a map other than 8000.
std::string TitleOf(CurrentMap& map) {
    constexpr std::int32_t SnakesLair = 8000;
    using enum TypeBattle;
    switch (map.typeMapCurrent) {
        case NORMAL:
        case NORMAL_VIP:
        case PHU_BAN:
        case DAU_TRUONG_HAI_TAC:
        case DOANH_TRAI:
        case DOANH_TRAI_AC_MONG: {
            const MapInfo* row = map.GetMapInfo(map.idMapCurrent);
            return row ? row->NameMap : "";
        }
        case DAI_CHIEN_MORVATH:
            return "Solvarin sao đen";
        case DAI_CHIEN_GIA_TOC:
            return "Bang hội chiến";
        case BOSS:
            return "Săn Boss";
        case SAN_BOSS:
            return map.idMapCurrent == SnakesLair ? "Giải Cứu Rắn Con" : "";
        case THAP_THU_THACH:
            return "Phòng thời gian";
        case DAI_HOI_VO_THUAT:
            return "Đại hội võ thuật";
        case TAP_KET:
            return "Tập kết";
        case TIEU_DOI_CHIEN:
            return "Tiểu đội chiến";
        case SAN_BOSS_OMEGA:
            return "Super Omega";
        case SAN_BOSS_RONG_7_SAO:
            return "Rồng 7 Sao";
        case THAP_SU_KIEN:
            return "Map Sự Kiện";
        default:
            return "";
    }
}

} // namespace

void MapHud::LoadInfoToUIWhenInitMap(const InfoMapToPlayerJoinPB& pb, bool showBoss) {
    CanvasNotice& notice = *CanvasNotice::Instance();
    notice.SetTextLoadScene("Tải thông tin nhiệm vụ");
    HudLinks& hud = _game.uiManager().Hud();
    hud.ArrangeFor(_game.Map().typeMapCurrent);
    _game.uiManager().SetMyID(_game.Me().GetMyId());
    PublishGauge(pb);
    hud.panelMiniMap->ShowThongBaoKhuVucCoVeTinh(_game.Extras().VeTinhCount());
    for (const VeTinhInfoPB& satellite : pb.veTinhs) {
        _game.Extras().GetVeTinhInfo(satellite);
    }

    notice.SetTextLoadScene("Cập nhật nhiệm vụ");
    _game.Missions().CallSub_UpdateDescMission();

    notice.SetTextLoadScene("Cập nhật thông tin bản đồ");
    _game.Hub().CallSub_UpdateInfoMiniMap(TitleOf(_game.Map()), pb.idArea);
    GuideNewPlayer();
    const bool isOpenWorld = IsOpenWorld(_game.Map().typeMapCurrent);
    // Outside the open world 0 is passed, so the enemy id held by the HUD is not carried into such
    // maps.
    _game.AutoPlay().SetAutoChangeAtkEnemyLevel(isOpenWorld ? hud.GetIdEnemyAuto() : 0);
    hud.panelMiniMap->ShowThongBaoKhuVucCoBoss(showBoss);
}

// One event carries two kinds of value. In the two camp types it is a count, so 12 monsters left
// send 12.0; elsewhere the HP of the record's first enemy is used. With no enemies in the record
// nothing is sent.
void MapHud::PublishGauge(const InfoMapToPlayerJoinPB& pb) {
    const TypeBattle type = _game.Map().typeMapCurrent;
    if (type == TypeBattle::DOANH_TRAI || type == TypeBattle::DOANH_TRAI_AC_MONG) {
        _game.Hub().CallSub_UpdateMauThanThu(static_cast<float>(_game.Units().CountEnemyInChienDich()));
    } else if (!pb.enemyDatas.empty()) {
        _game.Units().PublishGuardianHp(pb.enemyDatas.front().currentHP, pb.enemyDatas.front().maxHp);
    }
}

void MapHud::GuideNewPlayer() {
    const MissionData& mission = _game.Missions().Main();
    const bool isNew = mission.CurrentMissionId == MissionData::FirstMissionId && !mission.IsStepDone(0);
    // Called on each map, not only for new players, so that folding is allowed again once the
    // first step is done.
    _game.uiManager().Hud().AllowFolding(!isNew);
    if (isNew) {
        _game.AutoPlay().SetRunning(false);
        // The exchange sets the flag and returns its old value: the first call gets false and
        // starts the tutorial, later ones get true and skip it. Auto-play is stopped each time.
        if (!std::exchange(_helloWorld, true)) {
            TutorialController::Instance().StartTutorial(1);
        }
    }
}

} // namespace solvarin
