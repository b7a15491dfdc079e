#pragma once

#include "protocol/RecordsFwd.hpp"

#include <compare>
#include <cstdint>

namespace solvarin {

/// The address of a request: its family and its number within the family.
struct RequestPair {
    int32_t code = 0;
    int32_t type = 0;

    auto operator<=>(const RequestPair&) const = default;
};

/// A pair that remembers the record its request carries.
template <class Record>
struct RequestId : RequestPair {
    constexpr RequestId(int32_t family, int32_t number) : RequestPair{family, number} {}
};

/// The requests, named after the `SendMsgUtils` functions that send them. A few share a pair.
namespace Request {

// Login
inline constexpr RequestId<NoRecord> Ping{1, 1};
inline constexpr RequestId<ChatPB> LogToServer{1, 2};
inline constexpr RequestId<ValidatePB> Validate{1, 4};
inline constexpr RequestId<PBIntString> CreateCharacter{1, 5};
inline constexpr RequestId<NoRecord> LienKetTaiKhoanThanhCong{1, 6};
inline constexpr RequestId<PBInt> UseDanhHieu{1, 6};

// World actions
inline constexpr RequestId<PBIntIntIntInt> SendJoinRoom{2, 3};
inline constexpr RequestId<PBIntIntInt> SendJoinRoomCaptchaSuccess{2, 4};
inline constexpr RequestId<PBInt> SendGetInfoArea{2, 5};
inline constexpr RequestId<DataMovePB> SendDataMove{2, 6};
inline constexpr RequestId<PBString> MayDichChuyenThuong{2, 7};
inline constexpr RequestId<PBString> MayDichChuyenVip{2, 8};
inline constexpr RequestId<PBIntInt> AdminTP{2, 9};
inline constexpr RequestId<PBInt> UpdateMove{2, 10};
inline constexpr RequestId<IdleInfoPB> UpdatePositionIdle{2, 11};
inline constexpr RequestId<PBIntInt> UpdatePosStatic{2, 12};
inline constexpr RequestId<PBIntInt> PlayerTelePos{2, 13};
inline constexpr RequestId<PBBool> BatTatFly{2, 14};
inline constexpr RequestId<PBLong> GetInfoOtherPlayer{2, 15};
inline constexpr RequestId<PBIntLong> ThachDau{2, 16};
inline constexpr RequestId<MapIntIntPB> PlayerSetIndexBiThuat{2, 18};
inline constexpr RequestId<PBLong> TraThu{2, 18};
inline constexpr RequestId<PBIntInt> UpgradeSkill{2, 19};
inline constexpr RequestId<MapIntIntPB> PlayerSetIndexSkill{2, 20};
inline constexpr RequestId<ClienCreateBulletPB> SendInfoCreateBullet{2, 21};
inline constexpr RequestId<ClienSendAttackPB> SendInfoAttackSuccess{2, 22};
inline constexpr RequestId<ClienCreateBulletPB> SendInfoCreateBulletBiThuat{2, 23};
inline constexpr RequestId<ClienSendAttackPB> SendInfoAttackSuccessBiThuat{2, 24};
inline constexpr RequestId<NoRecord> PlayerRevival{2, 25};
inline constexpr RequestId<PBInt> SendUseSachBiThuat{2, 26};
inline constexpr RequestId<PBInt> SendUpgradeBiThuat{2, 27};
inline constexpr RequestId<PBInt> SendGhepSachMoBiThuat{2, 28};
inline constexpr RequestId<PBInt> SendGhepSachNangBiThuat{2, 29};
inline constexpr RequestId<PBIntInt> SendTachSachMoBiThuat{2, 30};
inline constexpr RequestId<PBIntInt> SendTachManhSachMoBiThuat{2, 31};
inline constexpr RequestId<PBIntInt> UseItemResources{2, 32};
inline constexpr RequestId<PBIntInt> DoiQuaSk{2, 35};
inline constexpr RequestId<PBInt> PlayerChatNpc{2, 40};
inline constexpr RequestId<PBInt> TraLoiQuestionAction{2, 41};
inline constexpr RequestId<PBIntInt> PlayerQuayCuaHangKhoBau{2, 41};
inline constexpr RequestId<PBInt> TraLoiQuestionActionNpcToDoi{2, 42};
inline constexpr RequestId<PBInt> PlayerChatNpcToDoi{2, 43};
inline constexpr RequestId<PBIntLong> donateNgoc{2, 48};
inline constexpr RequestId<PBIntString> TangVeKimCuong{2, 49};
inline constexpr RequestId<PBIntLong> TangKimCuong{2, 49};
inline constexpr RequestId<PBLong> PlayerGetItem{2, 50};
inline constexpr RequestId<PBIntLong> PlayerDropItem{2, 53};
inline constexpr RequestId<PBIntLong> PlayerSetStateItem{2, 54};
inline constexpr RequestId<DiemTiemNangDataPB> SetPointLevelUp{2, 55};
inline constexpr RequestId<PBLong> PlayerSetFlagId{2, 56};
inline constexpr RequestId<PBLong> PlayerInviteToDoi{2, 57};
inline constexpr RequestId<PBLong> PlayerAcceptJoinToDoi{2, 58};
inline constexpr RequestId<NoRecord> PlayerQuitToDoi{2, 59};
inline constexpr RequestId<PBString> PlayerGetInfoTargetToDoi{2, 60};
inline constexpr RequestId<NoRecord> PlayerCreateToDoi{2, 61};
inline constexpr RequestId<PBLong> PlayerXinVaoToDoi{2, 62};
inline constexpr RequestId<PBLong> PlayerDuyetDonXinToDoi{2, 63};
inline constexpr RequestId<PBBool> PlayerLockToDoi{2, 64};
inline constexpr RequestId<NoRecord> PlayerGetAllDonXin{2, 65};
inline constexpr RequestId<PBLong> PlayerDenyDonXin{2, 66};
inline constexpr RequestId<PBIntInt> ExchangeGift{2, 70};
inline constexpr RequestId<NoRecord> PlayerGetInfoDiemDanh{2, 71};
inline constexpr RequestId<NoRecord> PlayerGetGiftDiemDanh{2, 72};
inline constexpr RequestId<NoRecord> PlayerGetInfoCooldownAll{2, 73};
inline constexpr RequestId<PBInt> PlayerRemoveNotice{2, 74};
inline constexpr RequestId<PBIntIntIntIntInt> PlayerGetKyGuiEquipList{2, 75};
inline constexpr RequestId<PBIntLongLong> PlayerSaleKyGui{2, 77};
inline constexpr RequestId<PBLong> PlayerBuyKyGuiItem{2, 79};
inline constexpr RequestId<PBLong> PlayerCancelSaleKyGui{2, 80};
inline constexpr RequestId<PBLong> PlayerExtendSaleKyGui{2, 81};
inline constexpr RequestId<PBIntInt> PlayerListSaleKyGui{2, 82};
inline constexpr RequestId<PBIntInt> MergeSvo{2, 89};
inline constexpr RequestId<NoRecord> PlayerFreeRev{2, 90};
inline constexpr RequestId<PBIntInt> ChonDieuUoc{2, 91};
inline constexpr RequestId<PBInt> TeleByRadarNamek{2, 92};
inline constexpr RequestId<PBInt> ThuHoachDauThan{2, 93};
inline constexpr RequestId<PBIntBool> UpgradeCayDauThan{2, 94};
inline constexpr RequestId<PBLongBool> PlayerTuongTacVeTinh{2, 95};
inline constexpr RequestId<PBLong> ChangeEquipToCollection{2, 96};
inline constexpr RequestId<PBInt> ChangeItemToCollection{2, 97};
inline constexpr RequestId<NoRecord> GetInfoSuuTam{2, 98};
inline constexpr RequestId<PBLong> CheckFakeIdPlayer{2, 99};
inline constexpr RequestId<PBInt> SendCaptchaSuccess{2, 100};
inline constexpr RequestId<PBLong> NhapMaGioiThieu{2, 101};
inline constexpr RequestId<NoRecord> GetDataHoaHong{2, 102};
inline constexpr RequestId<NoRecord> PlayerGetInfoCooldownSkillByEquip{2, 102};
inline constexpr RequestId<NoRecord> GetNgocFromHoaHong{2, 103};
inline constexpr RequestId<PBString> DoiTen{2, 109};
inline constexpr RequestId<PBLongBoolInt> ActiveSkin{2, 110};
inline constexpr RequestId<PBIntLong> AddSkinVaoBST{2, 111};
inline constexpr RequestId<PBIntIntBool> DucLoBST{2, 112};
inline constexpr RequestId<PBIntLongInt> KhamNgocBST{2, 113};
inline constexpr RequestId<PBIntLongLong> UseSkinInBST{2, 114};
inline constexpr RequestId<PBInt> GoNgocKhamBST{2, 115};
inline constexpr RequestId<PBIntLong> XoaSkin{2, 116};
inline constexpr RequestId<PBLong> UseChiSoDBSkin{2, 117};
inline constexpr RequestId<PBLong> ResetSkin{2, 118};
inline constexpr RequestId<PBString> SetPassLv2{2, 119};
inline constexpr RequestId<PBStringString> ChangePassLv2{2, 120};
inline constexpr RequestId<PBStringStringString> ChangePassByPassLv2{2, 121};
inline constexpr RequestId<NoRecord> NhanRuongVanChuyen{2, 123};
inline constexpr RequestId<NoRecord> TraRuongVanChuyen{2, 124};
inline constexpr RequestId<NoRecord> DoiRuongVanChuyen{2, 125};

// Forge
inline constexpr RequestId<EquipUpgradePB> UpgradeEquip{3, 4};
inline constexpr RequestId<PBLong> EquipSeparation{3, 5};
inline constexpr RequestId<PBLongBoolInt> EquipUpStar{3, 6};
inline constexpr RequestId<PBLongBoolInt> OtherUpgrade{3, 7};
inline constexpr RequestId<PBIntLongLong> AttachDaQuyToEquip{3, 8};
inline constexpr RequestId<PBLong> RemoveDaQuyFromEquip{3, 9};
inline constexpr RequestId<PBLong> TaiCheEquip{3, 10};
inline constexpr RequestId<PBIntInt> TaiCheItem{3, 11};
inline constexpr RequestId<PBLong> GiaHanVatPham{3, 12};
inline constexpr RequestId<PBLong> DoiManhPet{3, 13};
inline constexpr RequestId<PBLongLong> ChuyenHoa{3, 14};
inline constexpr RequestId<PBLong> BienDoiVatPhamDeTu{3, 15};
inline constexpr RequestId<InfoNangNgocKhamPB> NangCapLevelNgoc{3, 16};
inline constexpr RequestId<EquipUpgradePB> DotPhaEquip{3, 17};

// Skill slots
inline constexpr RequestId<PBListInt> SetSlotSkill{4, 3};

// Item use and sale
inline constexpr RequestId<PBIntInt> SuDungVatPham{5, 2};
inline constexpr RequestId<PBIntInt> SellVatPhamToServer{5, 3};
inline constexpr RequestId<PBLong> SellEquipToServer{5, 4};

// Events, welfare, packs and wheels
inline constexpr RequestId<PBInt> SendJoinVongQuay{6, 1};
inline constexpr RequestId<PBIntInt> SendStartVongQuay{6, 2};
inline constexpr RequestId<PBIntInt> SendReciveGifVonghQuayByNumber{6, 3};
inline constexpr RequestId<PBInt> SendPlayerExitVongQuay{6, 4};
inline constexpr RequestId<NoRecord> PhucLoiData{6, 5};
inline constexpr RequestId<PBInt> CollectPhucLoiOnl{6, 6};
inline constexpr RequestId<PBIntInt> ReceiveGiftPhucLoi{6, 6};
inline constexpr RequestId<NoRecord> ReceiveGiftPhucLoiAll{6, 7};
inline constexpr RequestId<NoRecord> VipData{6, 8};
inline constexpr RequestId<NoRecord> BuyPremium{6, 9};
inline constexpr RequestId<PBIntInt> RequestGoiNap{6, 10};
inline constexpr RequestId<PBInt> BuyGoiNangDong{6, 11};
inline constexpr RequestId<NoRecord> GetInfoNapTuan{6, 12};
inline constexpr RequestId<NoRecord> GetInfoGoiHoTro{6, 14};
inline constexpr RequestId<NoRecord> GetInfoNangDong{6, 15};
inline constexpr RequestId<NoRecord> GetInfoGoiKmTuan{6, 16};
inline constexpr RequestId<NoRecord> GetInfoGoiNapTet{6, 17};
inline constexpr RequestId<PBInt> NhanGoiNapTet{6, 18};
inline constexpr RequestId<PBInt> GetLinkInfo{6, 20};
inline constexpr RequestId<NoRecord> ThanhTuuData{6, 30};
inline constexpr RequestId<PBInt> NhanThanhTuu{6, 31};
inline constexpr RequestId<NoRecord> GetInfoHoanTra{6, 40};
inline constexpr RequestId<NoRecord> GetInfoGiftCode{6, 50};
inline constexpr RequestId<PBInt> GetDataVongQuayQuaiVat{6, 51};
inline constexpr RequestId<PBInt> StartVongQuayQuaiVat{6, 52};

// Chat
inline constexpr RequestId<ChatPB> SendChat{7, 1};
inline constexpr RequestId<NoRecord> ReadAllChatHeThong{7, 5};

// Guild
inline constexpr RequestId<NoRecord> SearchListGuild{8, 1};
inline constexpr RequestId<PBIntString> CreateNewGuild{8, 2};
inline constexpr RequestId<PBString> SearchListGuildByName{8, 3};
inline constexpr RequestId<PBInt> SearchListGuildById{8, 4};
inline constexpr RequestId<NoRecord> GetMyGuild{8, 5};
inline constexpr RequestId<PBLong> MasterInviteGuildMember{8, 6};
inline constexpr RequestId<PBString> MasterInviteGuildMemberByName{8, 7};
inline constexpr RequestId<PBIntBool> AcceptInviteJoinGuild{8, 8};
inline constexpr RequestId<PBInt> CancelRequestJoinGuild{8, 9};
inline constexpr RequestId<PBInt> PlayerSendJoinGuild{8, 10};
inline constexpr RequestId<PBLong> MasterAcceptJoinGuild{8, 11};
inline constexpr RequestId<PBLong> MasterDenyJoinGuild{8, 12};
inline constexpr RequestId<NoRecord> DisbandGuild{8, 13};
inline constexpr RequestId<NoRecord> ListGuildMemberWait{8, 14};
inline constexpr RequestId<PBInt> ListGuildHistoryLog{8, 15};
inline constexpr RequestId<NoRecord> ListGuildMember{8, 16};
inline constexpr RequestId<PBLong> KickGuildMember{8, 17};
inline constexpr RequestId<PBIntLong> SetChucVuNguoiChoi{8, 18};
inline constexpr RequestId<PBLong> PlayerJoinGuildByPlayerId{8, 19};
inline constexpr RequestId<NoRecord> ExitGuildMember{8, 21};
inline constexpr RequestId<PBInt> PlayerOpenNewTech{8, 22};
inline constexpr RequestId<PBInt> PlayerUpgradeTech{8, 23};
inline constexpr RequestId<PBInt> PlayerRollNewTech{8, 24};
inline constexpr RequestId<PBString> PlayerEditGuildName{8, 25};
inline constexpr RequestId<PBString> PlayerEditSlogan{8, 26};
inline constexpr RequestId<PBLong> PlayerCongHien{8, 27};
inline constexpr RequestId<NoRecord> GuildUpLevel{8, 32};

// Missions
inline constexpr RequestId<PBInt> PlayerChatWithNpc{9, 1};
inline constexpr RequestId<PBInt> ReceiveMissionRewardByNpc{9, 2};
inline constexpr RequestId<NoRecord> CompleteMissionFastByButton{9, 2};
inline constexpr RequestId<NoRecord> ChildMissionCompleteFromClient{9, 3};
inline constexpr RequestId<NoRecord> SkipMission{9, 4};
inline constexpr RequestId<NoRecord> ReceiveMissionDaily{9, 10};
inline constexpr RequestId<NoRecord> CompleteMissionDaily{9, 11};
inline constexpr RequestId<NoRecord> CancelMissionDaily{9, 12};
inline constexpr RequestId<NoRecord> NhanNvAn{9, 13};
inline constexpr RequestId<NoRecord> DoiNvAn{9, 14};
inline constexpr RequestId<NoRecord> BaoCaoNvAn{9, 15};
inline constexpr RequestId<NoRecord> FirstCallInfoNvAn{9, 16};

// Friends and party
inline constexpr RequestId<NoRecord> GetListFriend{10, 1};
inline constexpr RequestId<NoRecord> GetListInviteFriend{10, 2};
inline constexpr RequestId<PBLong> InviteAddFriend{10, 3};
inline constexpr RequestId<PBLong> RemoveInviteFriend{10, 4};
inline constexpr RequestId<PBLong> AcceptInviteFriend{10, 5};
inline constexpr RequestId<PBLong> RemoveFriend{10, 6};
inline constexpr RequestId<NoRecord> GetListKeThu{10, 7};
inline constexpr RequestId<NoRecord> GetInfoToDoi{10, 10};
inline constexpr RequestId<PBLong> InviteToDoi{10, 11};
inline constexpr RequestId<PBLong> AcceptJoinToDoi{10, 12};
inline constexpr RequestId<PBLong> KickPlayerToDoi{10, 13};
inline constexpr RequestId<NoRecord> PlayerExitToDoi{10, 14};
inline constexpr RequestId<NoRecord> PlayerDisbandToDoi{10, 15};
inline constexpr RequestId<NoRecord> ExitInfoToDoi{10, 16};

// Battle modes, arenas, boss hunts and duels
inline constexpr RequestId<NoRecord> GetInfoPhoBanDefault{11, 1};
inline constexpr RequestId<PBInt> StartPhoBan{11, 2};
inline constexpr RequestId<NoRecord> JoinChienDich{11, 2};
inline constexpr RequestId<NoRecord> JoinPhoBan{11, 3};
inline constexpr RequestId<NoRecord> ChangeMapTongBoHaiQuan{11, 5};
inline constexpr RequestId<NoRecord> ChangeMapChienDich{11, 5};
inline constexpr RequestId<NoRecord> GetInfoArenaPhoBanDaiChien{11, 9};
inline constexpr RequestId<PBInt> JoinDaiChienMorvath{11, 10};
inline constexpr RequestId<PBInt> SendBuffDaiChienMorvath{11, 11};
inline constexpr RequestId<PBLong> CreateRoomDauTruongHaiTac{11, 12};
inline constexpr RequestId<PBIntString> JoinDauTruongHaiTac{11, 13};
inline constexpr RequestId<PBIntInt> DauTruongHaiTacChangeTeam{11, 14};
inline constexpr RequestId<PBInt> DauTruongHaiTacOut{11, 15};
inline constexpr RequestId<PBIntLong> DauTruongHaiTacKick{11, 16};
inline constexpr RequestId<PBInt> DauTruongHaiTacReady{11, 17};
inline constexpr RequestId<NoRecord> DauTruongHaiTacListRoom{11, 18};
inline constexpr RequestId<PBInt> GetInfoPhoBan{11, 19};
inline constexpr RequestId<PBInt> JoinDauTruongMorvath{11, 20};
inline constexpr RequestId<NoRecord> RegisterDaiHoiVoThuat{11, 20};
inline constexpr RequestId<NoRecord> GetInfoGiaTocChien{11, 23};
inline constexpr RequestId<PBInt> JoinDaiChienGiaToc{11, 24};
inline constexpr RequestId<NoRecord> JoinTieuDoiChien{11, 25};
inline constexpr RequestId<PBInt> JoinMapThuThach{11, 31};
inline constexpr RequestId<PBInt> JoinPhuBan{11, 31};
inline constexpr RequestId<NoRecord> JoinDauTruongSucManh{11, 31};
inline constexpr RequestId<PBBool> PlayerActiveAutoAttack{11, 32};
inline constexpr RequestId<PBInt> ChonPhuPhepSaoDen{11, 33};
inline constexpr RequestId<NoRecord> GetInfoThapThuThach{11, 33};
inline constexpr RequestId<NoRecord> JoinSanBossOmega{11, 35};
inline constexpr RequestId<NoRecord> PhuBanGetGift{11, 35};
inline constexpr RequestId<NoRecord> JoinSanBossRong7Sao{11, 36};
inline constexpr RequestId<NoRecord> JoinDtacmong{11, 37};
inline constexpr RequestId<NoRecord> JoinSanBossFide{11, 38};
inline constexpr RequestId<NoRecord> JoinSanBossADR{11, 39};
inline constexpr RequestId<NoRecord> RegisterDaiHoiVoThuat_NhiDong{11, 40};
inline constexpr RequestId<PBIntLong> RequestDauTruongHaiTac{11, 40};
inline constexpr RequestId<NoRecord> RegisterDaiHoiVoThuat_NgoaiHang{11, 41};
inline constexpr RequestId<PlayerAcceptPkPB> AcceptDauTruongHaiTac{11, 41};
inline constexpr RequestId<PBIntLong> SendPk{11, 50};
inline constexpr RequestId<PBIntLong> PlayerThachDau{11, 50};
inline constexpr RequestId<PBLong> SendAccecpPk{11, 51};
inline constexpr RequestId<PBLong> PlayerDongYThachDau{11, 51};
inline constexpr RequestId<PBInt> SenInfoBoss{11, 60};
inline constexpr RequestId<PBInt> PlayerJoinSpecialByIdBoss{11, 62};
inline constexpr RequestId<NoRecord> JoinSonThuyPk{11, 64};
inline constexpr RequestId<PBInt> ChonPhuSTPK{11, 65};
inline constexpr RequestId<NoRecord> OutPhoBan{11, 70};
inline constexpr RequestId<NoRecord> JoinMapThapSuKien{11, 71};
inline constexpr RequestId<NoRecord> GiaoTrungRanThan{11, 72};

// Shop
inline constexpr RequestId<BuyItemShopRequestPB> SendBuyItem{12, 2};
inline constexpr RequestId<NoRecord> SendGetTimeShopItem{12, 3};

// Gift code, rankings, password and timed skin
inline constexpr RequestId<PBString> UseGiftCode{14, 1};
inline constexpr RequestId<PBIntLong> GetRankInfo{14, 2};
inline constexpr RequestId<PBStringString> DoiMatKhau{14, 3};
inline constexpr RequestId<PBLong> SuDungSkin3Day{14, 4};

// Disciple
inline constexpr RequestId<PBLong> PlayerUseDeTu{15, 1};
inline constexpr RequestId<PBIntLongLong> PlayerSetStateEquipDeTu{15, 2};
inline constexpr RequestId<ClienCreateBulletPB> PlayerCreateBulletDeTu{15, 3};
inline constexpr RequestId<ClienSendAttackPB> PlayerBulletDeTuAttackSuccess{15, 4};
inline constexpr RequestId<ClienCreateBulletPB> PlayerCreateBulletBiThuatDeTu{15, 5};
inline constexpr RequestId<ClienSendAttackPB> PlayerBulletDeTuAttackBiThuatSuccess{15, 6};
inline constexpr RequestId<IdleInfoPB> DeTuMoveToTarget{15, 11};
inline constexpr RequestId<PBIntInt> UpdatePositionDeTu{15, 12};
inline constexpr RequestId<PBIntIntLong> DeTuUseItem{15, 14};
inline constexpr RequestId<PBIntLong> DeTuUpgradeSkill{15, 15};
inline constexpr RequestId<PBIntLong> DeTuUseSachBiThuat{15, 16};
inline constexpr RequestId<PBIntLong> DeTuUpgradeSkillBiThuat{15, 17};
inline constexpr RequestId<PBLongBoolInt> PlayerThucTinhDeTu{15, 18};
inline constexpr RequestId<PBLongBool> PlayerNangSaoDeTu{15, 19};
inline constexpr RequestId<PBLong> PlayerTaiCheDeTu{15, 20};
inline constexpr RequestId<PBLong> PlayerGetInfoCooldownDeTu{15, 21};
inline constexpr RequestId<PBLong> PlayerTayChiSoDeTu{15, 22};
inline constexpr RequestId<PBLong> GetTimeItemByDeTu{15, 23};
inline constexpr RequestId<PBIntLong> DeTuUseSkillFromEquip{15, 24};
inline constexpr RequestId<PBInt> UpdateStateDeTu{15, 26};
inline constexpr RequestId<NoRecord> HopThePlayerNormal{15, 27};
inline constexpr RequestId<PBLong> PlayerGetInfoOtherDeTu{15, 30};
inline constexpr RequestId<PBLong> GetInfoidSkinBSTDT{15, 31};
inline constexpr RequestId<PBLong> BatChiSoDBSkinDeTu{15, 32};
inline constexpr RequestId<PBString> DoiTenDeTu{15, 33};
inline constexpr RequestId<PBLong> DoiSkillDeTu{15, 34};

// Trade
inline constexpr RequestId<PBLong> AskTradeItem{17, 20};
inline constexpr RequestId<PBLong> AcceptTradeItem{17, 21};
inline constexpr RequestId<LockTradeDataPB> LockListItemTrade{17, 22};
inline constexpr RequestId<NoRecord> ConfirmTradeItem{17, 23};
inline constexpr RequestId<NoRecord> CancelTradeItem{17, 24};
inline constexpr RequestId<NoRecord> HuyConfirmTradeItem{17, 24};

// Test
inline constexpr RequestId<NoRecord> AddExpGuildTest{99, 1};

} // namespace Request
} // namespace solvarin
