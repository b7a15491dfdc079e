#pragma once

#include <cstdint>
#include <string>

// clang-format off
/// Applies X to the name and the type of each record that is a tuple of values, one of the templates of
/// ValueRecords.hpp.
#define SOLVARIN_VALUE_TUPLES(X) \
    X(PBInt, PBValue<std::int32_t>) X(PBLong, PBValue<std::int64_t>) X(PBString, PBValue<std::string>) \
    X(PBFloat, PBValue<float>) X(PBBool, PBValue<bool>) \
    X(PBIntInt, PBKeyValue<std::int32_t, std::int32_t>) X(PBIntLong, PBKeyValue<std::int32_t, std::int64_t>) \
    X(PBIntString, PBKeyValue<std::int32_t, std::string>) X(PBLongLong, PBKeyValue<std::int64_t, std::int64_t>) \
    X(PBLongString, PBKeyValue<std::int64_t, std::string>) \
    X(PBIntBool, PBPair<std::int32_t, bool>) X(PBLongBool, PBPair<std::int64_t, bool>) \
    X(PBBoolBool, PBPair<bool, bool>) X(PBStringString, PBPair<std::string, std::string>) \
    X(PBIntIntInt, PBTriple<std::int32_t, std::int32_t, std::int32_t>) \
    X(PBIntIntLong, PBTriple<std::int32_t, std::int32_t, std::int64_t>) \
    X(PBIntLongInt, PBTriple<std::int32_t, std::int64_t, std::int32_t>) \
    X(PBIntLongLong, PBTriple<std::int32_t, std::int64_t, std::int64_t>) \
    X(PBIntIntBool, PBTriple<std::int32_t, std::int32_t, bool>) \
    X(PBLongBoolInt, PBTriple<std::int64_t, bool, std::int32_t>) \
    X(PBStringStringString, PBTriple<std::string, std::string, std::string>)

/// Applies X to the name of every record that is a structure of its own.
#define SOLVARIN_STRUCTURED_RECORDS(X) \
    /* ValueRecords.hpp */ \
    X(PBBoolIntLong) X(PBIntIntIntInt) X(PBIntIntIntIntInt) X(PBListInt) X(PBListLong) X(ListLongPB) \
    X(PBListIntById) X(PBListIntInt) \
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

/// Applies X to the name of every record, and for a tuple of values to its type after the name.
#define SOLVARIN_RECORDS(X) SOLVARIN_VALUE_TUPLES(X) SOLVARIN_STRUCTURED_RECORDS(X)
// clang-format on

namespace solvarin {

struct Schema;

/// Stands where a message or a request carries no body.
struct NoRecord {};

template <class T>
struct PBValue;
template <class K, class V>
struct PBKeyValue;
template <class A, class B>
struct PBPair;
template <class A, class B, class C>
struct PBTriple;

#define SOLVARIN_NAME_TUPLE(Name, ...) using Name = __VA_ARGS__;
SOLVARIN_VALUE_TUPLES(SOLVARIN_NAME_TUPLE)
#undef SOLVARIN_NAME_TUPLE

#define SOLVARIN_DECLARE_STRUCTURE(Name) struct Name;
SOLVARIN_STRUCTURED_RECORDS(SOLVARIN_DECLARE_STRUCTURE)
#undef SOLVARIN_DECLARE_STRUCTURE

#define SOLVARIN_DECLARE_SCHEMA(Name, ...) const Schema& SchemaOf(const Name*);
SOLVARIN_RECORDS(SOLVARIN_DECLARE_SCHEMA)
#undef SOLVARIN_DECLARE_SCHEMA

const Schema& SchemaOf(const NoRecord*);

/// One of the types above.
template <class T>
concept WireRecord = requires(const T* record) { SchemaOf(record); };

} // namespace solvarin
