#pragma once

#include "engine/base/Callback.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

namespace solvarin {

struct HuongDanJson;

/// One entry of the item guide: the item, what it does, and a button to where it comes from.
class HuongDanItem : public UiComponent {
public:
    /// Once: every second row is striped, and the button hands the row's item to `showInfo`. Hides the row.
    void init(Callback<std::int32_t> showInfo, int index);

    /// Hides the row, with one log line, when the item or its picture is unknown.
    void UpdateData(const HuongDanJson& record);

    std::int32_t itemInfoId = 0;

private:
    Bound<Image> stripe{this, "stripe"};
    Bound<ItemSlotUI> itemSlotUI{this, "itemSlotUI"};
    Bound<Label> nameItem{this, "nameItem"};
    Bound<Label> efx{this, "efx"};
    Bound<Button> btnShowInfo{this, "btnShowInfo"};
};

} // namespace solvarin
