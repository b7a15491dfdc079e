#pragma once

#include "core/catalogues/ForgeTables.hpp"
#include "progression/forge/ForgeTab.hpp"

#include <array>
#include <vector>

namespace solvarin {

/// Stars: one piece, with a clover if the player likes, gains a star, which is a socket for a gem.
class TabDucLo : public ForgeTab {
public:
    static constexpr PopupRow Row{"TabDucLo", "UI/Popup/CuongHoa/TabDucLo", PopupLayer::Page};

    void Init(UiManager& ui) override;
    bool Offers(const Struct_InfoItemSlot& item) const override;

    /// The row of the star after these; none past the catalogue.
    const DUC_LO_INFO_JSON* RowAfter(std::int32_t stars) const;

protected:
    std::span<ItemSlotUI* const> Holders() const override { return _holders; }
    void InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) override;
    void Release(ItemSlotUI& slot) override;
    void SetupText() override;
    void Onclick_Upgrade() override;
    Button& ActionButton() const override { return *btnUpgrade; }

private:
    void ClearReq();
    std::int32_t Stars() const;

    std::vector<DUC_LO_INFO_JSON> dUC_LO_INFO_JSONs;

    Bound<ItemSlotUI> equipSlot{this, "equipSlot"};
    Bound<ItemSlotUI> nextEquipSlot{this, "nextEquipSlot"};
    Bound<ItemSlotUI> PhaLeSlot{this, "PhaLeSlot"};
    Bound<ItemSlotUI> CoMayManSlot{this, "CoMayManSlot"};
    Bound<Label> EquipLevelTitle{this, "EquipLevelTitle"};
    Bound<Label> PhaLeReq{this, "PhaLeReq"};
    Bound<Label> CoMAyManReq{this, "CoMAyManReq"};
    Bound<Label> kimlangReq{this, "kimlangReq"};
    Bound<Label> rate{this, "rate"};
    Bound<Label> diamondReq{this, "diamondReq"};
    Bound<Button> btnUpgrade{this, "btnUpgrade"};

    std::array<ItemSlotUI*, 2> _holders{};
};

} // namespace solvarin
