#pragma once

// clang-format off
/// Applies X to the name of every record.
#define SOLVARIN_RECORDS(X) \
    /* ValueRecords.hpp */ \
    X(PBInt) X(PBLong) X(PBString) X(PBFloat) X(PBBool) X(PBIntInt) X(PBIntLong) X(PBIntString) X(PBIntBool) \
    X(PBLongLong) X(PBLongString) X(PBLongBool) X(PBBoolBool) X(PBStringString) X(PBIntIntInt) X(PBIntIntLong) \
    X(PBIntLongInt) X(PBIntLongLong) X(PBIntIntBool) X(PBLongBoolInt) X(PBBoolIntLong) X(PBStringStringString) \
    X(PBIntIntIntInt) X(PBIntIntIntIntInt) X(PBListInt) X(PBListLong) X(ListLongPB) X(PBListIntById) X(PBListIntInt) \
    X(PBListIntLong) X(PBListIntString) X(ListPBLongString) X(MapLongIntPB) X(MapIntLongPB) X(MapIntIntPB) \
    /* LoginRecords.hpp */ \
    X(ValidatePB) X(LoginInfoPB) X(PlayerInfoPB) \
    /* CharacterRecords.hpp */ \
    X(MainCharacterPB) X(PropsInfoPB) X(OtherCharacterPB) X(UpdateValuePB) X(LevelUpPB) X(DiemTiemNangDataPB) \
    X(ChiSoNgocPB) X(InfoOtherPlayerPB) X(CharacterDataPB) X(UpgradeCapNhanVatPB) X(UpdateMaxHP) X(ExpInfoPB) \
    X(UpdateDanhHieu) \
    /* MovementRecords.hpp */ \
    X(MoveInfoPB) X(IdleInfoPB) X(ToTargetPB) X(DataMovePB) X(DataMoveToClientPB) X(UpdatePosPB) X(PBEnemyTP) \
    /* CombatRecords.hpp */ \
    X(ClienCreateBulletPB) X(ClienSendAttackPB) X(InfoTypePB) X(AttackInfoPB) X(HieuUngPB) X(ListHieuUngPB) \
    X(PositionPB) X(BossWarningPB) \
    /* SkillRecords.hpp */ \
    X(SkillDataPB) X(SkillInfoPB) X(ListSkillDataPB) X(UpgradeSkillSuccessPB) X(LearningSkillRemain) \
    /* DiscipleRecords.hpp */ \
    X(DeTuPB) X(DeTuDataSpawnPB) X(DeTuOtherInfoPB) X(DiemTiemNangDeTuPB) X(PBCooldownSkill) \
    /* MapRecords.hpp */ \
    X(EnemyInfoPB) X(ListEnemyPB) X(EnemyDataPB) X(SpawnEnemyNewPB) X(NPCInfoPB) X(VeTinhInfoPB) X(DauThanPB) \
    X(AreaInfoPB) X(ListAreaInfoPB) X(BattleDropItemPB) X(ListDropItemPB) X(InfoMapToPlayerJoinPB) X(DropItemPB) \
    X(MapPropsPB) \
    /* ItemRecords.hpp */ \
    X(EquipPB) X(GalleryPB) X(BagPB) X(UpdateEquipPB) X(UpdateResourcePB) X(EquipInfoPB) X(PlayerSetItemInMainPB) \
    X(PlayerSetStateItemPB) \
    /* RewardRecords.hpp */ \
    X(GeneralItemPB) X(ListGiftItemPB) X(AddNewItemPB) X(ReceiveGiftPB) X(ResultVongQuayPB) \
    /* ForgeRecords.hpp */ \
    X(EquipUpgradePB) X(UpgradeEquipResponsePB) X(EquipUpstarResponsePB) X(KhamDaQuyToEquipResponsePB) \
    X(EquipSeparationResponsePB) X(InfoNangNgocKhamPB) X(MergeWaponePB) X(EquipUpgradeInfoPB) \
    X(EquipUpgradeDaRatePB) X(EquipUpgradeInfoPacketPB) X(UpgradeDaTrangBiResponsePB) \
    /* TradeRecords.hpp */ \
    X(LockTradeDataPB) X(TradeDataPB) X(TradeDataCompletedPB) X(ItemKiGuiPB) X(InfoShopKiGuiPB) X(KyGuiShopPB) \
    /* ShopRecords.hpp */ \
    X(BuyItemShopRequestPB) X(BuyItemShopReponsePB) X(InfoShopPlayerPB) X(TimeItemShopPB) X(VipDataPB) \
    X(VongQuayDataPB) X(PhucLoiDataPB) X(BattlePassPB) X(ThanhTuuPB) X(HoaHongChildPB) X(HoaHongDataPB) \
    /* MissionRecords.hpp */ \
    X(ChildMissionPB) X(MissionDataPB) X(MissionDailyDataPB) X(QuestionNpcPb) \
    /* ChatRecords.hpp */ \
    X(ChatPB) X(MessagePB) X(ListChatHeThongPB) \
    /* SocialRecords.hpp */ \
    X(InfoCharacterPB) X(MyFriendPB) X(ListCharacterPB) X(AddFriendPB) X(ToDoiInfoPB) X(ToDoiShortPB) \
    X(ListToDoiShortPB) X(InfoPlayerPB) X(ShortInfoCharacerPB) X(ListShortInfoCharacerPB) \
    /* GuildRecords.hpp */ \
    X(GuildInfoPBResponse) X(ListGuildInfoPB) X(GuildLogInfoPB) X(ListGuildLogInfoPB) X(UpdateGuildIdPB) \
    X(UpdateGuildDaoKhoBau) X(EditGuildPB) \
    /* BattleModeRecords.hpp */ \
    X(InfoPhoBanPB) X(BattleStatePB) X(BossWordlInfoPB) X(RankPB) X(LeaderBoardPB) X(ResultThachDauPB) \
    X(PlayerAcceptPkPB) X(PlayerGetAcceptPkPB) X(DauTruongHaiTacPlayerPB) X(DauTruongHaiTacRoomPB) \
    X(DauTruongHaiTacRoomShortPB) X(DauTruongHaiTacListRoomPB) X(BattleRoomTrainInfoPB) X(ListBattleRoomTrainInfoPB) \
    X(BossDataPB) X(BattleResultPB) X(PhuBanDataPB)
// clang-format on

namespace solvarin {

struct Schema;

/// Stands where a message or a request carries no body.
struct NoRecord {};

#define SOLVARIN_DECLARE_RECORD(Name) \
    struct Name;                      \
    const Schema& SchemaOf(const Name*);
SOLVARIN_RECORDS(SOLVARIN_DECLARE_RECORD)
#undef SOLVARIN_DECLARE_RECORD

const Schema& SchemaOf(const NoRecord*);

/// One of the types above.
template <class T>
concept WireRecord = requires(const T* record) { SchemaOf(record); };

} // namespace solvarin
