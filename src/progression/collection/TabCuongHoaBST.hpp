#pragma once

#include "core/catalogues/ForgeTables.hpp"
#include "progression/forge/ForgeTab.hpp"

#include <array>
#include <vector>

namespace solvarin {

struct GalleryPB;
enum class TypeBST : std::int32_t;

/// The enhancement of a costume collection: crystals and silver or gold raise it a level, which opens one more gem
/// socket; a lucky clover put in doubles the chance. A protection stone may lie beside them; it is shown, and the
/// request does not name it.
class TabCuongHoaBST : public ForgeTab {
public:
    static constexpr PopupRow Row{"TabCuongHoaBST", "UI/Popup/BST/TabCuongHoaBST", PopupLayer::Page};

    TabCuongHoaBST() : ForgeTab("ToggleBac", "ToggleVang") {}

    void Init(UiManager& ui) override;
    bool Offers(const Struct_InfoItemSlot& item) const override;
    /// Crystals show in the grid to be looked at, not put in.
    void Dress(ItemSlotUI& cell) override;

    /// The collection listener: the level, and what the next one costs.
    void SetupText(const GalleryPB& pb);

    /// The row that reaches the level after this one; none past the catalogue.
    const CUONG_HOA_BST* RowAfter(std::int32_t level) const;

    /// Pay with silver, or with gold.
    void ChangeTypeBac() { ChooseSilver(true); }
    void ChangeTypeVang() { ChooseSilver(false); }

protected:
    void OnOpen() override;
    std::span<ItemSlotUI* const> Holders() const override { return _holders; }
    void InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) override;
    void SetupText() override;
    void Onclick_Upgrade() override;
    Button& ActionButton() const override { return *btnUpgrade; }

private:
    /// The collection whose enhancement this tab shows.
    const GalleryPB& Gallery() const;
    void ClearReq();

    std::vector<CUONG_HOA_BST> cUONG_HOA_INFO_JSONs;
    const CUONG_HOA_BST* cUONG_HOA_INFO_JSON = nullptr;
    TypeBST _typeBST{1};
    std::int32_t LevelReq = 0;
    std::int64_t valuePhaLe = 0;

    Bound<Label> EquipLevelTitle{this, "EquipLevelTitle"};
    Bound<ItemSlotUI> PhaLeSlot{this, "PhaLeSlot"};
    Bound<ItemSlotUI> CoMayManSlot{this, "CoMayManSlot"};
    Bound<ItemSlotUI> DaBaoVeSlot{this, "DaBaoVeSlot"};
    Bound<Label> PhaLeReq{this, "PhaLeReq"};
    Bound<Label> DaBaoVeReq{this, "DaBaoVeReq"};
    Bound<Label> CoMayManReq{this, "CoMayManReq"};
    Bound<Label> kimlangReq{this, "kimlangReq"};
    Bound<Label> rate{this, "rate"};
    Bound<Label> downUpgrade{this, "downUpgrade"};
    Bound<Label> _txtLvCur{this, "_txtLvCur"};
    Bound<Label> _txtLvNext{this, "_txtLvNext"};
    Bound<Button> btnUpgrade{this, "btnUpgrade"};

    std::array<ItemSlotUI*, 2> _holders{};
};

} // namespace solvarin
