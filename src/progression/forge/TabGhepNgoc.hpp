#pragma once

#include "progression/forge/ForgeStackTab.hpp"

namespace solvarin {

/// Orbs: seven orbs of a kind make one of a star less. The player says how many to use, cut to a multiple of seven.
class TabGhepNgoc : public ForgeStackTab {
public:
    static constexpr PopupRow Row{"TabGhepNgoc", "UI/Popup/CuongHoa/TabGhepNgoc", PopupLayer::Page};

    static constexpr std::int64_t PerOrb = 7;

    bool Offers(const Struct_InfoItemSlot& item) const override;

protected:
    void InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) override;
    void SetupText() override;
    void Onclick_Upgrade() override;

private:
    void SendPushSlotToBag(const std::string& text);
};

} // namespace solvarin
