#pragma once

#include "battlemodes/hub/PhoBanTab.hpp"
#include "battlemodes/hub/PhoBanTabRows.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/widgets/CountdownLabel.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

namespace solvarin {

/// What tells the two camps apart.
struct CampaignRow {
    TypeBattle mode;
    /// The level from which the bracket is marked and the way in offered.
    std::int32_t levelNeeded;
    /// From this bracket on the level line names the bracket's titles; below it, the fallback.
    std::int32_t titledFrom;
    std::string_view fallback;
};

/// A camp's state: the runs made, the time left, the level bracket of the run, its chest and the way in, which
/// closes the hub.
class ChienDichInfo : public PhoBanInfoPage {
public:
    static constexpr PopupRow Row{"ChienDichInfo", "UI/Popup/PhoBan/ChienDichInfo", PopupLayer::Page};

    /// Null for a mode that is no camp.
    static const CampaignRow* RowOf(TypeBattle mode);
    /// "Chiến binh 11" below the titled brackets, else the titles of the bracket's first and last levels.
    static std::string LevelLine(const CampaignRow& camp, std::int32_t bracket);

    void Init(UiManager& ui) override;
    /// Asks for the state; what was shown stays until it arrives.
    void Show() override;
    void Setup(const InfoPhoBanPB& info) override;

private:
    void Join();

    BoundList<ItemSlotUI> itemSlotUI{this, "itemSlotUI"};
    Bound<Label> txtSolanThamGia{this, "txtSolanThamGia"};
    Bound<CountdownLabel> txtTime{this, "txtTime"};
    Bound<Label> txtLevelReq{this, "txtLevelReq"};
    Bound<Button> btnJoin{this, "btnJoin"};
};

/// The nightmare camp's state.
class DtAcMongInfo final : public ChienDichInfo {
public:
    static constexpr PopupRow Row{"DtAcMongInfo", "UI/Popup/PhoBan/DtAcMongInfo", PopupLayer::Page};
};

/// A camp's tab: its state page under a row of level brackets, of which the character's is marked. The brackets only
/// mark; they open nothing.
class CampaignTab : public PhoBanTab {
public:
    /// Marks the bracket of the character's level.
    void Show() override;

    /// Marks the bracket of `level`; below the camp's level nothing changes.
    void OnClick_Header_Btn(std::int32_t level);
    /// The bracket marked, or -1.
    int Marked() const { return lastbtnHeader; }

protected:
    CampaignTab(TypeBattle battle, PopupRow info);

    std::vector<TabPage> SubTabs() override;

private:
    PopupRow infoRow;
    BoundList<Button> listBtnHeader{this, "listBtnHeader"};
    int lastbtnHeader = -1;
};

class ChienDich final : public CampaignTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::ChienDich;

    ChienDich() : CampaignTab(TypeBattle::DOANH_TRAI, ChienDichInfo::Row) {}
};

class DtAcMong final : public CampaignTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::DtAcMong;

    DtAcMong() : CampaignTab(TypeBattle::DOANH_TRAI_AC_MONG, DtAcMongInfo::Row) {}
};

} // namespace solvarin
