#pragma once

#include "core/items/PackCatalogue.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"

#include <map>
#include <vector>

namespace solvarin {

struct PBListIntInt;

/// The weekly top-up: three packs bought through the choice of payment, each paying a gift on each of its days;
/// a bought pack shows the days received.
class TabNapTuan final : public PopupBase {
public:
    static constexpr PopupRow Row{"TabNapTuan", "@PopupSuKien/SieuKhuyenMai/TabNapTuan", PopupLayer::Page};
    static constexpr int PackCount = 3;

    void Init(UiManager& ui) override;

    /// Asks the server for the packs held.
    void Show() override;

    /// Pack id and days received for each pack held; the days that a pack lacks are not ticked.
    void UpdateData(const PBListIntInt& held);

    /// How many day slots of the pack are ticked.
    int Ticked(std::int32_t packId) const;

protected:
    void OnOpen() override;

private:
    BoundList<Button> btnBuy1{this, "btnBuy1"};
    BoundList<Label> txtPrice{this, "txtPrice"};
    BoundList<Node> days{this, "days"};
    std::vector<NapTuanJson> napTuanJsons;
    std::map<std::int32_t, Button*> btnBuy;
    std::map<std::int32_t, std::vector<Node*>> itemSlotUI; ///< the "Tick" of each day slot
};

} // namespace solvarin
