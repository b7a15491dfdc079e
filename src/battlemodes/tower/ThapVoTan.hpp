#pragma once

#include "battlemodes/hub/PhoBanTab.hpp"
#include "battlemodes/hub/PhoBanTabRows.hpp"
#include "battlemodes/ranking/PhoBanRankingPage.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <span>

namespace solvarin {

/// What the tab shows of each of its two modes.
struct TowerMode {
    TypeBattle mode;
    std::string_view title;
    std::string_view hours;
    std::span<const std::int32_t> rewards;
    RankingState board;
};

/// The tower's state: its title and hours, what it gives, the floor reached and the runs made, and the way in, which
/// closes the hub.
class ThapVoTanThongTin final : public PhoBanInfoPage {
public:
    static constexpr PopupRow Row{"ThapVoTanThongTin", "UI/Popup/PhoBan/ThapVoTanThongTin", PopupLayer::Page};

    /// Null for a mode that the tab does not serve.
    static const TowerMode* ModeOf(TypeBattle mode);

    void Init(UiManager& ui) override;
    /// Writes the mode's title, hours and rewards, and asks for its state; the join button stays as it was.
    void Show() override;
    void Setup(const InfoPhoBanPB& info) override;

    void SetupGif();
    void Onclick_JoinThap();

private:
    std::span<const std::int32_t> listGift;
    BoundList<ItemSlotUI> itemSlotUI{this, "itemSlotUI"};
    Bound<Label> txtSolanThamGia{this, "txtSolanThamGia"};
    Bound<Label> txtTang{this, "txtTang"};
    Bound<Button> btnJoin{this, "btnJoin"};
    Bound<Label> txtJoinNote{this, "txtJoinNote"}; ///< why the way in is shut, where the button would stand
    Bound<Label> txtName{this, "txtName"};
    Bound<Label> txtTime{this, "txtTime"};
    TypeBattle curentTypeBattle = TypeBattle::THAP_THU_THACH;
};

/// The tower's daily board: the best climbers of the day, as many as the day's rewards go, each with its reward.
class ThapVoTanPhanThuongNgay final : public PhoBanRankingPage {
public:
    static constexpr PopupRow Row{"ThapVoTanPhanThuongNgay", "UI/Popup/PhoBan/ThapVoTanPhanThuongNgay",
                                  PopupLayer::Page};

    ThapVoTanPhanThuongNgay() : PhoBanRankingPage({.keepsOnEmpty = true, .trimsToRewards = true}) {}
};

/// The time tower and, as a second tab of the same kind, the event map: a state page, a guide and a daily board.
class ThapVoTan final : public PhoBanTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::ThapVoTan;

    void Init(UiManager& ui) override;
    /// Every page that the tab opened closes with it, and hears nothing more.
    void Dispose() override;

protected:
    std::vector<TabPage> SubTabs() override;

private:
    void ShowDailyBoard();
};

} // namespace solvarin
