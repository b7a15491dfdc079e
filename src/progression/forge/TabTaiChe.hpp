#pragma once

#include "progression/forge/ForgeStackTab.hpp"

namespace solvarin {

/// Recycling: a piece from +8, or a number of one item of "tai_che_info", is given up for silver or wheel tickets.
class TabTaiChe : public ForgeStackTab {
public:
    static constexpr PopupRow Row{"TabTaiChe", "UI/Popup/CuongHoa/TabTaiChe", PopupLayer::Page};

    bool Offers(const Struct_InfoItemSlot& item) const override;

protected:
    void InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) override;
    void SetupText() override;
    void Onclick_Upgrade() override;

private:
    void SendPushSlotToBag(const std::string& text);
};

} // namespace solvarin
