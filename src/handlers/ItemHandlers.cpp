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
}

void EquipUpStar(const EquipUpstarResponsePB& pb) {
    Game().Inventory().CallSub_HandleUpgrade(pb);
    Ui().Hub().CallUpdataUpgradeResporn(pb.Success);
}

void TaiCheSucces(const PBString& result) {
    CanvasNotice::Instance()->ShowTextNotice(result.Value);
    Ui().Hub().CallUpdataUpgradeResporn(true);
}

void TradeSuccess(const TradeDataCompletedPB& pb) {
    CanvasNotice::Instance()->ShowTextNotice("Giao Dịch Thành Công");
    Game().Trade().UpdateActionTrade(TradeStep::Done);
    Game().Inventory().HandlePlayerTradeDone(pb);
}

auto AnnounceTradeStep(TradeStep step) {
    return [step] { Game().Trade().UpdateActionTrade(step); };
}

void RegisterBag(WorldHandlerTable& table) {
    table.On(UPDATE_MAX_SLOT_RESOURCE, UpdateMaxSlotResource);
    table.On(LIST_GIFT_ITEM, [](const auto& pb) { Ui().Popups().ShowPopupReward(pb); });
    table.On(NEW_LIST_EQUIP, [](const auto& pb) { Game().Inventory().HandleNewItem(pb); });
    table.On(BUY_ITEM_SHOP, [](const auto& pb) { Game().Inventory().CallSub_HandleListItemBuy(pb); });
    table.OnOrDefault(TIME_ITEMS, [](const auto& pb) { Game().Inventory().CallSub_TimeItems(pb.Maps); });
    table.On(REMOVE_EQUIP, [](const auto& pb) { Game().Inventory().RemoveItemFromInv(pb); });
    table.On(UPDATE_RESOURCE, [](const auto& pb) { Game().Inventory().UpdateVatPham(pb); });
    table.On(UPDATE_EQUIP, [](const auto& pb) { Game().Inventory().UpdateItemEquip(pb); });
    table.On(UPDATE_STATE_ITEM, [](const auto& pb) { Game().Inventory().UpdateItem(pb); });
    table.OnAny(TIME_THUOC_HOI_PHUC, [] { Game().Me().CallSub_CooldownBtnUseHp(); });
    table.Note(TIME_SHOP_ITEM, "TimeShopItem");
    table.Note(COLLECT_BATTLE_ITEM, "kết quả mua vật phẩm trong bang hội");
    table.Ignore(BAG);
    table.Ignore(UPDATE_BAG);
    table.Ignore(RESOURCE_PLAYER);
}

void RegisterForge(WorldHandlerTable& table) {
    // A failed upgrade that returns no equipment is a record of defaults.
    table.OnOrDefault(EQUIP_UPGRADE, [](const auto& pb) { Game().Inventory().CallSub_HandleUpgrade(pb); });
    table.OnOrDefault(OTHER_UPGRADE, [](const auto& pb) { Game().Inventory().CallSub_HandleUpgrade(pb); });
    table.On(EQUIP_UPSTAR, EquipUpStar);
    table.On(ATTACH_DA_QUY_TO_EQUIP, [](const auto& pb) { Game().Inventory().CallSub_AttachDaQuyToEquip(pb); });
    table.On(REMOVE_DA_QUY_FROM_EQUIP, [](const auto& pb) { Game().Inventory().CallSub_RemoveNgocFromEquip(pb); });
    table.On(TAI_CHE_SUCCESS, TaiCheSucces);
    table.On(CHUYEN_HOA_DATA, [](const auto& pb) { Game().Inventory().UpdateItemEquip(pb); });
    table.Note(MERGE_WAPONE, "Ghép đá Wapone");
    table.Ignore(EQUIP_SEPARATION);
}

void RegisterTrade(WorldHandlerTable& table) {
    table.On(ASK_TRADE, [](const auto& pb) { Ui().Prompts().ShowPopupInviteTrade(pb.Key, pb.Value); });
    table.On(ACCEPT_TRADE, [](const auto& pb) { Game().Trade().PlayerAcceptTrade(pb); });
    table.On(TRADE_DATA, [](const auto& pb) { Game().Trade().PlayerLockItemTrade(pb); });
    table.OnAny(CONFIRM_TRADE, AnnounceTradeStep(TradeStep::PartnerConfirmed));
    table.OnAny(HUY_CONFIRM_TRADE, AnnounceTradeStep(TradeStep::ConfirmationWithdrawn));
    table.OnAny(CANCEL_TRADE, AnnounceTradeStep(TradeStep::Cancelled));
    table.OnAny(END_TIME_TRADE, AnnounceTradeStep(TradeStep::TimedOut));
    table.OnOrDefault(TRADE_SUCCESS, TradeSuccess);
}

void RegisterMarket(WorldHandlerTable& table) {
    table.On(SHOP_KI_GUI_SEVER, [](const auto& pb) { Ui().Hub().CallKyGuiListBuy(pb); });
    table.On(SHOP_KI_GUI_PLAYER, [](const auto& pb) { Ui().Hub().CallKyGuiListSale(pb); });
    table.On(BUY_ITEM_KI_GUI_SUCCESS,
             [](const auto& pb) { Ui().Hub().CallIDKyGuiBuyssuccess(KyGuiState{pb.Key}, pb.Value); });
}

} // namespace

void RegisterItemHandlers(HandlerTable& table) {
    WorldHandlerTable world(table);
    RegisterBag(world);
    RegisterForge(world);
    RegisterTrade(world);
    RegisterMarket(world);
}

} // namespace solvarin::GameSocketHandler
