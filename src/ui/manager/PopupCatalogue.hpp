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

/// The named getters, openers and closers of the world's popups, each over the generic opening; reached as
/// `Ui().Popups()`. A getter gives null for a screen that this client lacks, and whoever calls it includes the
/// screen's header; an opener by a screen's name warns once when the client lacks it.
///
/// An opener that hands its screen arguments or reaches into it is defined in the screen's own file, beside the
/// screen, so that this layer includes no screen of a feature.
class PopupCatalogue : public PopupRegistry {
public:
    using PopupRegistry::PopupRegistry;

    // The character window.

    template <class T = class PopupCharacter>
    T* GetPopUpCharacter() {
        return Get<T>();
    }
    void ShowPopUpCharacter() { Open("PopupCharacter"); }
    void ShowPopUpDeTu();
    void ShowTabGiaToc();
    void OpenPOpupToDoi();
    void SenChatRieng(const PlayerProperties& player);
    void SenChatRieng(const RankPB& rank);
    void ClosePopUpCharacter() { Close("PopupCharacter"); }
    /// Redraws the equipment set's page, if it exists.
    void UpdateKickBoTrangBi();
    /// The guild tab while it is on show in the character window, else null.
    PopupBase* CheckGiaTocPopup();

    template <class T = class TabAuto>
    T* GetTabAuto() {
        return Get<T>();
    }
    void ShowTabAuto() { Open("TabAuto"); }
    void CloseTabAuto() { Close("TabAuto"); }

    // Items.

    template <class T = class PopupShowInfoEquip>
    T* GetPopupShowInfoEquip() {
        return Get<T>();
    }
    void ShowPopupShowInfoEquip(const EquipPB& pb, ItemState state);
    void ShowPopupShowInfoEquip(const EquipData& equipData, ItemState state);
    void ClosePopupShowInfoEquip() { Close("PopupShowInfoEquip"); }
    /// The gem bonuses of the player or disciple on view: the disciple's when its view is open, else the player's, else
    /// null.
    const std::vector<ChiSoNgocPB>* GetListChiSoNgocCurrentOther() const;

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

    template <class T = class PopupSearching>
    T* GetPopupSearching() {
        return Get<T>();
    }
    /// Shows nothing for an item that the guide lacks.
    void ShowPopupSearching(std::int32_t infoId);

    template <class T = class PopupHuongDan>
    T* GetPopupHuongdan() {
        return Get<T>();
    }
    void ShowPopupHuongDan() { Open("PopupHuongDan"); }

    template <class T = class PopupKyGui>
    T* GetPopupKyGui() {
        return Get<T>();
    }
    void ShowPopupKyGui() { Open("PopupKyGui"); }

    template <class T = class PopupTrade>
    T* GetPopupTrade() {
        return Get<T>();
    }
    void ShowPopupTrade(const PlayerProperties& me, const PlayerProperties& partner);

    template <class T = class popupSendKc>
    T* GetPopupSendKc() {
        return Get<T>();
    }
    void ShowPopupSendKc(std::int32_t type);

    template <class T = class PopupDoiVp>
    T* GetPopupDoiVP() {
        return Get<T>();
    }
    /// Opens for an item with exchanges only.
    void ShowPopupDoiVp(std::int32_t itemSubId);

    template <class T = class PopupDoiHaoQuang>
    T* GetPopupDoiHQ() {
        return Get<T>();
    }
    /// Opens for an item with exchanges only.
    void ShowPopupDoiHQ(std::int32_t itemSubId);

    // The map.

    template <class T = class PopupWorldMap>
    T* GetPopupWorldMap() {
        return Get<T>();
    }
    /// Does nothing in a battle mode.
    void ShowPopupWorldMap() { Open("PopupWorldMap"); }

    template <class T = class PopupKhuVuc>
    T* GetPopupKhuVuc() {
        return Get<T>();
    }
    void ShowPopUpKhuVuc() { Open("PopupKhuVuc"); }
    void ClosePopUpKhuVuc() { Close("PopupKhuVuc"); }

    template <class T = class PopupTeleSVBichlam>
    T* GetPopupTeleSVBichlam() {
        return Get<T>();
    }
    void ShowPopupTeleRadarBichlam() { Open("PopupTeleSVBichlam"); }

    template <class T = class DiePopup>
    T* GetPopupDie() {
        return Get<T>();
    }
    /// Closes every other popup first.
    void ShowPopupDie() { Open("DiePopup"); }
    void ClosePopupDie() { Close("DiePopup"); }

    // NPCs.

    template <class T = class PopupNpcChat>
    T* GetPopupNpcChat() {
        return Get<T>();
    }
    void ShowNpcChat(std::int32_t /*chatId*/) { Open("PopupNpcChat"); }

    template <class T = class PopupNpcChat1>
    T* GetPopupNpcChat1() {
        return Get<T>();
    }
    /// The bean tree's chat opens its own popup.
    void ShowNpcChat1(std::int32_t chatId, std::int32_t acceptedMission, const MissionInfo* missionInfo);
    void ShowChatNpcEvent(const QuestionNpcPb& pb);

    template <class T = class PopupDauThan>
    T* GetPopupDauThan() {
        return Get<T>();
    }
    void ShowPopupDauThan() { Open("PopupDauThan"); }

    template <class T = class PopupNangCapDauThan>
    T* GetPopupNangCapDauThan() {
        return Get<T>();
    }
    void ShowPopupNangCapDauThan() { Open("PopupNangCapDauThan"); }

    template <class T = class PopupUocRongThan>
    T* GetPopupUocRongThan() {
        return Get<T>();
    }
    void ShowPopupRongThan(std::int32_t type);
    void ClosePopupRongThan() { Close("PopupUocRongThan"); }

    // The account.

    template <class T = class Register>
    T* GetPopupRegister() {
        return Get<T>();
    }
    /// Closes every other popup first.
    void ShowPopupRegister() { Open("Register"); }
    void ClosePopupRegister() { Close("Register"); }

    template <class T = class PopupTaiKhoan>
    T* GetPopupTaiKhoan() {
        return Get<T>();
    }
    void ShowPopupTaiKhoan() { Open("PopupTaiKhoan"); }

    template <class T = class PopupDoiMk>
    T* GetPopupDoiMk() {
        return Get<T>();
    }
    void ShowPopupDoiMk() { Open("PopupDoiMk"); }

    template <class T = class PopupDoiMKLv2>
    T* GetPopupDoiMkLv2() {
        return Get<T>();
    }
    void ShowPopupDoiMkLv2() { Open("PopupDoiMKLv2"); }

    template <class T = class SetPassLv2>
    T* GetPopupSetMkLv2() {
        return Get<T>();
    }
    void ShowPopupSetMkLv2() { Open("SetPassLv2"); }

    // Skills, potential points, disciples, the forge and the collection.

    template <class T = class PopupUpgradeTiemNang>
    T* GetPopUpUpgradeTiemNang() {
        return Get<T>();
    }
    void ShowPopUpUpgradeTiemNang(std::int32_t type, std::int32_t point);
    void ClosePopUpUpgradeTiemNang() { Close("PopupUpgradeTiemNang"); }

    template <class T = class PopupUpgradeSkill>
    T* GetPopupUpgradeSkill() {
        return Get<T>();
    }
    void ShowPopUpUpgradeSkill(std::int32_t index);
    void ShowPopUpUpgradeBiThuat(std::int32_t id, TypeCharacter type);
    void ShowPopUpUpgradeUeThoSkill(std::int64_t deTuId, std::int32_t index);
    void ShowPopUpUpgradeBiThuatDeTu(std::int64_t deTuId, std::int32_t id);
    void ClosePopUpUpgradeSkill() { Close("PopupUpgradeSkill"); }

    template <class T = class PopupGanNhanThuat>
    T* GetPopupGanNhanThuat() {
        return Get<T>();
    }
    void ShowPopUpGanNhanThuat(std::int32_t skill);
    void ClosePopUpGanNhanThuat() { Close("PopupGanNhanThuat"); }

    template <class T = class PopupGanBiThuat>
    T* GetPopupGanBiThuat() {
        return Get<T>();
    }
    void ShowPopUpGanBiThuat(std::int32_t skill);
    void ClosePopUpGanBiThuat() { Close("PopupGanBiThuat"); }

    template <class T = class PopupInfoDeTu>
    T* GetPopupInfoDeTu() {
        return Get<T>();
    }
    void ShowPopupInfoDetu(const DeTuData& data);

    template <class T = class PopupCuongHoa>
    T* GetPopupCuongHoa() {
        return Get<T>();
    }
    void ShowPopupCuongHoa() { Open("PopupCuongHoa"); }
    void ClosePopupCuongHoa() { Close("PopupCuongHoa"); }

    template <class T = class PopupBST>
    T* GetPopuspBST() {
        return Get<T>();
    }
    void ShowPopupBST() { Open("PopupBST"); }
    void ClosePopupBST() { Close("PopupBST"); }

    // Other players.

    template <class T = class PopupCommunicate>
    T* GetPopupCommunicate() {
        return Get<T>();
    }
    void ShowPopupCommunicate() { Open("PopupCommunicate"); }
    void ShowPopupCommunicateRank(const RankPB& row);
    void ShowPopupCommunicateFriend(const InfoCharacterPB& player);
    void ShowPopupCommunicateParty(const PartyInfoCharacter& member);
    void ShowPopupCommunicateParty_Master(const PartyInfoCharacter& member);
    void ShowCommunicateGiaToc(const InfoCharacterPB& member, ChucVuGiaToc mine, ChucVuGiaToc target);
    void ClosePopupCommunicate() { Close("PopupCommunicate"); }

    template <class T = class PopupOtherCharacter>
    T* GetPopupotherCharacter() {
        return Get<T>();
    }
    void ShowPopupOtherCharacter(const InfoOtherPlayerPB& record);

    template <class T = class PopupOtherDeTu>
    T* GetPopupotherDeTu() {
        return Get<T>();
    }
    void ShowPopupOtherDeTu(const DeTuOtherInfoPB& record);

    template <class T = class PopupBanbeReq>
    T* GetUiBanBeReq() {
        return Get<T>();
    }
    /// The request list in one of its kinds: friend invitations, applicants to the guild, applicants to the party.
    void ShowUiBanBeReq();
    void ShowUiGiaTocReq();
    void ShowUiPartyReq();
    void CloseUiBanBeReq() { Close("PopupBanbeReq"); }
    void CloseUiGiaTocReq() { Close("PopupBanbeReq"); }

    template <class T = class PopupPk>
    T* GetPopupPk() {
        return Get<T>();
    }
    void ShowPopupPk() { Open("PopupPk"); }

    template <class T = class CreateGiaToc>
    T* GetPopupCreateGiaToc() {
        return Get<T>();
    }
    void ShowPopupCreateGiaToc() { Open("CreateGiaToc"); }
    void ClosePopupCreateGiaToc() { Close("CreateGiaToc"); }

    template <class T = class DoiChucVuGiaToc>
    T* GetPopupDoiChucVu() {
        return Get<T>();
    }
    void ShowPopupDoiChuc(std::int64_t memberId);

    // Battle modes and rankings.

    template <class T = class PopupPhoBan>
    T* GetPopupPhoban() {
        return Get<T>();
    }
    void showPopupPhoBan() { Open("PopupPhoBan"); }
    void closePopupPhoBan() { Close("PopupPhoBan"); }

    template <class T = class PopupKhuVucDaiChien>
    T* GetPopupKhuVucDaiChien() {
        return Get<T>();
    }
    void ShowPopUpKhuVucdaiChien() { Open("PopupKhuVucDaiChien"); }

    template <class T = class PopupPhuPhepSaoDen>
    T* GetPopupPhuPhepSaoDen() {
        return Get<T>();
    }
    void ShowPopupChonPhuPhep() { Open("PopupPhuPhepSaoDen"); }

    template <class T = class PopupRanking>
    T* GetPopupRanking() {
        return Get<T>();
    }
    void ShowPopupRanking() { Open("PopupRanking"); }

    /// A strip, not a popup: it shows as soon as it is loaded and blocks nothing.
    void OpenBattleUIPopup();
    void UpdateCountRegis(std::int32_t count);

    // Shops, events and payments.

    template <class T = class PopupShop>
    T* GetPopupShop() {
        return Get<T>();
    }
    void ShowPopupShop() { Open("PopupShop"); }
    void ShowPopupShop(TypeShop typeShop);
    void ShowShopVatPhamMoi();
    void ShowShopDiemNangDong();
    void ShowShopBua();
    void ClosePopupShop() { Close("PopupShop"); }

    /// Its bundle is fetched on first use. Until then the getter gives null, and the popup opens when it has come.
    PopupBase* GetPopupSuKien();
    void ShowPopupSuKien() { OpenWhenLoaded("PopupSuKien"); }
    /// Turns the events popup to its promotions page, when it already exists once asked for: one still on its way opens
    /// on its first page when it has come.
    void ShowPopupSieuKM();
    void ShowPopupGioiThieu();
    /// The monster wheel's prize, which its wheel runs onto.
    void ResultVongQuayQuaiVat(std::int32_t id, std::int32_t value);
    void ClosePopupSuKien() { Close("PopupSuKien"); }

    template <class T = class PopupQuaTanThu>
    T* GetPopupQuaTanThu() {
        return Get<T>();
    }
    void ShowPopupQuaTanThu() { Open("PopupQuaTanThu"); }
    void ShowPopupQuaTanThu(const VipDataPB& vip);

    template <class T = class PopupMoney>
    T* GetPopupMoney() {
        return Get<T>();
    }
    void ShowPopupMoney() { Open("PopupMoney"); }

    template <class T = class popupChangeAtm>
    T* GetPopupChangeAtm() {
        return Get<T>();
    }
    void ShowPopupChangeAtm(std::int64_t money, std::int64_t gems, PAY_MENT_TYPE kind, std::int32_t id);

    template <class T = class PopupTaoCode>
    T* GetPopupTaoCode() {
        return Get<T>();
    }
    void ShowPopupTaoCode();
    void ClosePopupTaoCode() { Close("PopupTaoCode"); }
};

} // namespace solvarin
