/*
 * Puts two sources of events behind one object: the events it holds itself through its base
 * classes, and those of the world's hub, for which it has only forwarding methods. A forwarded
 * call looks the world up afresh and hands the listener straight to the event there, so this class
 * keeps no pointer to the world and no record of who subscribed. The forwarding macro takes the
 * listener's type from the event's declaration in `WorldHub`, so a changed event changes both
 * methods with it. The macro is undefined again at the end, which keeps its name out of the files
 * that include this one.
 */
#pragma once

#include "ui/manager/hubs/BattleModeUiHub.hpp"
#include "ui/manager/hubs/DiscipleUiHub.hpp"
#include "ui/manager/hubs/HudUiHub.hpp"
#include "ui/manager/hubs/MarketUiHub.hpp"
#include "ui/manager/hubs/PartyUiHub.hpp"
#include "ui/manager/hubs/TradeUiHub.hpp"
#include "ui/manager/hubs/WelfareUiHub.hpp"
#include "world/WorldHub.hpp"

namespace solvarin {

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

/// Everything that a screen can subscribe to; reached as `Ui().Hub()`. Its own events lie in `ui/manager/hubs/`, one
/// file for each feature, where a new one is one row; the names below reach the world's events.
class UiHub : public Object,
              public TradeUiHub,
              public MarketUiHub,
              public PartyUiHub,
              public HudUiHub,
              public DiscipleUiHub,
              public BattleModeUiHub,
              public WelfareUiHub {
    // Looks up the hub of the running game on every call, and gives null while there is no
    // `GameManager`. Each forwarding method must therefore test the result before it uses it. A
    // subscription made without a world is dropped and not kept for later, so a screen that
    // subscribes too early has to do it again once the world exists. For example,
    // `AddHandleDie(listener)` calls this first, then either passes the listener to
    // `CallSub_MyPlayerDie.Add` or returns without a sign. Two pairs of names may share one event:
    // `AddHandleMapsBiThuat` and `AddHandleItemBiThuat` both lead to `NotifyChangeEquipBiThuat`.
    static WorldHub* World();

public:
    // Builds only the events of the base classes and subscribes to nothing in the world, so the
    // hub can be made before a world is there. Screens don't call this themselves:
    // `UiManager::Hub()` gets the one hub from its set of parts.
    UiHub();
    // Ends the hub's own events with its bases, but takes no forwarded listener out of the world's
    // events, because the hub doesn't know them. Such a listener is taken off through the matching
    // `Remove` name, while the world is still there.
    ~UiHub() override;

    // clang-format off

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
