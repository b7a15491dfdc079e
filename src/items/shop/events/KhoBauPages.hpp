#pragma once

#include "core/items/WheelCatalogue.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <vector>

namespace solvarin {

class UiCatalogues;

/// What both treasure-roll pages of the events window are: a row of treasures, what the chosen one may give, and a
/// roll or ten for its tickets. The server rolls; the rewards and the new ticket count come back as item updates.
class KhoBauPage : public PopupBase {
public:
    /// How long the roll buttons rest after a roll.
    static constexpr float RollLockSeconds = 0.5f;
    /// How far a press of an arrow moves the strip of items.
    static constexpr float StripStep = 100;

    void Init(UiManager& ui) override;
    /// Lands on the page's own treasure.
    void Show() override;

    /// Chooses treasure `id`, counted from 0 in the catalogue's order.
    void Onclick_ShowTab(int id);
    void UnActiveAllTab();
    /// `type` rolls, 1 or 10, of the chosen treasure.
    void Onclick_Roll(int type);
    void UpdateSlVp();
    void UpdateValueItem(std::int64_t id);
    void UpdateTxtValueItem(std::int64_t value);
    void DelayBtnRoll(float time);

    std::int32_t ChosenTreasure() const { return idVongQuay; }
    int TreasureCount() const { return static_cast<int>(_treasures.size()); }

protected:
    /// The page's treasures, in the order of its tabs.
    virtual std::vector<KhoBauBiThuatInfoJson> Treasures(UiCatalogues& catalogues) const = 0;
    /// The tab that opening the page chooses.
    virtual int DefaultTab() const = 0;

    void OnOpen() override;

private:
    Routine LockRolls(float time);
    void MoveStrip(float distance);

    std::int32_t idVongQuay = 0;
    std::int64_t ValueVequay = 0;
    std::int64_t typeVeQuay = 0;
    BoundList<ItemSlotUI> itemSlotUis{this, "itemSlotUis"};
    BoundList<Button> btnTab{this, "btnTab"};
    /// The treasures' pictures, over their tabs.
    BoundList<Image> tabIcon{this, "tabIcon"};
    Bound<Button> btnRoll_1{this, "btnRoll_1"};
    Bound<Image> IconRoll1{this, "IconRoll1"};
    Bound<Label> txtValueRoll_1{this, "txtValueRoll_1"};
    Bound<Button> btnRoll_10{this, "btnRoll_10"};
    Bound<Image> IconRoll10{this, "IconRoll10"};
    Bound<Label> txtValueRoll_10{this, "txtValueRoll_10"};
    Bound<Widget> contenGif{this, "contenGif"};
    Bound<Button> buttonLeft{this, "buttonLeft"};
    Bound<Button> buttonRight{this, "buttonRight"};
    std::vector<KhoBauBiThuatInfoJson> _treasures;
};

/// The secret-art treasures, which open on the first.
class KhoBauBiThuat final : public KhoBauPage {
public:
    static constexpr PopupRow Row{"KhoBauBiThuat", "@PopupSuKien/KhoBauBiThuat", PopupLayer::Page};

protected:
    std::vector<KhoBauBiThuatInfoJson> Treasures(UiCatalogues& catalogues) const override;
    int DefaultTab() const override { return 0; }
};

/// The treasure shop, which opens on its tenth treasure.
class CuaHangKhoBau final : public KhoBauPage {
public:
    static constexpr PopupRow Row{"CuaHangKhoBau", "@PopupSuKien/CuaHangKhoBau", PopupLayer::Page};

protected:
    std::vector<KhoBauBiThuatInfoJson> Treasures(UiCatalogues& catalogues) const override;
    int DefaultTab() const override { return 9; }
};

} // namespace solvarin
