#pragma once

#include "core/catalogues/ForgeTables.hpp"
#include "progression/forge/ForgeTab.hpp"

#include <array>
#include <optional>
#include <vector>

namespace solvarin {

/// Enhancement: one piece, with a protection stone and a luck clover if the level allows them, goes up a level for
/// stones, crystals and money, or loses what the catalogue says on failure.
class TabCuongHoa : public ForgeTab {
public:
    static constexpr PopupRow Row{"TabCuongHoa", "UI/Popup/CuongHoa/TabCuongHoa", PopupLayer::Page};

    static constexpr std::int32_t PHA_LE = 9;
    static constexpr std::int32_t DA_CUONG_HOA = 11;
    static constexpr std::int32_t CO_MAY_MAN = 70;

    void Init(UiManager& ui) override;
    bool Offers(const Struct_InfoItemSlot& item) const override;

    /// The row of the level after this one; none past the catalogue.
    const CUONG_HOA_INFO_JSON* RowAfter(std::int32_t level) const;

    /// The highest level of the piece: its catalogue's, or 20 once it has broken through.
    static std::int32_t MaxLevel(const Struct_InfoItemSlot& item);

protected:
    std::span<ItemSlotUI* const> Holders() const override { return _holders; }
    void InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) override;
    void Release(ItemSlotUI& slot) override;
    void SetupText() override;
    void Onclick_Upgrade() override;
    Button& ActionButton() const override { return *btnUpgrade; }

private:
    void AcceptEquipment(const Struct_InfoItemSlot& item);
    void AcceptClover(const Struct_InfoItemSlot& item, std::int64_t count);
    void AcceptStone(const Struct_InfoItemSlot& item, std::int64_t count);
    void ClearReq();
    /// Empties the piece's slot and its preview.
    void ClearItemSlotCuongHoa();
    void SenUpgrade();
    std::int32_t Level() const;

    std::vector<CUONG_HOA_INFO_JSON> cUONG_HOA_INFO_JSONs;

    Bound<ItemSlotUI> equipSlot{this, "equipSlot"};
    Bound<ItemSlotUI> nextEquipSlot{this, "nextEquipSlot"};
    Bound<ItemSlotUI> DaCuongHoaSlot{this, "DaCuongHoaSlot"};
    Bound<ItemSlotUI> PhaLeSlot{this, "PhaLeSlot"};
    Bound<ItemSlotUI> CoMayManSlot{this, "CoMayManSlot"};
    Bound<ItemSlotUI> DaBaoVeSlot{this, "DaBaoVeSlot"};
    Bound<Label> EquipLevelTitle{this, "EquipLevelTitle"};
    Bound<Label> DaCuongHoaReq{this, "DaCuongHoaReq"};
    Bound<Label> PhaLeReq{this, "PhaLeReq"};
    Bound<Label> DaBaoVeReq{this, "DaBaoVeReq"};
    Bound<Label> CoMayManReq{this, "CoMayManReq"};
    Bound<Label> kimlangReq{this, "kimlangReq"};
    Bound<Label> rate{this, "rate"};
    Bound<Label> downUpgrade{this, "downUpgrade"};
    Bound<Button> btnUpgrade{this, "btnUpgrade"};

    std::array<ItemSlotUI*, 3> _holders{};
};

} // namespace solvarin
