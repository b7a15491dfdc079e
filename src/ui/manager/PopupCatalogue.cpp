#include "ui/manager/PopupCatalogue.hpp"

#include "core/items/EquipData.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "items/details/PopupShowInfoEquip.hpp"
#include "items/details/PopupShowInfoItem.hpp"
#include "progression/character/PopupCharacter.hpp"
#include "progression/character/TabTinhNang.hpp"
#include "protocol/records/DiscipleRecords.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "social/npc/PopupNpcChat1.hpp"
#include "ui/PopupBase.hpp"
#include "ui/hud/idle/BattleUiPopup.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/tutorial/TutorialController.hpp"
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

const ItemInfo& RowOf(std::int64_t itemId) {
    return UtilityCode::GetItemInfoOrPlaceholder(static_cast<std::int32_t>(itemId));
}

} // namespace

PopupCatalogue& UiManager::Popups() {
    return Part<PopupCatalogue>();
}

void PopupCatalogue::ShowPopUpCharacter() {
    Open<PopupCharacter>();
}

void PopupCatalogue::ShowPopUpDeTu() {
    Open<PopupCharacter>(PopupCharacter::DiscipleTab);
}

void PopupCatalogue::ShowTabGiaToc() {
    Open<PopupCharacter>(PopupCharacter::GuildTab);
}

void PopupCatalogue::OpenPOpupToDoi() {
    if (PopupCharacter* window = Open<PopupCharacter>(TabTinhNang::Row); window && window->GetTabTinhNang()) {
        window->GetTabTinhNang()->ShowUiToDoi();
    }
}

void PopupCatalogue::SenChatRieng(const PlayerProperties& player) {
    if (PopupCharacter* window = Open<PopupCharacter>()) {
        window->ShowChatRieng(player);
    }
}

void PopupCatalogue::SenChatRieng(const RankPB& rank) {
    if (PopupCharacter* window = Open<PopupCharacter>()) {
        window->ShowChatRiengRank(rank);
    }
}

void PopupCatalogue::ClosePopUpCharacter() {
    Close<PopupCharacter>();
}

void PopupCatalogue::UpdateKickBoTrangBi() {
    if (Find<PopupCharacter>()) {
        ReportAbsent("UiTiemNang");
    }
}

void PopupCatalogue::ShowPopupShowInfoEquip(const EquipPB& pb, ItemState state) {
    ShowPopupShowInfoEquip(EquipData(pb), state);
}

void PopupCatalogue::ShowPopupShowInfoEquip(const EquipData& equipData, ItemState state) {
    Open<PopupShowInfoEquip>(equipData, state);
}

void PopupCatalogue::ShowPopupShowInfoItem(std::int64_t id, std::int64_t count, ItemState state) {
    Open<PopupShowInfoItem>(id, count, RowOf(id), state);
}

void PopupCatalogue::ShowPopupShowInfoItem(std::int64_t id, std::int64_t count, ItemState state, std::int32_t fakeLevel,
                                           const std::string& fakeDes) {
    Open<PopupShowInfoItem>(id, count, RowOf(id), state, fakeLevel, fakeDes);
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
    Open<PopupReward>(gifts);
}

void PopupCatalogue::ShowPopupReward(std::int32_t id, std::int32_t value) {
    Open<PopupReward>(id, value);
}

void PopupCatalogue::ShowPopupReward(const std::vector<GeneralItemPB>& gifts) {
    Open<PopupReward>(gifts);
}

void PopupCatalogue::ShowPopupReward(Enum_AddNewItems source, const OrderedMap<std::int32_t, std::int64_t>& counts,
                                     const std::vector<EquipPB>& equips) {
    ShowPopupReward(source, counts, equips, {});
}

void PopupCatalogue::ShowPopupReward(Enum_AddNewItems source, const OrderedMap<std::int32_t, std::int64_t>& counts,
                                     const std::vector<EquipPB>& equips, const std::vector<DeTuPB>& disciples) {
    Open<PopupReward>(source, counts, equips, disciples);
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

void PopupCatalogue::ShowNpcChat1(std::int32_t chatId, std::int32_t acceptedMission, const MissionInfo* missionInfo) {
    if (chatId == BeanTreeChatId) {
        ShowPopupDauThan();
    } else if (PopupNpcChat1* dialogue = GetPopupNpcChat1()) {
        dialogue->Show(chatId, acceptedMission, missionInfo);
    }
}

void PopupCatalogue::ShowChatNpcEvent(const QuestionNpcPb& pb) {
    if (PopupNpcChat1* dialogue = GetPopupNpcChat1()) {
        dialogue->ShowEvent(pb);
    }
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

void PopupCatalogue::UpdateCountRegis(std::int32_t count) {
    if (const Node* strip = FindNode(BattleUiPopupRow)) {
        strip->GetComponent<BattleUiPopup>()->UpdateCountRegis(count);
    }
}

PopupBase* PopupCatalogue::GetPopupSuKien() {
    PopupBase* popup = Find(PopupSuKienRow);
    if (!popup) {
        ShowPopupSuKien();
    }
    return popup;
}

} // namespace solvarin
