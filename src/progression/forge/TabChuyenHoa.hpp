#pragma once

#include "progression/forge/ForgeTab.hpp"

#include <array>

namespace solvarin {

/// Transfer: the enhancement of a piece at +8 or more passes to an untouched one, for a ticket of the grade that
/// the old piece's level asks.
class TabChuyenHoa : public ForgeTab {
public:
    static constexpr PopupRow Row{"TabChuyenHoa", "UI/Popup/CuongHoa/TabChuyenHoa", PopupLayer::Page};

    bool Offers(const Struct_InfoItemSlot& item) const override;

    /// The ticket of a source at this level; 0 below +8 and past the table.
    static std::int64_t TicketFor(std::int32_t level);

    void Init(UiManager& ui) override;

protected:
    std::span<ItemSlotUI* const> Holders() const override { return _holders; }
    void InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) override;
    void Release(ItemSlotUI& slot) override;
    void SetupText() override;
    void Onclick_Upgrade() override;
    Button& ActionButton() const override { return *btnUpgrade; }

private:
    std::int32_t curentLevel() const;

    Bound<ItemSlotUI> equipSlot{this, "equipSlot"};
    Bound<ItemSlotUI> nextEquipSlot{this, "nextEquipSlot"};
    Bound<ItemSlotUI> VeChuyenSlot{this, "VeChuyenSlot"};
    Bound<Label> VeChuyenReq{this, "VeChuyenReq"};
    Bound<Button> btnUpgrade{this, "btnUpgrade"};

    std::array<ItemSlotUI*, 2> _holders{};
};

} // namespace solvarin
