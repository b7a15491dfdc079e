#pragma once

#include "progression/character/SoSuuTam.hpp"
#include "progression/character/UiHanhTrang.hpp"
#include "progression/skills/UiBiThuat.hpp"
#include "ui/widgets/TabHost.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

namespace solvarin {

enum class TypeCharacter : std::int32_t;

class ItemSlotTable;
struct PlayerProperties;
struct Struct_UpdateExp;

/// The character with what it wears, beside one of its pages: the bag, potential points, skills, secret arts or the
/// collection book.
class TabNhanVat : public PopupBase {
public:
    /// A child of the character window's host.
    static constexpr PopupRow Row{"TabNhanVat", "TabNhanVat", PopupLayer::Page};

    void Init(UiManager& ui) override;

    /// Each opens its page beside the character and marks its header.
    void ShowUiHanhTrang() { pages->Open(UiHanhTrang::Row); }
    void ShowUiTiemNang();
    void ShowUiNhanThuat() { pages->Open(SkillsPage); }
    /// Neither has a tab of its own: each takes the place of the page on show, and any tab leads back.
    void ShowUiBiThuat() { pages->ShowInstead(UiBiThuat::Row); }
    void ShowSoSuuTam() { pages->ShowInstead(SoSuuTam::Row); }

    void CloseUiHanhTrang() { pages->Close(UiHanhTrang::Row); }
    void CloseUiTiemNang();
    void CloseUiNhanThuat() { pages->Close(SkillsPage); }
    void CloseUiBiThuat() { pages->Close(UiBiThuat::Row); }
    void CloseSoSuuTam() { pages->Close(SoSuuTam::Row); }
    void CloseAllTab() { pages->CloseAll(); }

    /// Redraws the equipment set's bonus on the potential page, if that page has been made.
    void UpdateKickBoTrangBi();

    /// Takes the bag back if the disciple tab has borrowed it.
    UiHanhTrang* GetUiHanhTrang();

    // Made on first use; null for a page that this client lacks.
    PopupBase* GetUiTiemNang();
    PopupBase* GetUiNhanThuat() { return pages->Get(SkillsPage); }
    PopupBase* GetUiBiThuat() { return pages->Get(UiBiThuat::Row); }
    PopupBase* GetSoSuuTam() { return pages->Get(SoSuuTam::Row); }

protected:
    void OnOpen() override;

private:
    static constexpr PopupRow SkillsPage{"UiNhanThuat", "UI/Popup/PopupCharacter/NhanThuat"};

    void ShowBag();
    void ShowCollectionWindow();
    void UpdateExp(const Struct_UpdateExp& exp);
    void UpdateInfoPlayerProperty(const PlayerProperties& me);
    void UpdateListrangBi(const ItemSlotTable& table);
    void ChangeType(TypeCharacter type, std::int32_t idSkin);
    void ChangeDanhHieu(std::int32_t titleId);
    void CopyfakeId();

    Bound<Node> tabBar{this, "tabBar"};
    Bound<TabHost> pages{this, "pages"};
    BoundList<ItemSlotUI> ListEquipSlot{this, "ListEquipSlot"};
    Bound<RigWidget> characterPreview{this, "characterPreview"};
    Bound<Image> imgElement{this, "imgElement"};
    Bound<Image> expBar{this, "expBar"};
    Bound<Label> expText{this, "expText"};
    Bound<Label> txtName{this, "txtName"};
    Bound<Label> txtLevel{this, "txtLevel"};
    Bound<Label> txtRank{this, "txtRank"};
    Bound<Label> txtGuild{this, "txtGuild"};
    Bound<Label> txtDiemTanSat{this, "txtDiemTanSat"};
    Bound<Label> titleCurrent{this, "titleCurrent"};
    Bound<Label> titleNext{this, "titleNext"};
    Bound<Label> txtFakeId{this, "txtFakeId"};
    Bound<Button> btnCopyFakeId{this, "btnCopyFakeId"};
    Bound<Button> btnSoSuuTam{this, "btnSoSuuTam"};
    Bound<Button> btnBiThuat{this, "btnBiThuat"};
    std::int64_t fakeId = 0;
    std::string _figurePath;
};

} // namespace solvarin
