#pragma once

#include "core/items/PackCatalogue.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/ClaimRow.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"
#include "ui/widgets/items/RewardStrip.hpp"

#include <vector>

namespace solvarin {

struct BattlePassPB;

/// One day of the new-year pack: its free gift, its premium gifts behind a lock until the pack is bought, and its
/// claim on the day that the server names.
class GoiNapTetItem : public Component {
public:
    /// `r` counts the days from 0; `dayCollect` is the day that can be claimed now, from 1.
    void SetData(const giftJson* free, const std::vector<giftJson>& premium, int r, bool isColected, int dayCollect,
                 bool unlockPremium);

    int Day() const { return day; }
    ClaimRow& Claim() const { return *claim; }

protected:
    void OnCreate() override;

private:
    Bound<Label> txtNgay{this, "txtNgay"};
    Bound<ItemSlotUI> gifFree{this, "gifFree"};
    Bound<RewardStrip> gifPremiums{this, "gifPremiums"};
    Bound<Node> lockObj{this, "lockObj"};
    Bound<ClaimRow> claim{this, "claim"};
    int day = 0;
};

/// The new-year pack: bought once, for money through the choice of payment or for gems; each day gives a free gift,
/// and the premium gifts too once the pack is bought.
class TabGoiNapTet final : public PopupBase {
public:
    static constexpr PopupRow Row{"TabGoiNapTet", "@PopupSuKien/NapTien/TabGoiNapTet", PopupLayer::Page};

    void Init(UiManager& ui) override;

    /// Asks the server for the day and the pack's state.
    void Show() override;

    void SetData(const BattlePassPB& state);

    int DayCollect() const { return dayCollect; }

protected:
    void OnOpen() override;

private:
    void GetCellView(GoiNapTetItem& cell, int index);

    Bound<ListView> _scroller{this, "_scroller"};
    Bound<Label> txtGiaNgoc{this, "txtGiaNgoc"};
    Bound<Label> txtGiaVND{this, "txtGiaVND"};
    Bound<Button> BtnBuyGem{this, "BtnBuyGem"};
    Bound<Button> BtnBuyMOney{this, "BtnBuyMOney"};
    GoiNapTetJson goiNapTetJson;
    int dayCollect = 1;
    bool isColected = false;
    bool unlockPremium = false;
};

} // namespace solvarin
