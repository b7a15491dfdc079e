#pragma once

#include "battlemodes/hub/PhoBanTab.hpp"
#include "battlemodes/hub/PhoBanTabRows.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "protocol/records/MapRecords.hpp"
#include "ui/widgets/CountdownLabel.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

namespace solvarin {

class PopupKhuVucItem;

/// The great war's state: open or not, the time left, its reward, and the way in through the area chooser.
class DaiChienThongTin final : public PhoBanInfoPage {
public:
    static constexpr PopupRow Row{"DaiChienThongTin", "UI/Popup/PhoBan/DaiChienThongTin", PopupLayer::Page};

    void Init(UiManager& ui) override;
    /// Hides the way in and the time until the state arrives, and asks for it.
    void Show() override;
    void Setup(const InfoPhoBanPB& info) override;

private:
    Bound<Label> txtStatus{this, "txtStatus"};
    Bound<CountdownLabel> txtTime{this, "txtTime"};
    BoundList<ItemSlotUI> itemSlotUI{this, "itemSlotUI"};
    Bound<Button> btnJoin{this, "btnJoin"};
};

/// The great war's board: the war keeps none, so the page says so.
class DaiChienBxh final : public PopupBase {
public:
    static constexpr PopupRow Row{"DaiChienBxh", "UI/Popup/PhoBan/DaiChienBxh", PopupLayer::Page};

    void Show() override;
};

/// The great war: its state, its guide and its board.
class DaiChien final : public PhoBanTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::DaiChien;

    void Init(UiManager& ui) override;

protected:
    std::vector<TabPage> SubTabs() override;
};

/// The areas of the great war with their crowds and bonuses, two to a line; a tap on one joins the war there.
class PopupKhuVucDaiChien final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupKhuVucDaiChien", "UI/Popup/PhoBan/PopupKhuVucDaiChien"};

    void Init(UiManager& ui) override;
    /// Starts empty, asks for the areas and fills with the answer.
    void Show() override;
    /// Forgets the areas, so that the next opening starts empty.
    void Dispose() override;

    void InitData(const ListAreaInfoPB& areas);
    std::size_t GetNumberOfCells() const { return _dataRoom.size(); }

protected:
    void OnOpen() override;

private:
    void GetCellView(PopupKhuVucItem& cell, int index);

    Bound<Button> BtnClose{this, "BtnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<ListView> _scroller{this, "_scroller"};
    std::vector<AreaInfoPB> _dataRoom;
    std::optional<ListAreaInfoPB> listAreaInfoPB;
};

/// The choice of a black-star blessing: health, energy or attack, told to the server.
class PopupPhuPhepSaoDen final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupPhuPhepSaoDen", "UI/Popup/PhoBan/PopupChonPhuPhepSaoDen"};

    void Init(UiManager& ui) override;

private:
    void Choose(std::int32_t blessing);

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnPPHp{this, "btnPPHp"};
    Bound<Button> btnPPKi{this, "btnPPKi"};
    Bound<Button> btnPPAtk{this, "btnPPAtk"};
};

} // namespace solvarin
