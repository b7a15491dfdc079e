/*
 * Routes server messages about events, rewards, paid packs and collections to the parts of the
 * game that show or keep them. RegisterEventHandlers wraps the plain table once and passes the
 * wrapper to one function per group, which ties message ids to the small handlers above it. Those
 * handlers hold no state: they pass the record, or a value from it, to a UI hub, prompt, popup or
 * HUD call, to the game hub or to the progress state. The world check of the wrapper runs before
 * them, so they may call Game() and Ui() without testing for a world. None of them is wrapped in
 * AfterJoin, so they also run while a map is still being joined.
 */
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

void UpdateBattleState(const BattleStatePB& pb) {
    Ui().Hub().CallPhoBanPanel(pb);
}

void MasterCreateChienDich(const PBIntString& pb) {
    Log::Info("master tạo chiến dịch, hỏi người chơi có muốn vào cùng ko");
    Ui().Prompts().ShowCampInvitation(pb.Key, pb.Value);
}

// The braces build the hub's argument from the record. UpdateThapThuThachInfo does the same with a
// pair of ints, so two different record types end in one hub call, and a change to that call's
// parameter must still accept both.
void UpdateDaiChienMorvath_GiaToc(const InfoPhoBanPB& pb) {
    Ui().Hub().CallUpDataPhoBan({pb});
}

void UpdateThapThuThachInfo(const PBIntInt& pb) {
    Ui().Hub().CallUpDataPhoBan({pb});
}

void InfoPoinThapVoTan(const PBInt& pb) {
    Ui().Hub().CallDataThapPanel(pb);
}

void InfoPlayerGiaTocChien(const PBListIntInt& pb) {
    Ui().Hub().CallDataGiaTocChienPanel(pb);
}

void GetNumberDKVoDai(const PBInt& pb) {
    Ui().Hub().CallDataInfoSoLuongPLayerVoDai(pb);
}

// Same record type as the arena count above, a bare number. Only the message id tells the two
// counts apart, so they need separate handlers and separate hub calls.
void GetNumberDKBangHoiChien(const PBInt& pb) {
    Ui().Hub().CallDataInfoSoLuongPLayerGiaTocChien(pb);
}

void RankInfo(const LeaderBoardPB& pb) {
    Ui().Hub().CallUpdataUpgradeRanking(pb);
}

// Panel data is registered with OnOrDefault, because a count of 0 or an empty ranking must still
// reach the screen. The campaign invitation uses On instead: without a record there is no key or
// text to put in the prompt.
void RegisterBattleModes(WorldHandlerTable& table) {
    table.OnOrDefault(UPDATE_STATE_BATTLE, UpdateBattleState);
    table.On(MASTER_CAN_CREATE_PHOBAN, MasterCreateChienDich);
    table.OnOrDefault(INFO_PHO_BAN_PLAYER, UpdateDaiChienMorvath_GiaToc);
    table.OnOrDefault(INFO_DT_THU_THACH_PLAYER, UpdateThapThuThachInfo);
    table.OnOrDefault(POINT_DT_THU_THACH_PLAYER, InfoPoinThapVoTan);
    table.OnOrDefault(NUM_PLAYER_GIA_TOC_DC, InfoPlayerGiaTocChien);
    table.OnOrDefault(NUMBER_DK_VO_DAI, GetNumberDKVoDai);
    table.OnOrDefault(NUMBER_DANG_KI_BHC, GetNumberDKBangHoiChien);
    table.OnOrDefault(RABK_INFO, RankInfo);
    // Notes bypass the world check of the wrapper, so these lines are logged even when no world
    // exists.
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

void InfoWorldBoss(const BossWordlInfoPB& pb) {
    Ui().Hub().CallDataInfoBossData(pb);
}

void DamageOmega(const ListPBLongString& pb) {
    Ui().Hud().CallUpdatetopDameBossTg(pb);
}

// Shares its HUD call with DamageOmega. The call gets only the list and not which boss it belongs
// to, so both bosses feed the same display.
void DamageRong7Sao(const ListPBLongString& pb) {
    Ui().Hud().CallUpdatetopDameBossTg(pb);
}

void RegisterBosses(WorldHandlerTable& table) {
    table.OnOrDefault(INFO_WORLDBOSS, InfoWorldBoss);
    table.On(TOP_DAME_OMEGA, DamageOmega);
    table.On(TOP_DAME_RONG7SAO, DamageRong7Sao);
    // Goes out as an event on the player scope instead of a hub call, so the listeners need not be
    // known here. The lambda is generic: its record type follows from the message id.
    table.On(BOSS_WARNING, [](const auto& pb) { PubSub::Scope(PlayerScope).Publish(BossWarningInfo(pb)); });
}

// Registered for two message ids, the plain wheel data and the DAC_BIET one. The handler isn't
// told which id arrived; whatever differs must be read from the record.
void VongQuayData(const VongQuayDataPB& pb) {
    Log::Info("VongQuayData DAC BIET {}", pb.Number);
    Ui().Hub().CallUpdataDataVongQuay(pb);
}

void ResultVongQuay(const ListGiftItemPB& pb) {
    Ui().Popups().ShowPopupReward(pb);
}

// The popup works on lists, so a single prize is wrapped in a vector of one element.
void GiftVongQuayByNumber(const GeneralItemPB& pb) {
    Ui().Popups().ShowPopupReward(std::vector{pb});
}

void UpdateDiamondVongQuay(const PBLong& pb) {
    Ui().Hub().CallUpdataDiamondVongQuay(pb.Value);
}

void ResultVongQuayQuaiVat(const PBIntInt& prize) {
    Log::Info("Giá trị quà: {0} {1}", prize.Key, prize.Value);
    Ui().Popups().ResultVongQuayQuaiVat(prize.Key, prize.Value);
}

// Wheel data and the diamond balance accept a default record, since a balance of 0 is real news.
// The three results use On, so a message without a record opens no reward popup and reports no
// prize.
void RegisterWheels(WorldHandlerTable& table) {
    table.OnOrDefault(VONG_QUAY_DATA, VongQuayData);
    table.OnOrDefault(DATA_VONG_QUAY_DAC_BIET, VongQuayData);
    table.On(RESULT_VONG_QUAY, ResultVongQuay);
    table.On(GIFT_VONG_QUAY_BY_NUMBER, GiftVongQuayByNumber);
    table.OnOrDefault(UPDATE_DIAMOND_VONGQUAY, UpdateDiamondVongQuay);
    table.On(RESULT_INDEX_VQ, ResultVongQuayQuaiVat);
}

void PhucLoiData(const PhucLoiDataPB& pb) {
    Ui().Hub().CallDataPhucLoiOnl(pb);
}

void ReceiveGiftPhucLoi(const ListGiftItemPB& pb) {
    Ui().Popups().ShowPopupReward(pb);
}

void ListGiftReceived(const ListGiftItemPB& pb) {
    Ui().Popups().ShowPopupReward(pb);
}

void ThanhTuuData(const ThanhTuuPB& pb) {
    Ui().Hub().CallDataThanhTuuData(pb);
}

void UpdateInfoDiemDanh(const PBIntBool& pb) {
    Ui().Hub().CallDataInfodiemdanh(pb);
}

// This and the next handler go through the game's hub, not the UI hub used by their neighbours.
// The two are separate objects with their own calls.
void DatHoaHong(const HoaHongDataPB& pb) {
    Game().Hub().Call_UpdateHoaHongData(pb);
}

void UpdateCurrentHoaHong(const PBLong& pb) {
    Game().Hub().Call_UpdateCurHoaHong(pb.Value);
}

void UpdateListGiftCode(const ListPBLongString& pb) {
    Ui().Hub().CallDataListCode(pb);
}

// Rewards to show are registered with On, so nothing pops up for an empty message. States and
// lists use OnOrDefault, so an empty gift code list or a current value of 0 still gets through.
void RegisterWelfare(WorldHandlerTable& table) {
    table.OnOrDefault(PHUC_LOI_DATA, PhucLoiData);
    table.On(RECEIVE_GIFT_PHUC_LOI, ReceiveGiftPhucLoi);
    table.On(LIST_GIFT_RECEIVED, ListGiftReceived);
    table.OnOrDefault(THANH_TUU, ThanhTuuData);
    table.OnOrDefault(INFO_DIEM_DANH, UpdateInfoDiemDanh);
    table.OnOrDefault(DATA_HOA_HONG, DatHoaHong);
    table.OnOrDefault(CURRENT_HOA_HONG, UpdateCurrentHoaHong);
    table.OnOrDefault(LIST_GIFT_CODE, UpdateListGiftCode);
}

void VipData(const VipDataPB& pb) {
    Game().Progress().CallSub_InfoVIP(pb);
}

void InfoGoiVipTuan(const PBListIntInt& pb) {
    Ui().Hub().CallUpdateUiNapTuan(pb);
}

// Three packs arrive as the same record type as the welfare data. Nothing in the type separates
// them, so binding an id to the wrong handler would compile and fill the wrong panel.
void InfoGoiKmTuan(const PhucLoiDataPB& pb) {
    Ui().Hub().CallUpdateKmTuan(pb);
}

void InfoGoiNangDong(const PhucLoiDataPB& pb) {
    Ui().Hub().CallUpdateGoiNangDong(pb);
}

void InfoGoiHoTro(const PhucLoiDataPB& pb) {
    Ui().Hub().CallUpdateGoiHoTro(pb);
}

void InfoGoiHoanTra(const PBIntInt& pb) {
    Ui().Hub().CallUpdateGoiHoanTra(pb);
}

void InfoGoiNapQuaTet(const BattlePassPB& pb) {
    Ui().Hub().CallUpdateGoiNapTet(pb);
}

void RegisterPacks(WorldHandlerTable& table) {
    table.OnOrDefault(VIP_DATA, VipData);
    table.OnOrDefault(INFO_VIP_TUAN, InfoGoiVipTuan);
    table.OnOrDefault(INFO_SALE_WEEK, InfoGoiKmTuan);
    table.OnOrDefault(INFO_NANG_DONG, InfoGoiNangDong);
    table.OnOrDefault(INFO_HO_TRO, InfoGoiHoTro);
    table.OnOrDefault(INFO_HOAN_TRA, InfoGoiHoanTra);
    table.OnOrDefault(INFO_NAP_QUA_TET, InfoGoiNapQuaTet);
    table.Note(NAP_DAU, "nap lan dau");
}

// One message serves two collections, chosen by the number in the record. Only BST_SUPHU is
// tested: any other number, an unknown one included, updates the second collection.
void UpdateBST(const GalleryPB& pb) {
    if (TypeBST{pb.typeGallery} == TypeBST::BST_SUPHU) {
        Game().Progress().UpdateInfoBSTSuphu(pb);
    } else {
        Game().Progress().UpdateInfoBSTDT(pb);
    }
}

void UpdateSoSuutam(const PBListInt& pb) {
    Game().Progress().CallSub_ListSuuTam(pb.Lists);
}

void RegisterCollections(WorldHandlerTable& table) {
    table.OnOrDefault(GALLERY_SKIN, UpdateBST);
    table.OnOrDefault(COLLECTION_BOOK, UpdateSoSuutam);
    table.Ignore(USE_SKIN_GALLERY);
}

} // namespace

// The wrapper may be a local. The callbacks it registers capture the handlers by value and not the
// wrapper itself, so they outlive it; only the underlying table must live on.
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
