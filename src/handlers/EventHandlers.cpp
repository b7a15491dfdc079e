#include "battlemodes/model/PhoBanPanelData.hpp"
#include "core/PlayerEvents.hpp"
#include "handlers/GameSocketHandler.hpp"
#include "handlers/WorldHandlerTable.hpp"
#include "protocol/records/RewardRecords.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/InvitationPrompts.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/state/ProgressState.hpp"

namespace solvarin::GameSocketHandler {
namespace {

using namespace CMDClient;

void UpdateBST(const GalleryPB& pb) {
    if (TypeBST{pb.typeGallery} == TypeBST::BST_SUPHU) {
        Game().Progress().UpdateInfoBSTSuphu(pb);
    } else {
        Game().Progress().UpdateInfoBSTDT(pb);
    }
}

void ShowRewards(const ListGiftItemPB& gifts) {
    Ui().Popups().ShowPopupReward(gifts);
}

void ShowDamageRanking(const ListPBLongString& ranking) {
    Ui().Hud().CallUpdatetopDameBossTg(ranking);
}

void VongQuayData(const VongQuayDataPB& pb) {
    Ui().Hub().CallUpdataDataVongQuay(pb);
}

void ResultVongQuayQuaiVat(const PBIntInt& prize) {
    Log::Info("Giá trị quà: {0} {1}", prize.Key, prize.Value);
    Ui().Popups().ResultVongQuayQuaiVat(prize.Key, prize.Value);
}

void RegisterBattleModes(WorldHandlerTable& table) {
    table.OnOrDefault(UPDATE_STATE_BATTLE, [](const auto& pb) { Ui().Hub().CallPhoBanPanel(pb); });
    table.On(MASTER_CAN_CREATE_PHOBAN, [](const auto& pb) { Ui().Prompts().ShowCampInvitation(pb.Key, pb.Value); });
    table.OnOrDefault(INFO_PHO_BAN_PLAYER, [](const auto& pb) { Ui().Hub().CallUpDataPhoBan({pb}); });
    table.OnOrDefault(INFO_DT_THU_THACH_PLAYER, [](const auto& pb) { Ui().Hub().CallUpDataPhoBan({pb}); });
    table.OnOrDefault(POINT_DT_THU_THACH_PLAYER, [](const auto& pb) { Ui().Hub().CallDataThapPanel(pb); });
    table.OnOrDefault(NUM_PLAYER_GIA_TOC_DC, [](const auto& pb) { Ui().Hub().CallDataGiaTocChienPanel(pb); });
    table.OnOrDefault(NUMBER_DK_VO_DAI, [](const auto& pb) { Ui().Hub().CallDataInfoSoLuongPLayerVoDai(pb); });
    table.OnOrDefault(NUMBER_DANG_KI_BHC, [](const auto& pb) { Ui().Hub().CallDataInfoSoLuongPLayerGiaTocChien(pb); });
    table.OnOrDefault(RABK_INFO, [](const auto& pb) { Ui().Hub().CallUpdataUpgradeRanking(pb); });
    table.Note(GET_BATTLE, "GetInfoPhoBan");
    table.Note(THACH_DAU_RESULT, "ThachdauRésult");
    table.Note(DANG_KI_THANH_CONG_VO_DAI, "DangKiThanhCongVoDai");
    table.Ignore(CLOSE_BATTLE_PHOBAN);
}

/// The team arena has no screen; its messages are only noted.
void RegisterTeamArena(WorldHandlerTable& table) {
    table.Note(PLAYER_JOIN_DAU_TRUONG_HAI_TAC, "PlayerJoinDauTruongHaiTac");
    table.Note(PLAYER_OUT_DAU_TRUONG_HAI_TAC, "PlayerOutDauTruongHaiTac");
    table.Note(PLAYER_CHANGE_TEAM_DAU_TRUONG_HAI_TAC, "DauTruongHaiTacChangeTeam");
    table.Note(DAU_TRUONG_HAI_TAC_KICK, "KickRoomDauTruongHaiTac");
    table.Note(DAU_TRUONG_HAI_TAC_READY, "DauTruongHaiTacReady");
    table.Note(DAU_TRUONG_HAI_TAC_LIST_ROOM, "DauTruongHaiTacListRoom");
    table.Note(DAU_TRUONG_HAI_TAC_CANCEL, "CancelDauTruongHaiTac");
    table.Note(DAU_TRUONG_HAI_TAC_RESULT, "ResultDauTruongHaiTac");
}

void RegisterBosses(WorldHandlerTable& table) {
    table.OnOrDefault(INFO_WORLDBOSS, [](const auto& pb) { Ui().Hub().CallDataInfoBossData(pb); });
    table.On(TOP_DAME_OMEGA, ShowDamageRanking);
    table.On(TOP_DAME_RONG7SAO, ShowDamageRanking);
    table.On(BOSS_WARNING, [](const auto& pb) { PubSub::Scope(PlayerScope).Publish(BossWarningInfo(pb)); });
}

void RegisterWheels(WorldHandlerTable& table) {
    table.OnOrDefault(VONG_QUAY_DATA, VongQuayData);
    table.OnOrDefault(DATA_VONG_QUAY_DAC_BIET, VongQuayData);
    table.On(RESULT_VONG_QUAY, ShowRewards);
    table.On(GIFT_VONG_QUAY_BY_NUMBER, [](const auto& pb) { Ui().Popups().ShowPopupReward(std::vector{pb}); });
    table.OnOrDefault(UPDATE_DIAMOND_VONGQUAY, [](const auto& pb) { Ui().Hub().CallUpdataDiamondVongQuay(pb.Value); });
    table.On(RESULT_INDEX_VQ, ResultVongQuayQuaiVat);
}

void RegisterWelfare(WorldHandlerTable& table) {
    table.OnOrDefault(PHUC_LOI_DATA, [](const auto& pb) { Ui().Hub().CallDataPhucLoiOnl(pb); });
    table.On(RECEIVE_GIFT_PHUC_LOI, ShowRewards);
    table.On(LIST_GIFT_RECEIVED, ShowRewards);
    table.OnOrDefault(THANH_TUU, [](const auto& pb) { Ui().Hub().CallDataThanhTuuData(pb); });
    table.OnOrDefault(INFO_DIEM_DANH, [](const auto& pb) { Ui().Hub().CallDataInfodiemdanh(pb); });
    table.OnOrDefault(DATA_HOA_HONG, [](const auto& pb) { Game().Hub().Call_UpdateHoaHongData(pb); });
    table.OnOrDefault(CURRENT_HOA_HONG, [](const auto& pb) { Game().Hub().Call_UpdateCurHoaHong(pb.Value); });
    table.OnOrDefault(LIST_GIFT_CODE, [](const auto& pb) { Ui().Hub().CallDataListCode(pb); });
}

void RegisterPacks(WorldHandlerTable& table) {
    table.OnOrDefault(VIP_DATA, [](const auto& pb) { Game().Progress().CallSub_InfoVIP(pb); });
    table.OnOrDefault(INFO_VIP_TUAN, [](const auto& pb) { Ui().Hub().CallUpdateUiNapTuan(pb); });
    table.OnOrDefault(INFO_SALE_WEEK, [](const auto& pb) { Ui().Hub().CallUpdateKmTuan(pb); });
    table.OnOrDefault(INFO_NANG_DONG, [](const auto& pb) { Ui().Hub().CallUpdateGoiNangDong(pb); });
    table.OnOrDefault(INFO_HO_TRO, [](const auto& pb) { Ui().Hub().CallUpdateGoiHoTro(pb); });
    table.OnOrDefault(INFO_HOAN_TRA, [](const auto& pb) { Ui().Hub().CallUpdateGoiHoanTra(pb); });
    table.OnOrDefault(INFO_NAP_QUA_TET, [](const auto& pb) { Ui().Hub().CallUpdateGoiNapTet(pb); });
    table.Note(NAP_DAU, "nap lan dau");
}

void RegisterCollections(WorldHandlerTable& table) {
    table.OnOrDefault(GALLERY_SKIN, UpdateBST);
    table.OnOrDefault(COLLECTION_BOOK, [](const auto& pb) { Game().Progress().CallSub_ListSuuTam(pb.Lists); });
    table.Ignore(USE_SKIN_GALLERY);
}

} // namespace

void RegisterEventHandlers(HandlerTable& table) {
    WorldHandlerTable world(table);
    RegisterBattleModes(world);
    RegisterTeamArena(world);
    RegisterBosses(world);
    RegisterWheels(world);
    RegisterWelfare(world);
    RegisterPacks(world);
    RegisterCollections(world);
}

} // namespace solvarin::GameSocketHandler
