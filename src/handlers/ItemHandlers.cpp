/*
 * Routes server messages about the bag, the forge, player trades and the consignment market. Most
 * handlers pass the record straight to the inventory or trade state, which does the real work;
 * others open a popup or prompt, or signal the UI hub. The registration functions choose how a
 * message without a record is treated, and that choice is part of the behaviour. Handlers run only
 * while a world exists, but none waits for a map join to finish, so bag and trade news is applied
 * at once.
 */
#include "core/notices/CanvasNotice.hpp"
#include "handlers/GameSocketHandler.hpp"
#include "handlers/WorldHandlerTable.hpp"
#include "protocol/records/ForgeRecords.hpp"
#include "protocol/records/RewardRecords.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "protocol/records/TradeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "ui/manager/InvitationPrompts.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/state/TradeState.hpp"

namespace solvarin::GameSocketHandler {
namespace {

using namespace CMDClient;

void UpdateMaxSlotResource(const PBIntInt& sizes) {
    Game().Inventory().CallSub_UpdateNumberSlotBag(sizes.Key, sizes.Value);
    Log::Info("UpdateMaxSlotResource {} {}", sizes.Key, sizes.Value);
}

// Only displays the items. Nothing is added to the inventory here, so the bag changes through
// other messages such as UPDATE_RESOURCE or NEW_LIST_EQUIP.
void ListGiftItem(const ListGiftItemPB& pb) {
    Log::Info(
        "Lệnh này nhận 1 list các vật phẩm để show ra 1 bảng hình ảnh các vật phẩm + số lượng, chỉ hiển thị - "
        "ko cập nhật vào tài nguyên - khi đc nhận quả, phần thưởng");
    Ui().Popups().ShowPopupReward(pb);
}

void NewEquip(const AddNewItemPB& pb) {
    Game().Inventory().HandleNewItem(pb);
}

void ListItemBuy(const BuyItemShopReponsePB& pb) {
    Game().Inventory().CallSub_HandleListItemBuy(pb);
}

void TimeItems(const MapIntLongPB& pb) {
    Game().Inventory().CallSub_TimeItems(pb.Maps);
}

void RemoveEquip(const PBListLong& pb) {
    Game().Inventory().RemoveItemFromInv(pb);
}

void UpdateResource(const UpdateResourcePB& pb) {
    Game().Inventory().UpdateVatPham(pb);
}

void UpdateEquip(const EquipPB& pb) {
    Game().Inventory().UpdateItemEquip(pb);
}

void GetUpdateStateItem(const MapLongIntPB& pb) {
    Game().Inventory().UpdateItem(pb);
}

// Takes no record because the arrival of the message is the whole news; that is why it is
// registered with OnAny.
void UpdateCdHoiPhuc() {
    Game().Me().CallSub_CooldownBtnUseHp();
}

// Timers accept a default record, so an empty map still reaches the inventory. The other bag
// handlers that take a record use On: a missing record changes nothing, rather than being applied
// as an item of zeros.
void RegisterBag(WorldHandlerTable& table) {
    table.On(UPDATE_MAX_SLOT_RESOURCE, UpdateMaxSlotResource);
    table.On(LIST_GIFT_ITEM, ListGiftItem);
    table.On(NEW_LIST_EQUIP, NewEquip);
    table.On(BUY_ITEM_SHOP, ListItemBuy);
    table.OnOrDefault(TIME_ITEMS, TimeItems);
    table.On(REMOVE_EQUIP, RemoveEquip);
    table.On(UPDATE_RESOURCE, UpdateResource);
    table.On(UPDATE_EQUIP, UpdateEquip);
    table.On(UPDATE_STATE_ITEM, GetUpdateStateItem);
    table.OnAny(TIME_THUOC_HOI_PHUC, UpdateCdHoiPhuc);
    table.Note(TIME_SHOP_ITEM, "TimeShopItem");
    table.Note(COLLECT_BATTLE_ITEM, "kết quả mua vật phẩm trong bang hội");
    table.Ignore(BAG);
    table.Ignore(UPDATE_BAG);
    table.Ignore(RESOURCE_PLAYER);
}

// Both upgrade messages end in the same inventory call, which sees only the record. Code that must
// tell them apart has to do it here.
void EquipUpgrade(const UpgradeEquipResponsePB& pb) {
    Game().Inventory().CallSub_HandleUpgrade(pb);
}

void OtherUpgrade(const UpgradeEquipResponsePB& pb) {
    Game().Inventory().CallSub_HandleUpgrade(pb);
}

// The inventory is updated before the hub is told of success or failure, so a screen that reads
// the item on this signal finds the new state.
void EquipUpStar(const EquipUpstarResponsePB& pb) {
    Game().Inventory().CallSub_HandleUpgrade(pb);
    Ui().Hub().CallUpdataUpgradeResporn(pb.Success);
}

void AttachDaQuyToEquip(const KhamDaQuyToEquipResponsePB& pb) {
    Game().Inventory().CallSub_AttachDaQuyToEquip(pb);
}

void RemoveNgocFromEquip(const PBLong& pb) {
    Game().Inventory().CallSub_RemoveNgocFromEquip(pb);
}

// The message itself means success, so the hub is given a fixed true. The record carries only the
// text to show, and without a record neither the notice nor the signal happens.
void TaiCheSucces(const PBString& result) {
    CanvasNotice::Instance()->ShowTextNotice(result.Value);
    Ui().Hub().CallUpdataUpgradeResporn(true);
}

// The converted piece is treated as an ordinary equipment update, through the same call as
// UpdateEquip.
void ChuyenHoaSucces(const EquipPB& pb) {
    Game().Inventory().UpdateItemEquip(pb);
}

void RegisterForge(WorldHandlerTable& table) {
    // A failed upgrade that returns no equipment is a record of defaults.
    table.OnOrDefault(EQUIP_UPGRADE, EquipUpgrade);
    table.OnOrDefault(OTHER_UPGRADE, OtherUpgrade);
    table.On(EQUIP_UPSTAR, EquipUpStar);
    table.On(ATTACH_DA_QUY_TO_EQUIP, AttachDaQuyToEquip);
    table.On(REMOVE_DA_QUY_FROM_EQUIP, RemoveNgocFromEquip);
    table.On(TAI_CHE_SUCCESS, TaiCheSucces);
    table.On(CHUYEN_HOA_DATA, ChuyenHoaSucces);
    table.Note(MERGE_WAPONE, "Ghép đá Wapone");
    table.Ignore(EQUIP_SEPARATION);
}

void PlayerAskTrade(const PBLongString& pb) {
    Ui().Prompts().ShowPopupInviteTrade(pb.Key, pb.Value);
}

void PlayerAcceptTrade(const PBLong& pb) {
    Game().Trade().PlayerAcceptTrade(pb);
}

void PlayerLockItemTrade(const TradeDataPB& pb) {
    Game().Trade().PlayerLockItemTrade(pb);
}

// The next handlers, like this one, carry no data: the message id alone decides the step, and the
// trade state receives it through one common call.
void PlayerConfirmTrade() {
    Game().Trade().UpdateActionTrade(TradeStep::PartnerConfirmed);
}

void PlayerHuyConfirmTrade() {
    Game().Trade().UpdateActionTrade(TradeStep::ConfirmationWithdrawn);
}

void PlayerCancelTrade() {
    Game().Trade().UpdateActionTrade(TradeStep::Cancelled);
}

void TradeEndTime() {
    Game().Trade().UpdateActionTrade(TradeStep::TimedOut);
}

// A result counts only while a trade is open. Otherwise it is logged as a warning and dropped
// before the notice, the step change and the inventory update, so its new pieces aren't added.
void TradeSuccess(const TradeDataCompletedPB& pb) {
    if (!Game().Trade().IsOpen()) {
        Log::Warning("A trade's result of {} new pieces came with no trade open, and is ignored",
                     pb.listEquipAdds.size());
        return;
    }
    CanvasNotice::Instance()->ShowTextNotice("Giao Dịch Thành Công");
    // The trade is marked done before the inventory takes in the result. The guard above relies on
    // the trade state, so keep it ahead of this line.
    Game().Trade().UpdateActionTrade(TradeStep::Done);
    Game().Inventory().HandlePlayerTradeDone(pb);
}

// Steps without a record use OnAny, requests with data use On. The final result uses OnOrDefault,
// because a player who gives items and receives none has still completed a trade; with On, an
// empty record could leave the trade window waiting.
void RegisterTrade(WorldHandlerTable& table) {
    table.On(ASK_TRADE, PlayerAskTrade);
    table.On(ACCEPT_TRADE, PlayerAcceptTrade);
    table.On(TRADE_DATA, PlayerLockItemTrade);
    table.OnAny(CONFIRM_TRADE, PlayerConfirmTrade);
    table.OnAny(HUY_CONFIRM_TRADE, PlayerHuyConfirmTrade);
    table.OnAny(CANCEL_TRADE, PlayerCancelTrade);
    table.OnAny(END_TIME_TRADE, TradeEndTime);
    table.OnOrDefault(TRADE_SUCCESS, TradeSuccess);
}

void CallKyGuiListBuy(const InfoShopKiGuiPB& pb) {
    Ui().Hub().CallKyGuiListBuy(pb);
}

void CallKyGuiListSale(const InfoShopKiGuiPB& pb) {
    Ui().Hub().CallKyGuiListSale(pb);
}

// The key is a plain number on the wire and becomes a KyGuiState without a range check, so the hub
// may be given a value that matches no named state.
void CallIDKyGuiBuyssuccess(const PBIntLong& pb) {
    Ui().Hub().CallIDKyGuiBuyssuccess(KyGuiState{pb.Key}, pb.Value);
}

// The two shop lists accept defaults, so an empty shop still refreshes its screen. A purchase
// result needs a record, since its key and value say what happened.
void RegisterMarket(WorldHandlerTable& table) {
    table.OnOrDefault(SHOP_KI_GUI_SEVER, CallKyGuiListBuy);
    table.OnOrDefault(SHOP_KI_GUI_PLAYER, CallKyGuiListSale);
    table.On(BUY_ITEM_KI_GUI_SUCCESS, CallIDKyGuiBuyssuccess);
}

} // namespace

// The four groups bind different message ids, so their order here doesn't matter.
void RegisterItemHandlers(HandlerTable& table) {
    WorldHandlerTable world(table);
    RegisterBag(world);
    RegisterForge(world);
    RegisterTrade(world);
    RegisterMarket(world);
}

} // namespace solvarin::GameSocketHandler
