#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <string>

namespace solvarin {

/// One exchange of an aura's or a pet chest's list: so many fragments for so many of an item, and the button.
class ItemPopupDoiHaoQuang : public UiComponent {
public:
    void InitData(std::int32_t _idManh, std::int64_t valueManh, std::int32_t _idVp, std::int32_t slManhNhanDc);

    /// Asks, then sends the exchange. The counts are the server's to check.
    void Onclick_Trade();

    std::int32_t idManh = 0;
    std::int32_t idVp = 0;
    std::string nameVP;

protected:
    void OnCreate() override;

private:
    Bound<ItemSlotUI> itemSlotUI1{this, "itemSlotUI1"};
    Bound<ItemSlotUI> itemSlotUI2{this, "itemSlotUI2"};
    Bound<Button> btnTrade{this, "btnTrade"};
    Bound<Label> txtName{this, "txtName"};
};

/// The same for the perfect chests, which always give one.
class ItemPopupDoiVp : public ItemPopupDoiHaoQuang {
public:
    void InitData(std::int32_t _idManh, std::int64_t valueManh, std::int32_t _idVp) {
        ItemPopupDoiHaoQuang::InitData(_idManh, valueManh, _idVp, 1);
    }
};

} // namespace solvarin
