#include "ui/manager/PopupCatalogue.hpp"

#include "core/items/EquipData.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "protocol/records/DiscipleRecords.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "ui/PopupBase.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/items/PopupReward.hpp"
#include "world/GameManager.hpp"
#include "world/join/WorldEntry.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/DisplaySettings.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/state/MissionState.hpp"

namespace solvarin {
namespace {

/// The chat id of the bean tree, which has a popup of its own.
constexpr std::int32_t BeanTreeChatId = 1000;

/// Hands a popup its data, unless it is damaged.
template <class Popup, class... Data>
void ShowWith(Popup* popup, const Data&... data) {
    if (popup) {
        popup->Show(data...);
    }
}

} // namespace

PopupCatalogue& UiManager::Popups() {
    return Part<PopupCatalogue>();
}

void PopupCatalogue::ShowPopUpCharacter() {
    Game().Settings().SetToggleOpenMyStats(true);
    // WIRE(hud): TutorialController's CheckAction("SEND_MSG_QUEST")
    Game().Missions().ButtonSendCompleteMission(Enum_Step_Mission_1::MENU_NHAN_VAT);
    Show(PopupCharacterRow);
}

void PopupCatalogue::ShowPopUpDeTu() {
    Show(PopupCharacterRow);
    // WIRE(windows): press the window's tab button 1, the disciple tab
}

void PopupCatalogue::ShowTabGiaToc() {
    Show(PopupCharacterRow);
    // WIRE(windows): GetPopUpCharacter()->ShowTabGiaToc()
}

void PopupCatalogue::OpenPOpupToDoi() {
    Show(PopupCharacterRow);
    // WIRE(windows): press the window's tab button 4, CloseAllTab() on that features tab, press its header button 2
}

void PopupCatalogue::SenChatRieng(const PlayerProperties& /*player*/) {
    Show(PopupCharacterRow);
    // WIRE(windows): GetPopUpCharacter()->ShowChatRieng(player)
}

void PopupCatalogue::SenChatRieng(const RankPB& /*rank*/) {
    Show(PopupCharacterRow);
    // WIRE(windows): GetPopUpCharacter()->ShowChatRiengRank(rank)
}

void PopupCatalogue::ClosePopUpCharacter() {
    Game().Settings().SetToggleOpenMyStats(false);
    Close(PopupCharacterRow);
}

void PopupCatalogue::UpdateKickBoTrangBi() {
    if (Find(PopupCharacterRow)) {
        ReportAbsent({.component = "UiTiemNang"});
    }
}

void PopupCatalogue::ShowPopupShowInfoEquip(const EquipPB& pb, ItemState state) {
    ShowPopupShowInfoEquip(EquipData(pb), state);
}

void PopupCatalogue::ShowPopupShowInfoEquip(const EquipData& /*equipData*/, ItemState /*state*/) {
    // WIRE(windows): GetPopupShowInfoEquip()->Show(equipData, state), if the getter gives one
}

void PopupCatalogue::ShowPopupShowInfoItem(std::int64_t /*id*/, std::int64_t /*count*/, ItemState /*state*/) {
    // WIRE(windows): GetPopupShowInfoItem()->Show(id, count, the item's row or placeholder, state)
}

void PopupCatalogue::ShowPopupShowInfoItem(std::int64_t /*id*/, std::int64_t /*count*/, ItemState /*state*/,
                                           std::int32_t /*fakeLevel*/, const std::string& /*fakeDes*/) {
    // WIRE(windows): the same, with the shown level and text replaced
}

void PopupCatalogue::ShowPopupShowInfoItem(const EquipData* equipData, ItemState state, std::int64_t id,
                                           std::int64_t count) {
    if (!equipData) {
        ShowPopupShowInfoItem(id, count, state);
        return;
    }
    EquipData shown = *equipData;
    if (state == ItemState::TRADE_BAG || state == ItemState::TRADE_SLOT || state == ItemState::BAG_CUONGHOA) {
        shown.state = state;
    }
    ShowPopupShowInfoEquip(shown, ItemState::None);
}

void PopupCatalogue::ShowPopupReward(const ListGiftItemPB& gifts) {
    ShowWith(GetPopupReward(), gifts);
}

void PopupCatalogue::ShowPopupReward(std::int32_t id, std::int32_t value) {
    ShowWith(GetPopupReward(), id, value);
}

void PopupCatalogue::ShowPopupReward(const std::vector<GeneralItemPB>& gifts) {
    ShowWith(GetPopupReward(), gifts);
}

void PopupCatalogue::ShowPopupReward(Enum_AddNewItems source, const OrderedMap<std::int32_t, std::int64_t>& counts,
                                     const std::vector<EquipPB>& equips) {
    ShowPopupReward(source, counts, equips, {});
}

void PopupCatalogue::ShowPopupReward(Enum_AddNewItems source, const OrderedMap<std::int32_t, std::int64_t>& counts,
                                     const std::vector<EquipPB>& equips, const std::vector<DeTuPB>& disciples) {
    ShowWith(GetPopupReward(), source, counts, equips, disciples);
}

void PopupCatalogue::OpenHuongDanTab(Enum_HuongDanShowType link) {
    switch (link) {
        case Enum_HuongDanShowType::SHOP_VAT_PHAM_MOI:
            ShowShopVatPhamMoi();
            break;
        case Enum_HuongDanShowType::CAY_DAU_THAN:
            CanvasNotice::Instance()->ShowNoticeYesNo("Bạn có muốn dịch chuyển đến Cây Đậu thần không?",
                                                      {this, &PopupCatalogue::GoToBeanTree});
            break;
        case Enum_HuongDanShowType::SHOP_DIEM_NANG_DONG:
            ShowShopDiemNangDong();
            break;
        case Enum_HuongDanShowType::SHOP_BUA:
            ShowShopBua();
            break;
    }
}

void PopupCatalogue::GoToBeanTree() {
    Game().Entry().SpawnPlayerFirstLogin();
}

void PopupCatalogue::ShowPopupWorldMap() {
    if (IsOpenWorld(Game().Map().TypeMapCurrent())) {
        Show(PopupWorldMapRow);
    }
}

void PopupCatalogue::ShowPopupDie() {
    CloseAllPopup();
    Show(DiePopupRow);
}

void PopupCatalogue::ShowNpcChat1(std::int32_t chatId, std::int32_t /*acceptedMission*/,
                                  const MissionInfo* /*missionInfo*/) {
    if (chatId == BeanTreeChatId) {
        ShowPopupDauThan();
    } else {
        // WIRE(quests): GetPopupNpcChat1()->Show(chatId, acceptedMission, missionInfo)
    }
}

void PopupCatalogue::ShowChatNpcEvent(const QuestionNpcPb& /*pb*/) {
    // WIRE(quests): GetPopupNpcChat1()->ShowEvent(pb)
}

void PopupCatalogue::ShowPopupRegister() {
    CloseAllPopup();
    Show(RegisterRow);
}

void PopupCatalogue::ShowPopupInfoDetu(const DeTuData& /*data*/) {
    if (Game().Me().GetMyProperties().HeathPointCur <= 0) {
        CanvasNotice::Instance()->ShowTextNotice("Hiện tại không thể thực hiện thao tác này!");
    } else {
        ReportAbsent(PopupInfoDeTuRow);
    }
}

void PopupCatalogue::UpdateCountRegis(std::int32_t /*count*/) {
    // WIRE(hud): UpdateCountRegis(count) on the BattleUiPopup of FindNode(BattleUiPopupRow), if there is one
}

PopupBase* PopupCatalogue::GetPopupSuKien() {
    PopupBase* popup = Find(PopupSuKienRow);
    if (!popup) {
        ShowPopupSuKien();
    }
    return popup;
}

} // namespace solvarin
