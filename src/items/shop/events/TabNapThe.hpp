#pragma once

#include "core/items/PackCatalogue.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/ClaimRow.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <vector>

namespace solvarin {

struct VipDataPB;

/// One top-up pack: what it gives, its bonus, and its prices in money and in gems.
class PackNapThe : public Component {
public:
    void Setup(const PackNapJson& pack);

private:
    Bound<Label> txtPrice{this, "txtPrice"};
    Bound<Label> txtPriceNgocDo{this, "txtPriceNgocDo"};
    Bound<Label> txtValue{this, "txtValue"};
    Bound<Node> saleObj{this, "saleObj"};
    Bound<Label> txtSale{this, "txtSale"};
    Bound<Button> btnBuy{this, "btnBuy"};
    Bound<Button> btnNgocDo{this, "btnNgocDo"};
};

/// The top-up: its packs, the player's VIP level with the progress to the next, and the gifts of every level to
/// leaf through. It shows once the server has said the level.
class TabNapThe final : public PopupBase {
public:
    static constexpr PopupRow Row{"TabNapThe", "@PopupSuKien/NapTien/TabNapThe", PopupLayer::Page};

    void Init(UiManager& ui) override;

    /// Asks the server for the VIP level; until it answers the tab shows nothing.
    void Show() override;

    /// The level and what has been topped up.
    void HandleVip(const VipDataPB& vip);

    /// Shows the gifts of the level at `entry` of the levels.
    void ShowVipGifts(int entry);
    void OnClickUp();
    void OnClickDown();

    int CurrentVipShow() const { return currentVipShow; }
    int ShownEntry() const { return _shownEntry; }

protected:
    void OnOpen() override;

private:
    int LastEntry() const { return static_cast<int>(quaVipJsons.size()) - 1; }

    Bound<Node> content{this, "content"};
    BoundList<PackNapThe> packNapThes{this, "packNapThes"};
    Bound<Label> txtVip1{this, "txtVip1"};
    Bound<Label> txtVip3{this, "txtVip3"};
    Bound<Label> txtKcNeed{this, "txtKcNeed"};
    Bound<Label> txtCurenKc{this, "txtCurenKc"};
    Bound<Image> fillBarValue{this, "fillBarValue"};
    Bound<Node> nextVipNeed{this, "nextVipNeed"};
    Bound<Node> progress{this, "progress"};
    Bound<Label> txtVip2{this, "txtVip2"};
    BoundList<ItemSlotUI> itemSlotUis{this, "itemSlotUis"};
    BoundList<ClaimRow> listCollectObj{this, "listCollectObj"};
    Bound<Button> btnUp{this, "btnUp"};
    Bound<Button> btnDown{this, "btnDown"};
    std::vector<PackNapJson> packNapJsons;
    std::vector<QuaVipJson> quaVipJsons;
    int currentVip = 0;
    int currentVipShow = 0;
    int _shownEntry = -1;
    std::int64_t kcNeed = 0;
    std::int64_t curenKc = 0;
};

} // namespace solvarin
