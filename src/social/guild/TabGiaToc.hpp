#pragma once

#include "core/catalogues/GuildCatalogues.hpp"
#include "core/catalogues/LazyCatalogue.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "protocol/records/GuildRecords.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/TabHost.hpp"
#include "world/model/GuildProperties.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace solvarin {

enum class ChucVuGiaToc : std::int32_t;

class GiaTocThanhVien;
class GiaTocNhanThuat;
class GiaTocLichSu;

/// One guild of the list that a player without a guild sees, with its join button.
class ItemScollTimKiemGiaToc : public UiComponent {
public:
    static constexpr std::string_view TemplatePath = "UI/Popup/ItemPrefab/ItemScollTimKiemGiaToc";

    void LoadData(const GuildInfoPBResponse& guild);
    /// Asks to join; the button stays hidden until the row is loaded again.
    void XinGiaToc();

    std::int32_t GuildId() const { return id; }

protected:
    void OnCreate() override;

private:
    Bound<Image> icon{this, "icon"};
    Bound<Label> txtGiaTocName{this, "txtGiaTocName"};
    Bound<Label> txtGiaTocMasterName{this, "txtGiaTocMasterName"};
    Bound<Label> txtMemberCount{this, "txtMemberCount"};
    Bound<Label> txtLevel{this, "txtLevel"};
    Bound<Button> btnXinVao{this, "btnXinVao"};
    std::int32_t id = 0;
};

/// The guild tab's face for a player without a guild: the guilds to join, a search and the way to found one.
class ChuaCoGiaToc final : public PopupBase {
public:
    static constexpr PopupRow Row{"ChuaCoGiaToc", "UI/Popup/PopupCharacter/TabTinhNang/GiaToc/ChuaCoGiaToc",
                                  PopupLayer::Page};

    void Init(UiManager& ui) override;
    void Dispose() override;

    using PopupBase::Show;
    void Show(const ListGuildInfoPB& list);
    /// A later search's answer, while the page is on show.
    void LoadDataGiaToc(const ListGuildInfoPB& list);

    void OpenPopupTimKiem();
    void SearchName(std::string_view name);
    void OpenPopupTaoGiaToc();

    std::size_t GetNumberOfCells() const { return _dataPlayer.size(); }

protected:
    void OnOpen() override;

private:
    void GetCellView(ItemScollTimKiemGiaToc& row, int index);

    Bound<Button> btnTimKiem{this, "btnTimKiem"};
    Bound<Button> btnTao{this, "btnTao"};
    Bound<ListView> _scroller{this, "_scroller"};
    std::vector<GuildInfoPBResponse> _dataPlayer;
};

/// Founding a guild: its name and its emblem, whose price and bonus show as it is chosen.
class CreateGiaToc final : public PopupBase {
public:
    static constexpr PopupRow Row{"CreateGiaToc", "UI/Popup/PopupCharacter/TabTinhNang/GiaToc/PopupCreateGiaToc"};

    void Init(UiManager& ui) override;
    void Show() override;
    void Dispose() override;

    void SelectIconBuff(int position);
    void ShowTextBuffUp(int position);
    void SetPriceText(int position);
    /// Sends a valid name with the chosen emblem and closes; a name that is not valid is toasted and nothing is sent.
    void Onclick_SendCreate();

    int SelectedEmblem() const { return buffid; }

private:
    Bound<InputField> nameInput{this, "nameInput"};
    Bound<Button> btnCreate{this, "btnCreate"};
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Node> infoObj{this, "infoObj"};
    Bound<Node> infoObj2{this, "infoObj2"};
    Bound<Label> txtMoney{this, "txtMoney"};
    Bound<Label> txtBuff{this, "txtBuff"};
    BoundList<Button> BtnIconBuffs{this, "BtnIconBuffs"};
    LazyCatalogue<JsonGuildFlagInfo> flagDataJson{JsonGuildFlagInfo::Catalogue};
    int buffid = 0;
};

/// The guild's figures and the actions that the player's position allows.
class GiaTocThongTin final : public PopupBase {
public:
    static constexpr PopupRow Row{"GiaTocThongTin", "UI/Popup/PopupCharacter/TabTinhNang/GiaToc/ThongTin",
                                  PopupLayer::Page};

    void Init(UiManager& ui) override;
    void Dispose() override;

    using PopupBase::Show;
    void Show(const GuildProperties* info);
    /// Nothing for none.
    void LoadData(const GuildProperties* info);
    void setupBtn(ChucVuGiaToc position);

    void Onclick_ThongBao();
    void SendThongBao(std::string_view text);
    void Onclick_DongGop();
    void InputDongGop(std::string_view text);
    void SendDongGop(std::int64_t amount);
    void Onclick_NangCap();
    void Onclick_GiaiTan();
    void OnclickRoiBang();

private:
    Bound<Label> txtRank{this, "txtRank"};
    Bound<Label> txtName{this, "txtName"};
    Bound<Label> txtName1{this, "txtName1"};
    Bound<Label> txtMasterName{this, "txtMasterName"};
    Bound<Label> txtMember{this, "txtMember"};
    Bound<Label> txtLevel{this, "txtLevel"};
    Bound<Label> txtLevel1{this, "txtLevel1"};
    Bound<Label> txtExp{this, "txtExp"};
    Bound<Label> txtBankCount{this, "txtBankCount"};
    Bound<Label> txtDungeonCount{this, "txtDungeonCount"};
    Bound<Label> txtDayCreate{this, "txtDayCreate"};
    Bound<Label> txtTitle{this, "txtTitle"};
    Bound<Image> iconBang{this, "iconBang"};
    Bound<Button> btnThongBao{this, "btnThongBao"};
    Bound<Button> btnDongGop{this, "btnDongGop"};
    Bound<Button> btnNangCap{this, "btnNangCap"};
    Bound<Button> btnGiaiTan{this, "btnGiaiTan"};
    Bound<Button> btnThoat{this, "btnThoat"};
    LazyCatalogue<JsonGuidInfo> guildLevels{JsonGuidInfo::Catalogue};
    std::optional<GuildProperties> guildinfo;
    /// A notice sent and not yet confirmed by the guild's record.
    std::optional<std::string> pendingSlogan;
};

/// The character window's guild tab: the no-guild page, or a header of four pages over the player's guild.
class TabGiaToc final : public PopupBase {
public:
    static constexpr PopupRow Row{"TabGiaToc", "UI/Popup/PopupCharacter/TabTinhNang/GiaToc/TabGiaToc",
                                  PopupLayer::Page};

    void Init(UiManager& ui) override;

    /// The guild-info notification: the in-guild face, or, for none, the no-guild face.
    void GetGiaTocInfo(const GuildProperties* info);
    /// The guild-list notification: the no-guild face with that list.
    void GetListGiaToc(const ListGuildInfoPB& list);

    /// What a tap on header button `button` does.
    void OnClick_Header_Btn(int button) { pages->Open(button); }
    void CloseAllTab() { pages->CloseAll(); }
    void AciveHeaderBtn(bool active);

    // Each page is made on first use.
    ChuaCoGiaToc* GetChuaCoGiaTocTab() { return pages->Get<ChuaCoGiaToc>(); }
    GiaTocThongTin* GetGiaTocThongTin() { return pages->Get<GiaTocThongTin>(); }
    GiaTocNhanThuat* GetGiaTocNhanThuat();
    GiaTocThanhVien* GetGiaTocThanhVien();
    GiaTocLichSu* GetGiaTocLichSu();

    void ShowTabChuaCoGiaToc(const ListGuildInfoPB& list);
    void ShowTabGiaTocThongTin(const GuildProperties* info);
    void ShowTabGiaTocThanhVien(const GuildProperties* info);
    void ShowTabGiaTocNhanThuat(const GuildProperties* info);
    void ShowTabGiaTocLichSu();

    /// The guild that the tab shows; null without one.
    const GuildProperties* Record() const { return _guildInfoPBResponse ? &*_guildInfoPBResponse : nullptr; }

protected:
    void OnOpen() override;

private:
    enum Header { Overview, Members, Techniques, History };

    Bound<Node> headerBar{this, "headerBar"};
    Bound<TabHost> pages{this, "pages"};
    std::optional<GuildProperties> _guildInfoPBResponse;
};

} // namespace solvarin
