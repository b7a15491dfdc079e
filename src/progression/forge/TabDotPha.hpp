#pragma once

#include "core/catalogues/ForgeTables.hpp"
#include "progression/forge/ForgeTab.hpp"

#include <array>
#include <vector>

namespace solvarin {

/// Breakthrough: a piece enhanced above +15 gains divine stats for divine stones and money, or has them rolled
/// again; with them it may be enhanced to +20.
class TabDotPha : public ForgeTab {
public:
    static constexpr PopupRow Row{"TabDotPha", "UI/Popup/CuongHoa/TabDotPha", PopupLayer::Page};

    static constexpr std::int32_t DA_THAN_THANH = 12;

    void Init(UiManager& ui) override;
    bool Offers(const Struct_InfoItemSlot& item) const override;

    /// The row of a piece at this level; none past the catalogue.
    const DotPhaJson* RowFor(std::int32_t level) const;

protected:
    std::span<ItemSlotUI* const> Holders() const override { return _holders; }
    void InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) override;
    void SetupText() override;
    void Onclick_Upgrade() override;
    Button& ActionButton() const override { return *btnUpgrade; }

private:
    std::vector<DotPhaJson> listDotPhaJson;

    Bound<ItemSlotUI> equipSlot{this, "equipSlot"};
    Bound<ItemSlotUI> DaThanThanhSlot{this, "DaThanThanhSlot"};
    Bound<Label> DaThanThanhReq{this, "DaThanThanhReq"};
    Bound<Label> kimlangReq{this, "kimlangReq"};
    Bound<Label> rate{this, "rate"};
    Bound<Label> down{this, "down"};
    Bound<Label> btnLabel{this, "btnLabel"};
    Bound<Button> btnUpgrade{this, "btnUpgrade"};

    std::array<ItemSlotUI*, 1> _holders{};
};

} // namespace solvarin
