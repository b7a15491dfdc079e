#include "ui/manager/PopupCatalogue.hpp"

#include "core/items/EquipData.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "items/details/PopupShowInfoEquip.hpp"
#include "items/details/PopupShowInfoItem.hpp"
#include "items/exchange/PopupDoiHaoQuang.hpp"
#include "items/gift/PopupSendKc.hpp"
#include "items/guide/PopupSearching.hpp"
#include "items/shop/PopupChangeAtm.hpp"
#include "items/shop/PopupQuaTanThu.hpp"
#include "items/shop/PopupShop.hpp"
#include "items/shop/PopupTaoCode.hpp"
#include "items/shop/events/PopupSuKien.hpp"
#include "items/shop/events/VongQuay.hpp"
#include "items/trade/PopupTrade.hpp"
#include "items/welfare/PhucLoi.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/character/PopupCharacter.hpp"
#include "progression/disciples/PopupInfoDeTu.hpp"
#include "progression/potential/PopupUpgradeTiemNang.hpp"
#include "progression/skills/PopupGanSkill.hpp"
#include "progression/skills/PopupUpgradeSkill.hpp"
#include "protocol/records/DiscipleRecords.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "social/friends/PopupBanbeReq.hpp"
#include "social/guild/GuildPages.hpp"
#include "social/guild/TabGiaToc.hpp"
#include "social/npc/PopupNpcChat1.hpp"
#include "social/npc/PopupUocRongThan.hpp"
#include "social/players/OtherViews.hpp"
#include "social/players/PopupCommunicate.hpp"
#include "ui/hud/idle/BattleUiPopup.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/items/PopupReward.hpp"
#include "world/GameManager.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

PopupCatalogue& UiManager::Popups() {
    return Part<PopupCatalogue>();
}

PopupRegistry& UiManager::Screens() {
    return Popups();
}

void PopupCatalogue::ShowPopupShop(TypeShop typeShop) {
    Open<PopupShop>(typeShop);
}

void PopupCatalogue::ShowPopupQuaTanThu(const VipDataPB& vip) {
    Open<PopupQuaTanThu>(vip);
}

void PopupCatalogue::ShowPopupChangeAtm(std::int64_t money, std::int64_t gems, PAY_MENT_TYPE kind, std::int32_t id) {
    Open<popupChangeAtm>(money, gems, kind, id);
}

void PopupCatalogue::ShowPopupGioiThieu() {
    ShowPopupSuKien();
    if (auto* events = dynamic_cast<PopupSuKien*>(Find("PopupSuKien")); events && events->IsShown()) {
        events->ShowPopupPhucLoi();
        if (PhucLoi* welfare = events->Pages().Find<PhucLoi>()) {
            welfare->ShowGioiThieu();
        }
    }
}

void PopupCatalogue::ShowPopupTaoCode() {
    if (PopupTaoCode* builder = Get<PopupTaoCode>()) {
        builder->ShowTrade();
    }
}

void PopupCatalogue::ShowShopVatPhamMoi() {
    if (PopupShop* shop = Get<PopupShop>()) {
        shop->ShowShopVatPhamMoi();
    }
}

void PopupCatalogue::ShowShopDiemNangDong() {
    if (PopupShop* shop = Get<PopupShop>()) {
        shop->ShowShopDiemNangDong();
    }
}

void PopupCatalogue::ShowShopBua() {
    if (PopupShop* shop = Get<PopupShop>()) {
        shop->ShowShopBua();
    }
}

void PopupCatalogue::ShowPopUpDeTu() {
    Open<PopupCharacter>(PopupCharacter::DiscipleTab);
}

void PopupCatalogue::ShowTabGiaToc() {
    Open<PopupCharacter>(PopupCharacter::GuildTab);
}

PopupBase* PopupCatalogue::CheckGiaTocPopup() {
    PopupCharacter* window = Find<PopupCharacter>();
    if (!window || !window->IsShown()) {
        return nullptr;
    }
    PopupBase* tab = window->FindTabGiaToc();
    return tab && tab->IsShown() ? tab : nullptr;
}

void PopupCatalogue::ShowPopupDoiChuc(std::int64_t memberId) {
    Open<DoiChucVuGiaToc>(memberId);
}

void PopupCatalogue::OpenPOpupToDoi() {
    Open<PopupCharacter>(TabTinhNang::Row, TabTinhNang::PartyPage);
}

void PopupCatalogue::SenChatRieng(const PlayerProperties& player) {
    Open<PopupCharacter>(player);
}

void PopupCatalogue::SenChatRieng(const RankPB& rank) {
    Open<PopupCharacter>(rank);
}

void PopupCatalogue::UpdateKickBoTrangBi() {
    if (PopupCharacter* window = Find<PopupCharacter>()) {
        window->UpdateKickBoTrangBi();
    }
}

void PopupCatalogue::ShowPopUpUpgradeTiemNang(std::int32_t type, std::int32_t point) {
    Open<PopupUpgradeTiemNang>(type, std::int64_t{point});
}

void PopupCatalogue::ShowPopUpUpgradeSkill(std::int32_t index) {
    Open<PopupUpgradeSkill>(index);
}

void PopupCatalogue::ShowPopUpUpgradeBiThuat(std::int32_t id, TypeCharacter type) {
    if (PopupUpgradeSkill* popup = GetPopupUpgradeSkill()) {
        popup->ShowBiThuat(id, type);
    }
}

void PopupCatalogue::ShowPopUpUpgradeUeThoSkill(std::int64_t /*deTuId*/, std::int32_t index) {
    // The disciple is the selected one, which the popup reads.
    if (PopupUpgradeSkill* popup = GetPopupUpgradeSkill()) {
        popup->ShowNhanThuatDeTu(index);
    }
}

void PopupCatalogue::ShowPopUpUpgradeBiThuatDeTu(std::int64_t deTuId, std::int32_t id) {
    if (PopupUpgradeSkill* popup = GetPopupUpgradeSkill()) {
        popup->ShowBiThuatDeTu(deTuId, id);
    }
}

void PopupCatalogue::ShowPopUpGanNhanThuat(std::int32_t skill) {
    Open<PopupGanNhanThuat>(skill);
}

void PopupCatalogue::ShowPopUpGanBiThuat(std::int32_t skill) {
    Open<PopupGanBiThuat>(skill);
}

void PopupCatalogue::ShowPopupShowInfoEquip(const EquipPB& pb, ItemState state) {
    Open<PopupShowInfoEquip>(EquipData(pb), state);
}

void PopupCatalogue::ShowPopupShowInfoEquip(const EquipData& equipData, ItemState state) {
    Open<PopupShowInfoEquip>(equipData, state);
}

void PopupCatalogue::ShowPopupShowInfoItem(std::int64_t id, std::int64_t count, ItemState state) {
    Open<PopupShowInfoItem>(id, count, state);
}

void PopupCatalogue::ShowPopupShowInfoItem(std::int64_t id, std::int64_t count, ItemState state, std::int32_t fakeLevel,
                                           const std::string& fakeDes) {
    Open<PopupShowInfoItem>(id, count, state, fakeLevel, fakeDes);
}

void PopupCatalogue::ShowPopupShowInfoItem(const EquipData* equipData, ItemState state, std::int64_t id,
                                           std::int64_t count) {
    PopupShowInfoEquip::ShowDetails(*this, equipData, state, id, count);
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
    Open<PopupReward>(source, counts, equips, std::vector<DeTuPB>{});
}

void PopupCatalogue::ShowPopupReward(Enum_AddNewItems source, const OrderedMap<std::int32_t, std::int64_t>& counts,
                                     const std::vector<EquipPB>& equips, const std::vector<DeTuPB>& disciples) {
    Open<PopupReward>(source, counts, equips, disciples);
}

void PopupCatalogue::ShowPopupSearching(std::int32_t infoId) {
    const auto& guide = _ui.Catalogues().LoadDataHuongDanJson();
    const auto entry = std::ranges::find(guide, infoId, &HuongDanJson::itemInfo);
    if (entry != guide.end()) {
        Open<PopupSearching>(entry->description);
    }
}

void PopupCatalogue::ShowPopupTrade(const PlayerProperties& me, const PlayerProperties& partner) {
    Open<PopupTrade>(me, partner);
}

void PopupCatalogue::ShowPopupSendKc(std::int32_t type) {
    Open<popupSendKc>(type);
}

void PopupCatalogue::ShowPopupDoiVp(std::int32_t itemSubId) {
    Open<PopupDoiVp>(itemSubId);
}

void PopupCatalogue::ShowPopupDoiHQ(std::int32_t itemSubId) {
    Open<PopupDoiHaoQuang>(itemSubId);
}

void PopupCatalogue::ShowNpcChat1(std::int32_t chatId, std::int32_t acceptedMission, const MissionInfo* missionInfo) {
    Open<PopupNpcChat1>(chatId, acceptedMission, missionInfo);
}

void PopupCatalogue::ShowChatNpcEvent(const QuestionNpcPb& pb) {
    Open<PopupNpcChat1>(pb);
}

void PopupCatalogue::ShowPopupInfoDetu(const DeTuData& data) {
    if (Game().Me().GetMyProperties().HeathPointCur <= 0) {
        CanvasNotice::Instance()->ShowTextNotice("Hiện tại không thể thực hiện thao tác này!");
    } else {
        Open<PopupInfoDeTu>(data);
    }
}

void PopupCatalogue::OpenBattleUIPopup() {
    ShowWhenLoaded(BattleUiPopup::Row);
}

void PopupCatalogue::UpdateCountRegis(std::int32_t count) {
    if (const Node* strip = FindNode(BattleUiPopup::Row)) {
        strip->GetComponent<BattleUiPopup>()->UpdateCountRegis(count);
    }
}

PopupBase* PopupCatalogue::GetPopupSuKien() {
    PopupBase* popup = Find("PopupSuKien");
    if (!popup) {
        ShowPopupSuKien();
    }
    return popup;
}

void PopupCatalogue::ResultVongQuayQuaiVat(std::int32_t id, std::int32_t value) {
    if (auto* events = dynamic_cast<PopupSuKien*>(GetPopupSuKien())) {
        if (VongQuay* wheel = events->GetVongQuayQuaiVat()) {
            wheel->StartQuay(id, value);
        }
    }
}

void PopupCatalogue::ShowUiBanBeReq() {
    Get<PopupBanbeReq>()->ShowBanBeReq(SendMsgUtils::AcceptInviteFriend, SendMsgUtils::RemoveInviteFriend);
}

void PopupCatalogue::ShowUiGiaTocReq() {
    Get<PopupBanbeReq>()->ShowGiaTocMemberReq(SendMsgUtils::MasterAcceptJoinGuild, SendMsgUtils::MasterDenyJoinGuild);
}

void PopupCatalogue::ShowUiPartyReq() {
    Get<PopupBanbeReq>()->ShowPartyMemberReq(SendMsgUtils::PlayerDuyetDonXinToDoi, SendMsgUtils::PlayerDenyDonXin);
}

void PopupCatalogue::ShowPopupCommunicateRank(const RankPB& row) {
    Get<PopupCommunicate>()->ShowInfoRank(row);
}

void PopupCatalogue::ShowPopupCommunicateFriend(const InfoCharacterPB& player) {
    Get<PopupCommunicate>()->ShowInFriend(player);
}

void PopupCatalogue::ShowPopupCommunicateParty(const PartyInfoCharacter& member) {
    Get<PopupCommunicate>()->ShowInPartyMember(member);
}

void PopupCatalogue::ShowPopupCommunicateParty_Master(const PartyInfoCharacter& member) {
    Get<PopupCommunicate>()->ShowPartyMember_Master(member);
}

void PopupCatalogue::ShowCommunicateGiaToc(const InfoCharacterPB& member, ChucVuGiaToc mine, ChucVuGiaToc target) {
    Get<PopupCommunicate>()->ShowGuildMemberContact(member, mine, target);
}

void PopupCatalogue::ShowPopupRongThan(std::int32_t type) {
    Open<PopupUocRongThan>(type);
}

void PopupCatalogue::ShowPopupOtherCharacter(const InfoOtherPlayerPB& record) {
    Open<PopupOtherCharacter>(record);
}

void PopupCatalogue::ShowPopupOtherDeTu(const DeTuOtherInfoPB& record) {
    Open<PopupOtherDeTu>(record);
}

const std::vector<ChiSoNgocPB>* PopupCatalogue::GetListChiSoNgocCurrentOther() const {
    if (const PopupOtherDeTu* disciple = Find<PopupOtherDeTu>(); disciple && disciple->IsShown()) {
        return &disciple->ListChiSoNgocDaKham();
    }
    if (const PopupOtherCharacter* player = Find<PopupOtherCharacter>(); player && player->IsShown()) {
        return &player->ListChiSoNgocDaKham();
    }
    return nullptr;
}

} // namespace solvarin
