#pragma once

#include "core/catalogues/ForgeTables.hpp"
#include "progression/forge/ForgeTab.hpp"

#include <array>
#include <map>
#include <vector>

namespace solvarin {

/// Accessories: a cape, a pet, a mount or a name banner goes up a level for its material, money and diamonds, with a
/// clover at the levels that allow one.
class TabNangCap : public ForgeTab {
public:
    static constexpr PopupRow Row{"TabNangCap", "UI/Popup/CuongHoa/TabNangCap", PopupLayer::Page};

    static constexpr std::int32_t TINH_THACH = 8;
    static constexpr std::int32_t DA_LUYEN_THU = 45;

    void Init(UiManager& ui) override;
    bool Offers(const Struct_InfoItemSlot& item) const override;

    /// The row after this level of this kind of accessory; none for another kind or past the catalogue.
    const NangCapUiDataJson* RowAfter(TypeEquip kind, std::int32_t level) const;

    /// The material of the kind: training stones for mounts, refining stones for the rest.
    static std::int32_t MaterialOf(TypeEquip kind) { return kind == TypeEquip::ThuCuoi ? DA_LUYEN_THU : TINH_THACH; }

protected:
    std::span<ItemSlotUI* const> Holders() const override { return _holders; }
    void InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) override;
    void Release(ItemSlotUI& slot) override;
    void SetupText() override;
    void Onclick_Upgrade() override;
    Button& ActionButton() const override { return *btnUpgrade; }

private:
    void ClearReq();
    void _Upgrade();
    TypeEquip Kind() const;
    std::int32_t Level() const;

    std::map<TypeEquip, std::vector<NangCapUiDataJson>> cUONG_HOA_INFO_JSONs;

    Bound<ItemSlotUI> equipSlot{this, "equipSlot"};
    Bound<ItemSlotUI> nextEquipSlot{this, "nextEquipSlot"};
    Bound<ItemSlotUI> TinhThachSlot{this, "TinhThachSlot"};
    Bound<ItemSlotUI> CoMayManSlot{this, "CoMayManSlot"};
    Bound<Label> EquipLevelTitle{this, "EquipLevelTitle"};
    Bound<Label> TinhThachReq{this, "TinhThachReq"};
    Bound<Label> CoMayManReq{this, "CoMayManReq"};
    Bound<Label> kimlangReq{this, "kimlangReq"};
    Bound<Label> kcReq{this, "kcReq"};
    Bound<Label> rate{this, "rate"};
    Bound<Button> btnUpgrade{this, "btnUpgrade"};

    std::array<ItemSlotUI*, 2> _holders{};
};

} // namespace solvarin
