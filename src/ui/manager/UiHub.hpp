#pragma once

#include "world/WorldHub.hpp"

namespace solvarin {

enum class TradeStep : std::int32_t;

struct DeTuData;
struct PhoBanPanelData;

/// What became of an offer on the consignment market.
enum class KyGuiState : std::int32_t { BUY_SUCCESS = 1, EXTEND = 2, CANCLE_SALE = 3 };

/// Gives an event of the world's hub the names by which screens subscribe to it. Without a world they do nothing.
#define HUB_FORWARD(add, remove, event)                                \
    void add(const decltype(WorldHub::event)::Listener& listener) {    \
        if (WorldHub* world = World()) {                               \
            world->event.Add(listener);                                \
        }                                                              \
    }                                                                  \
    void remove(const decltype(WorldHub::event)::Listener& listener) { \
        if (WorldHub* world = World()) {                               \
            world->event.Remove(listener);                             \
        }                                                              \
    }

/// Everything that a screen can subscribe to; reached as `Ui().Hub()`. The rows read as those of `WorldHub`.
class UiHub : public Object {
    static WorldHub* World();

public:
    UiHub();
    ~UiHub() override;

    // clang-format off

    // Items, trade and the forge.
    HUB_EVENT(AddHandleUpdateUiSoLuongVp, RemoveHandleUpdateUiSoLuongVp, CallUpdateUiSoLuongVp, ())
    HUB_EVENT(AddHandleActionTrade, RemoveHandleActionTrade, HandleActionTrade, (TradeStep))
    HUB_EVENT(AddHandleActionItemInTrade, RemoveHandleActionItemInTrade, CallHandleActionItemInTrade,
              (bool toBag, std::int64_t id, std::int64_t count))
    HUB_EVENT(AddHandlePushBagToSlot, RemoveHandlePushBagToSlot, CallUpdataPushBagToSlot,
              (std::int64_t id, std::int64_t count))
    HUB_EVENT(AddHandlePushSlotToBag, RemoveHandlePushSlotToBag, CallUpdataPushSlotToBag,
              (std::int64_t id, std::int64_t count))
    HUB_EVENT(AddHandleUpgradeResporn, RemoveHandleUpgradeResporn, CallUpdataUpgradeResporn, (bool success))

    // The consignment market.
    HUB_EVENT(AddHandle_GetKyGuiListBuy, RemoveHandle_GetKyGuiListBuy, CallKyGuiListBuy, (const InfoShopKiGuiPB&))
    HUB_EVENT(AddHandle_GetKyGuiListSale, RemoveHandle_GetKyGuiListSale, CallKyGuiListSale, (const InfoShopKiGuiPB&))
    HUB_EVENT(AddHandle_IDKyGuiBuyssuccess, RemoveHandle_IDKyGuiBuyssuccess, CallIDKyGuiBuyssuccess,
              (KyGuiState, std::int64_t offerId))
    HUB_EVENT(AddHandle_KyGuiItemSetup, RemoveHandle_KyGuiItemSetup, CallKyGuiItemSetup,
              (std::int64_t id, std::int32_t maxValue, const std::string& nameItem))
    HUB_EVENT(AddHandle_KyGuiEquipSetup, RemoveHandle_KyGuiEquipSetup, CallKyGuiEquipSetup,
              (std::int64_t id, std::int32_t maxValue, const std::string& nameItem))

    // Party and guild.
    HUB_EVENT(AddHandleUpdateInfoOtherToDoi, RemoveHandleUpdateInfoOtherToDoi, CallHandleUpdateInfoOtherToDoi,
              (const ListToDoiShortPB&))
    HUB_EVENT(AddHandleDataPartyReq, RemoveHandleDataPartyReq, CallPartyReq, (const ListCharacterPB&))
    HUB_EVENT(AddHandleLockParty, RemoveHandleLockParty, CalleLockParty, (const PBBool&))
    HUB_EVENT(AddHandleUpdateChucvugiatoc, RemoveHandleUpdateChucvugiatoc, CallUpdateChucvugiatoc, (const PBIntLong&))

    // The HUD. The server's ticker line is markup.
    HUB_EVENT(AddHandleServerNotive, RemoveHandleServerNotive, CallUpDataServerNotive, (const std::string& note))
    HUB_EVENT(AddHandleArea, RemoveHandleArea, CallUpDataArea, (const ListAreaInfoPB&))
    HUB_EVENT(AddHandleReddotNotice, RemoveHandleReddotNotice, NotifyReddotNotice,
              (const std::vector<std::int32_t>& kinds))
    HUB_EVENT(AddHandleUpdatetopBossTg, RemoveHandleUpdatetopDameBossTg, NotifyTopDameBoss, (const ListPBLongString&))
    HUB_EVENT(AddHandlePhoBanPanel, RemoveHandlePhoBanPanel, CallPhoBanPanel, (const BattleStatePB&))
    HUB_EVENT(AddHandleDataGiaTocChienPanel, RemoveHandleDataGiaTocChienPanel, CallDataGiaTocChienPanel,
              (const PBListIntInt&))
    HUB_EVENT(AddHandleDataThapPanel, RemoveHandleDataThapPanel, CallDataThapPanel, (const PBInt&))

    // Disciples: the one that the screens show, the one in use, and all of them. An HP or mana of -1 is unchanged.
    HUB_EVENT(AddHandle_GetInfoDetu, RemoveHandle_GetInfoDetu, NotifyInfoDetu, (const DeTuData&))
    HUB_EVENT(AddHandle_GetInfoDetuUsed, RemoveHandle_GetInfoDetuUsed, NotifyInfoDetuUsed, (const DeTuData&))
    HUB_EVENT(AddHandle_GetInfoAllDetu, RemoveHandle_GetInfoAllDetu, NotifyInfoAllDetu,
              (const std::vector<DeTuData>&, std::int64_t idInUse))
    HUB_EVENT(AddHandle_UpdateIdDetuUsed, RemoveHandle_UpdateIdDetuUsed, Call_UpdateIdDetu, (std::int64_t idInUse))
    HUB_EVENT(AddHandle_UpdateCurentHpMPDetu, RemoveHandle_UpdateCurentHpMPDetu, Call_UpdateCurentHpMPDetu,
              (std::int64_t hp, std::int64_t mana))
    HUB_EVENT(AddHandle_UpdateCurentHpMPDetuUsed, RemoveHandle_UpdateCurentHpMPDetuUsed, Call_UpdateCurentHpMPDetuUsed,
              (std::int64_t hp, std::int64_t mana))
    HUB_EVENT(AddHandle_CallUpdateTimeItemDeTu, RemoveHandle_CallUpdateTimeItemDeTu, Call_CallUpdateTimeItemDeTu,
              (const RemainingTimes&))
    HUB_EVENT(AddHandle_CheckBoCuongHoa, RemoveHandle_CheckBoCuongHoa, NotifyCheckBoCuongHoa, ())

    // Battle modes and rankings.
    HUB_EVENT(AddHandlePhoBan, RemoveHandlePhoBan, CallUpDataPhoBan, (const PhoBanPanelData&))
    HUB_EVENT(AddHandleUpgradeRanking, RemoveHandleUpgradeRanking, CallUpdataUpgradeRanking, (const LeaderBoardPB&))
    HUB_EVENT(AddHandleInfoBossData, RemoveHandleInfoBossData, CallDataInfoBossData, (const BossWordlInfoPB&))
    HUB_EVENT(AddHandleSoLuongPLayerVoDai, RemoveHandleSoLuongPLayerVoDai, CallDataInfoSoLuongPLayerVoDai,
              (const PBInt&))
    HUB_EVENT(AddHandleSoLuongPLayerGiaTocChien, RemoveHandleSoLuongPLayerGiaTocChien,
              CallDataInfoSoLuongPLayerGiaTocChien, (const PBInt&))

    // Wheels, welfare and packs.
    HUB_EVENT(AddHandleDataVongQuay, RemoveHandleDataVongQuay, CallUpdataDataVongQuay, (const VongQuayDataPB&))
    HUB_EVENT(AddHandleDiamondVongQuay, RemoveHandleDiamondVongQuay, CallUpdataDiamondVongQuay, (std::int64_t diamonds))
    HUB_EVENT(AddHandleListCode, RemoveHandleListCode, CallDataListCode, (const ListPBLongString&))
    HUB_EVENT(AddHandlePhucLoiOnl, RemoveHandlePhucLoiOnl, CallDataPhucLoiOnl, (const PhucLoiDataPB&))
    HUB_EVENT(AddHandleThanhTuuData, RemoveHandleThanhTuuData, CallDataThanhTuuData, (const ThanhTuuPB&))
    HUB_EVENT(AddHandleInfodiemdanh, RemoveHandleInfodiemdanh, CallDataInfodiemdanh, (const PBIntBool&))
    HUB_EVENT(AddHandleUpdateUiNapTuan, RemoveHandleUpdateUiNapTuan, CallUpdateUiNapTuan, (const PBListIntInt&))
    HUB_EVENT(AddHandleUpdateGoiHoTro, RemoveHandleUpdateGoiHoTro, CallUpdateGoiHoTro, (const PhucLoiDataPB&))
    HUB_EVENT(AddHandleUpdateKmTuan, RemoveHandleUpdateKmTuan, CallUpdateKmTuan, (const PhucLoiDataPB&))
    HUB_EVENT(AddHandleUpdateGoiNangDong, RemoveHandleUpdateGoiNangDong, CallUpdateGoiNangDong, (const PhucLoiDataPB&))
    HUB_EVENT(AddHandleUpdateGoiGoiNapTet, RemoveHandleUpdateGoiGoiNapTet, CallUpdateGoiNapTet, (const BattlePassPB&))
    HUB_EVENT(AddHandleUpdateGoiHoanTra, RemoveHandleUpdateGoiHoanTra, CallUpdateGoiHoanTra, (const PBIntInt&))

    // From the world: the fixed step, for countdowns.
    HUB_FORWARD(AddHandleUpdateTimeCooldownUpgradeNhanTHuat, RemoveHandleUpdateTimeCooldownUpgradeNhanTHuat,
                NotifyFixUpdate)

    // From the world: the local character.
    HUB_FORWARD(AddHandleUpdateMyPos, RemoveHandleUpdateMyPos, NotifyMyPos)
    HUB_FORWARD(AddHandleUpdatePlayerPropertyPoint, RemoveHandleUpdatePlayerPropertyPoint, NotifyMyAttributes)
    HUB_FORWARD(AddHandleUpdateMyPlayerProperties, RemoveHandleUpdateMyPlayerProperties, NotifyMyProperties)
    HUB_FORWARD(AddHandleUpdateHpUI, RemoveHandleUpdateHpUI, CallSubUpdateMyHp)
    HUB_FORWARD(AddHandleUpdateMpUI, RemoveHandleUpdateMpUI, CallSubUpdateMyMana)
    HUB_FORWARD(AddHandleLevelXpUI, RemoveHandleLevelXpUI, NotifyMyExp)
    HUB_FORWARD(AddHandleDie, RemoveHandleDie, CallSub_MyPlayerDie)
    HUB_FORWARD(AddHandleVip, RemoveHandleVip, NotifyInfoVIP)

    // From the world: items.
    HUB_FORWARD(AddHandleUpdateBagInfo, RemoveHandleUpdateBagInfo, NotifyMyInv)
    HUB_FORWARD(AddHandleUpdateMoneyUI, RemoveHandleUpdateMoneyUI, NotifyMoney)
    HUB_FORWARD(AddUpdateBagSize, RemoveUpdateBagSize, NotifyNumberSlotBag)
    HUB_FORWARD(Addsub_ItemTimeUI, Removesub_ItemTimeUI, NotifyTimeItems)

    // From the world: skills, the target and auto-play.
    HUB_FORWARD(AddHandleLoadItemSkill, RemoveHandleLoadItemSkill, NotifyMyTreeSkill)
    HUB_FORWARD(AddHandleMapsSkill, RemoveHandleMapsSkill, NotifyChangeEquipSkill)
    HUB_FORWARD(AddHandleMapsBiThuat, RemoveHandleMapsBiThuat, NotifyChangeEquipBiThuat)
    HUB_FORWARD(AddHandleItemBiThuat, RemoveHandleItemBiThuat, NotifyChangeEquipBiThuat)
    HUB_FORWARD(AddHandleGanSkill, RemoveHandleGanSkill, NotifyEquipSkill)
    HUB_FORWARD(AddHandleGanBiThuat, RemoveHandleGanBiThuat, NotifyEquipBiThuat)
    HUB_FORWARD(AddHandleUpgradeSkill, RemoveHandleUpgradeSkill, NotifyMySkill)
    HUB_FORWARD(AddHandleUpgradeBiThuat, RemoveHandleUpgradeBiThuat, NotifyMyBiThuat)
    HUB_FORWARD(AddSubSelectTarget, RemoveSubSelectTarget, NotifySelectTarget)
    HUB_FORWARD(AddSubOffTarget, RemoveSubOffTarget, NotifyOffTarget)
    HUB_FORWARD(AddHandleOffAutoAtack, RemoveHandleOffAutoAtack, CallSub_StopAuto)

    // From the world: the map and missions.
    HUB_FORWARD(AddHandleLoadMiniMapInfo, RemoveHandleLoadMiniMapInfo, CallSub_UpdateInfoMiniMap)
    HUB_FORWARD(AddHandleWorldMap, RemoveHandleWorldMap, NotifyWorldMap)
    HUB_FORWARD(AddHandleUpdateLogMission, RemoveHandleUpdateLogMission, NotifyDescMission)
    HUB_FORWARD(AddHandleUpdateInfoMission, RemoveHandleUpdateInfoMission, NotifyInfoMission)
    HUB_FORWARD(AddHandleShowNpcChat, RemoveHandleShowNpcChat, NotifyNpcChat)

    // From the world: other players.
    HUB_FORWARD(AddHandleMiniChat, RemoveHandleMiniChat, NotifyChat)
    HUB_FORWARD(AddHandleUpdateListFriend, RemoveHandleUpdateListFriend, CallSub_UpdateListFriends)
    HUB_FORWARD(AddHandleUpdateListFriendReq, RemoveHandleUpdateListFriendReq, CallSub_UpdateListFriendsRequest)
    HUB_FORWARD(AddHandleUpdateListKethu, RemoveHandleUpdateListKethu, CallSub_UpdateListPker)
    HUB_FORWARD(AddHandleAddFriendToList, RemoveHandleAddFriendToList, CallSub_AddFriend)
    HUB_FORWARD(AddHandleRemoveFriendFromList, RemoveHandleRemoveFriendFromList, CallSub_RemoveFriend)
    HUB_FORWARD(AddHandleUpdateToDoi, RemoveHandleUpdateToDoi, NotifyInfoParty)
    HUB_FORWARD(AddHandleInviteToParty, RemoveHandleInviteToParty, CallSub_InviteToParty)
    HUB_FORWARD(AddHandleOpenTrade, RemoveHandleOpenTrade, NotifyAcceptTrade)
    HUB_FORWARD(AddHandleUpdateTradeItemLock, RemoveHandleUpdateTradeItemLock, NotifyLockItemTrade)
    HUB_FORWARD(AddHanleGetInfoGiaToc, RemoveHanleGetInfoGiaToc, NotifyGuildInfo)
    HUB_FORWARD(AddHanleGetListGiaToc, RemoveHanleGetListGiaToc, CallSub_ShowListGuildSearch)
    HUB_FORWARD(AddHanleUpdateListThanhVienGiaToc, RemoveHanleUpdateListThanhVienGiaToc,
                CallSub_ShowDanhSachThanhVienGiaToc)
    HUB_FORWARD(AddHanleUpdateListThanhVienGiaTocReq, RemoveHanleUpdateListThanhVienGiaTocReq,
                CallSub_ShowDanhSachThanhVienXinVaoGiaToc)
    HUB_FORWARD(AddHandleUpdateLogGiaToc, RemoveHandleUpdateLogGiaToc, CallSub_ShowLogGuild)

    // clang-format on
};

#undef HUB_FORWARD

} // namespace solvarin
