#pragma once

#include "protocol/OrderedMap.hpp"
#include "protocol/RecordsFwd.hpp"
#include "ui/manager/PopupRegistry.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

enum class ChucVuGiaToc : std::int32_t;
enum class Enum_AddNewItems : std::int32_t;
enum class ItemState : std::int32_t;
enum class PAY_MENT_TYPE : std::int32_t;
enum class TypeCharacter : std::int32_t;
enum class TypeShop : std::int32_t;

struct DeTuData;
struct EquipData;
struct MissionInfo;
struct PartyInfoCharacter;
struct PlayerProperties;

/// Where a link in the item guide leads.
enum class Enum_HuongDanShowType : std::int32_t { SHOP_VAT_PHAM_MOI, CAY_DAU_THAN, SHOP_DIEM_NANG_DONG, SHOP_BUA };

/// Declares a popup: its row, `<Class>Row`, and the getter that creates it on first use. The getter gives null for a
/// screen that this client lacks; whoever calls it includes the popup's header.
#define POPUP(Class, getter, ...)                              \
    static constexpr PopupRow Class##Row{#Class, __VA_ARGS__}; \
    const bool Class##IsListed = List(Class##Row);             \
    template <class T = class Class>                           \
    T* getter() {                                              \
        return dynamic_cast<T*>(Get(Class##Row));              \
    }

/// Every popup of the world scene with its openers and closers; reached as `Ui().Popups()`.
class PopupCatalogue : public PopupRegistry {
public:
    using PopupRegistry::PopupRegistry;

    // The character window.

    template <class T = class PopupCharacter>
    T* GetPopUpCharacter() {
        return Get<T>();
    }
    void ShowPopUpCharacter();
    void ShowPopUpDeTu();
    void ShowTabGiaToc();
    void OpenPOpupToDoi();
    void SenChatRieng(const PlayerProperties& player);
    void SenChatRieng(const RankPB& rank);
    void ClosePopUpCharacter();
    /// Redraws the equipment set's page, if it exists.
    void UpdateKickBoTrangBi();
    /// The guild tab while it is on show, which in this client it never is.
    PopupBase* CheckGiaTocPopup() const { return nullptr; }

    POPUP(TabAuto, GetTabAuto, "UI/Popup/PopupCharacter/TabTinhNang/Auto/AutoPopup")
    void ShowTabAuto() { Show(TabAutoRow); }
    void CloseTabAuto() { Close(TabAutoRow); }

    // Items.

    template <class T = class PopupShowInfoEquip>
    T* GetPopupShowInfoEquip() {
        return Get<T>();
    }
    void ShowPopupShowInfoEquip(const EquipPB& pb, ItemState state);
    void ShowPopupShowInfoEquip(const EquipData& equipData, ItemState state);
    void ClosePopupShowInfoEquip() { Close("PopupShowInfoEquip"); }
    /// The gem bonuses of the player or disciple being inspected; null, as this client has neither of those views.
    const std::vector<ChiSoNgocPB>* GetListChiSoNgocCurrentOther() const { return nullptr; }

    template <class T = class PopupShowInfoItem>
    T* GetPopupShowInfoItem() {
        return Get<T>();
    }
    void ShowPopupShowInfoItem(std::int64_t id, std::int64_t count, ItemState state);
    void ShowPopupShowInfoItem(std::int64_t id, std::int64_t count, ItemState state, std::int32_t fakeLevel,
                               const std::string& fakeDes);
    /// Opens the equipment popup for a record, else the item popup.
    void ShowPopupShowInfoItem(const EquipData* equipData, ItemState state, std::int64_t id, std::int64_t count);
    void ClosePopupShowInfoItem() { Close("PopupShowInfoItem"); }

    template <class T = class PopupReward>
    T* GetPopupReward() {
        return Get<T>();
    }
    void ShowPopupReward(const ListGiftItemPB& gifts);
    void ShowPopupReward(std::int32_t id, std::int32_t value);
    void ShowPopupReward(const std::vector<GeneralItemPB>& gifts);
    void ShowPopupReward(Enum_AddNewItems source, const OrderedMap<std::int32_t, std::int64_t>& counts,
                         const std::vector<EquipPB>& equips);
    void ShowPopupReward(Enum_AddNewItems source, const OrderedMap<std::int32_t, std::int64_t>& counts,
                         const std::vector<EquipPB>& equips, const std::vector<DeTuPB>& disciples);

    POPUP(PopupSearching, GetPopupSearching, "UI/Popup/PopupSearching")
    void ShowPopupSearching(std::int32_t /*infoId*/) { ReportAbsent(PopupSearchingRow); }

    POPUP(PopupHuongDan, GetPopupHuongdan, "UI/Popup/HuongDan/PopupHuongDan")
    void ShowPopupHuongDan() { Show(PopupHuongDanRow); }
    void OpenHuongDanTab(Enum_HuongDanShowType link);

    POPUP(PopupKyGui, GetPopupKyGui, "UI/Popup/KyGui/PopupKyGui")
    void ShowPopupKyGui() { Show(PopupKyGuiRow); }

    POPUP(PopupTrade, GetPopupTrade, "UI/Popup/PopupTrade")
    void ShowPopupTrade(const PlayerProperties& /*me*/, const PlayerProperties& /*partner*/) {
        ReportAbsent(PopupTradeRow);
    }

    POPUP(popupSendKc, GetPopupSendKc, "UI/Popup/GifKc")
    void ShowPopupSendKc(std::int32_t /*type*/) { ReportAbsent(popupSendKcRow); }

    POPUP(PopupDoiVp, GetPopupDoiVP, "UI/Popup/PopupDoiVp")
    void ShowPopupDoiVp(std::int32_t /*itemSubId*/) { ReportAbsent(PopupDoiVpRow); }

    POPUP(PopupDoiHaoQuang, GetPopupDoiHQ, "UI/Popup/PopupDoiHaoQuang")
    void ShowPopupDoiHQ(std::int32_t /*itemSubId*/) { ReportAbsent(PopupDoiHaoQuangRow); }

    // The map.

    POPUP(PopupWorldMap, GetPopupWorldMap, "UI/Popup/WorldMap/PopupWorldMap")
    /// Does nothing in a battle mode.
    void ShowPopupWorldMap();

    template <class T = class PopupKhuVuc>
    T* GetPopupKhuVuc() {
        return Get<T>();
    }
    void ShowPopUpKhuVuc() { Open("PopupKhuVuc"); }
    void ClosePopUpKhuVuc() { Close("PopupKhuVuc"); }

    POPUP(PopupTeleSVNamek, GetPopupTeleSVNamek, "UI/Popup/KhuVuc/PopupMapSvNamek")
    void ShowPopupTeleRadarNamek() { Show(PopupTeleSVNamekRow); }

    POPUP(DiePopup, GetPopupDie, "UI/Popup/DiePopup", PopupLayer::FixedHud)
    void ShowPopupDie();
    void ClosePopupDie() { Close(DiePopupRow); }

    // NPCs.

    POPUP(PopupNpcChat, GetPopupNpcChat, "UI/Popup/Npc/NpcChat")
    void ShowNpcChat(std::int32_t /*chatId*/) { Show(PopupNpcChatRow); }

    POPUP(PopupNpcChat1, GetPopupNpcChat1, "UI/Popup/Npc/PanelNPC1")
    void ShowNpcChat1(std::int32_t chatId, std::int32_t acceptedMission, const MissionInfo* missionInfo);
    void ShowChatNpcEvent(const QuestionNpcPb& pb);

    POPUP(PopupDauThan, GetPopupDauThan, "UI/Popup/Npc/PopupDauThan")
    void ShowPopupDauThan() { Show(PopupDauThanRow); }

    POPUP(PopupNangCapDauThan, GetPopupNangCapDauThan, "UI/Popup/Npc/PopupNangCapDauThan")
    void ShowPopupNangCapDauThan() { Show(PopupNangCapDauThanRow); }

    POPUP(PopupUocRongThan, GetPopupUocRongThan, "UI/Popup/Npc/PopupUocRongThan")
    void ShowPopupRongThan(std::int32_t /*type*/) { ReportAbsent(PopupUocRongThanRow); }
    void ClosePopupRongThan() { Close(PopupUocRongThanRow); }

    // The account.

    POPUP(Register, GetPopupRegister, "UI/Popup/Register")
    void ShowPopupRegister();
    void ClosePopupRegister() { Close(RegisterRow); }

    POPUP(PopupTaiKhoan, GetPopupTaiKhoan, "UI/Popup/PopupCharacter/TabTinhNang/TaiKhoan/TaiKhoan")
    void ShowPopupTaiKhoan() { Show(PopupTaiKhoanRow); }

    POPUP(PopupDoiMk, GetPopupDoiMk, "UI/Popup/PopupCharacter/PopupTaiKhoan/DoiMk")
    void ShowPopupDoiMk() { Show(PopupDoiMkRow); }

    POPUP(PopupDoiMKLv2, GetPopupDoiMkLv2, "UI/Popup/PopupCharacter/PopupTaiKhoan/PassWordLv2")
    void ShowPopupDoiMkLv2() { Show(PopupDoiMKLv2Row); }

    POPUP(SetPassLv2, GetPopupSetMkLv2, "UI/Popup/PopupCharacter/PopupTaiKhoan/SetPassWordLv2")
    void ShowPopupSetMkLv2() { Show(SetPassLv2Row); }

    // Skills, potential points, disciples, the forge and the collection.

    POPUP(PopupUpgradeTiemNang, GetPopUpUpgradeTiemNang, "UI/Popup/PopupCharacter/PopupUpgradeTiemNang")
    void ShowPopUpUpgradeTiemNang(std::int32_t /*type*/, std::int32_t /*point*/) {
        ReportAbsent(PopupUpgradeTiemNangRow);
    }
    void ClosePopUpUpgradeTiemNang() { Close(PopupUpgradeTiemNangRow); }

    POPUP(PopupUpgradeSkill, GetPopupUpgradeSkill, "UI/Popup/PopupCharacter/PopupUpgradeSkill")
    void ShowPopUpUpgradeSkill(std::int32_t /*index*/) { ReportAbsent(PopupUpgradeSkillRow); }
    void ShowPopUpUpgradeBiThuat(std::int32_t /*id*/, TypeCharacter) { ReportAbsent(PopupUpgradeSkillRow); }
    void ShowPopUpUpgradeUeThoSkill(std::int64_t /*deTuId*/, std::int32_t /*index*/) {
        ReportAbsent(PopupUpgradeSkillRow);
    }
    void ShowPopUpUpgradeBiThuatDeTu(std::int64_t /*deTuId*/, std::int32_t /*id*/) {
        ReportAbsent(PopupUpgradeSkillRow);
    }
    void ClosePopUpUpgradeSkill() { Close(PopupUpgradeSkillRow); }

    POPUP(PopupGanNhanThuat, GetPopupGanNhanThuat, "UI/Popup/PopupCharacter/PopupGanNhanThuat")
    void ShowPopUpGanNhanThuat(std::int32_t /*skill*/) { ReportAbsent(PopupGanNhanThuatRow); }
    void ClosePopUpGanNhanThuat() { Close(PopupGanNhanThuatRow); }

    POPUP(PopupGanBiThuat, GetPopupGanBiThuat, "UI/Popup/PopupCharacter/PopupGanBiThuat")
    void ShowPopUpGanBiThuat(std::int32_t /*skill*/) { ReportAbsent(PopupGanBiThuatRow); }
    void ClosePopUpGanBiThuat() { Close(PopupGanBiThuatRow); }

    POPUP(PopupInfoDeTu, GetPopupInfoDeTu, "UI/Popup/PopupInfoDeTu")
    void ShowPopupInfoDetu(const DeTuData& data);

    POPUP(PopupCuongHoa, GetPopupCuongHoa, "UI/Popup/CuongHoa/PopupCuongHoa")
    void ShowPopupCuongHoa() { Show(PopupCuongHoaRow); }
    void ClosePopupCuongHoa() { Close(PopupCuongHoaRow); }

    POPUP(PopupBST, GetPopuspBST, "UI/Popup/BST/PopupBST")
    void ShowPopupBST() { Show(PopupBSTRow); }
    void ClosePopupBST() { Close(PopupBSTRow); }

    // Other players.

    POPUP(PopupCommunicate, GetPopupCommunicate, "UI/Popup/PopupCommunicate")
    void ShowPopupCommunicate() { Show(PopupCommunicateRow); }
    void ShowPopupCommunicateRank(const RankPB&) { ReportAbsent(PopupCommunicateRow); }
    void ShowPopupCommunicateFriend(const InfoCharacterPB&) { ReportAbsent(PopupCommunicateRow); }
    void ShowPopupCommunicateParty(const PartyInfoCharacter&) { ReportAbsent(PopupCommunicateRow); }
    void ShowPopupCommunicateParty_Master(const PartyInfoCharacter&) { ReportAbsent(PopupCommunicateRow); }
    void ShowCommunicateGiaToc(const InfoCharacterPB&, ChucVuGiaToc /*mine*/, ChucVuGiaToc /*target*/) {
        ReportAbsent(PopupCommunicateRow);
    }
    void ClosePopupCommunicate() { Close(PopupCommunicateRow); }

    POPUP(PopupOtherCharacter, GetPopupotherCharacter, "UI/Popup/PopupCharacter/PopupOtherPlayerInfo")
    void ShowPopupOtherCharacter(const InfoOtherPlayerPB&) { ReportAbsent(PopupOtherCharacterRow); }

    POPUP(PopupOtherDeTu, GetPopupotherDeTu, "UI/Popup/PopupCharacter/PopupOtherDeTuInfo")
    void ShowPopupOtherDeTu(const DeTuOtherInfoPB&) { ReportAbsent(PopupOtherDeTuRow); }

    POPUP(PopupBanbeReq, GetUiBanBeReq, "UI/Popup/PopupCharacter/PopupBanbeReq")
    void ShowUiBanBeReq() { ReportAbsent(PopupBanbeReqRow); }
    void ShowUiGiaTocReq() { ReportAbsent(PopupBanbeReqRow); }
    void ShowUiPartyReq() { ReportAbsent(PopupBanbeReqRow); }
    void CloseUiBanBeReq() { Close(PopupBanbeReqRow); }
    void CloseUiGiaTocReq() { Close(PopupBanbeReqRow); }

    POPUP(PopupPk, GetPopupPk, "UI/Popup/PopupPk")
    void ShowPopupPk() { Show(PopupPkRow); }

    POPUP(CreateGiaToc, GetPopupCreateGiaToc, "UI/Popup/PopupCharacter/TabTinhNang/GiaToc/PopupCreateGiaToc")
    void ShowPopupCreateGiaToc() { Show(CreateGiaTocRow); }
    void ClosePopupCreateGiaToc() { Close(CreateGiaTocRow); }

    POPUP(DoiChucVuGiaToc, GetPopupDoiChucVu, "UI/Popup/PopupCharacter/TabTinhNang/GiaToc/SetChucVuGiaToc")
    void ShowPopupDoiChuc(std::int64_t /*memberId*/) { ReportAbsent(DoiChucVuGiaTocRow); }

    // Battle modes and rankings.

    POPUP(PopupPhoBan, GetPopupPhoban, "@Popup_/Popup_PhoBan/PopupPhoBan")
    void showPopupPhoBan() { Show(PopupPhoBanRow); }
    void closePopupPhoBan() { Close(PopupPhoBanRow); }

    POPUP(PopupKhuVucDaiChien, GetPopupKhuVucDaiChien, "@Popup_/Popup_PhoBan/PopupKhuVucDaiChien")
    void ShowPopUpKhuVucdaiChien() { Show(PopupKhuVucDaiChienRow); }

    POPUP(PopupPhuPhepSaoDen, GetPopupPhuPhepSaoDen, "@Popup_/Popup_PhoBan/PopupChonPhuPhepSaoDen")
    void ShowPopupChonPhuPhep() { Show(PopupPhuPhepSaoDenRow); }

    POPUP(PopupRanking, GetPopupRanking, "@Popup_/Popup_Ranking/PopupRanking")
    void ShowPopupRanking() { Show(PopupRankingRow); }

    /// A strip, not a popup: it shows as soon as it is loaded and blocks nothing.
    static constexpr PopupRow BattleUiPopupRow{"BattleUiPopup", "@PopupSuKien/UIBattle"};
    void OpenBattleUIPopup() { ShowWhenLoaded(BattleUiPopupRow); }
    void UpdateCountRegis(std::int32_t count);

    // Shops, events and payments.

    POPUP(PopupShop, GetPopupShop, "@Popup_/Popup_Shop/PopupShop")
    void ShowPopupShop() { Show(PopupShopRow); }
    void ShowPopupShop(TypeShop) { ReportAbsent(PopupShopRow); }
    void ShowShopVatPhamMoi() { ReportAbsent(PopupShopRow); }
    void ShowShopDiemNangDong() { ReportAbsent(PopupShopRow); }
    void ShowShopBua() { ReportAbsent(PopupShopRow); }
    void ClosePopupShop() { Close(PopupShopRow); }

    /// Its bundle is fetched on first use. Until then the getter gives null, and the popup opens when it has come.
    static constexpr PopupRow PopupSuKienRow{"PopupSuKien", "@PopupSuKien/PopupSuKIen"};
    PopupBase* GetPopupSuKien();
    void ShowPopupSuKien() { ShowWhenLoaded(PopupSuKienRow); }
    void ShowPopupGioiThieu() { ReportAbsent(PopupSuKienRow); }
    void ResultVongQuayQuaiVat(std::int32_t /*id*/, std::int32_t /*value*/) { ReportAbsent(PopupSuKienRow); }
    void ClosePopupSuKien() { Close(PopupSuKienRow); }

    POPUP(PopupQuaTanThu, GetPopupQuaTanThu, "UI/Popup/PopupQuaTanThu")
    void ShowPopupQuaTanThu() { Show(PopupQuaTanThuRow); }
    void ShowPopupQuaTanThu(const VipDataPB&) { ReportAbsent(PopupQuaTanThuRow); }

    POPUP(PopupMoney, GetPopupMoney, "UI/Popup/Money/PopupMoney")
    void ShowPopupMoney() { Show(PopupMoneyRow); }

    POPUP(popupChangeAtm, GetPopupChangeAtm, "UI/Popup/PopupChangeAtm")
    void ShowPopupChangeAtm(std::int64_t /*money*/, std::int64_t /*gems*/, PAY_MENT_TYPE, std::int32_t /*id*/) {
        ReportAbsent(popupChangeAtmRow);
    }

    POPUP(PopupTaoCode, GetPopupTaoCode, "UI/Popup/PopupTaoCode")
    void ShowPopupTaoCode() { ReportAbsent(PopupTaoCodeRow); }
    void ClosePopupTaoCode() { Close(PopupTaoCodeRow); }

private:
    void GoToBeanTree();
};

#undef POPUP

} // namespace solvarin
