#pragma once

#include "progression/forge/ForgeTab.hpp"

#include <array>

namespace solvarin {

/// Orbs: seven orbs of a kind make one of a star less. The player says how many to use, cut to a multiple of seven.
class TabGhepNgoc : public ForgeTab {
public:
    static constexpr PopupRow Row{"TabGhepNgoc", "UI/Popup/CuongHoa/TabGhepNgoc", PopupLayer::Page};

    static constexpr std::int64_t PerOrb = 7;

    void Init(UiManager& ui) override;
    bool Offers(const Struct_InfoItemSlot& item) const override;

protected:
    void OnOpen() override;
    std::span<ItemSlotUI* const> Holders() const override { return _holders; }
    void InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) override;
    void UpgradeResporn(const Struct_InfoItemSlot& item, std::int64_t count) override;
    void SetupText() override;
    void Onclick_Upgrade() override;
    Button& ActionButton() const override { return *btnTaiChe; }

private:
    void SendPushSlotToBag(const std::string& text);
    void InputEquipPb(std::int64_t id, std::int64_t want);
    void SetupTextSucess(bool isSucess);

    Bound<ItemSlotUI> equipSlot{this, "equipSlot"};
    Bound<ItemSlotUI> nextEquipSlot{this, "nextEquipSlot"};
    Bound<Label> inputCount{this, "inputCount"};
    Bound<Label> valueCount{this, "valueCount"};
    Bound<Button> btnTaiChe{this, "btnTaiChe"};

    std::int64_t curentId = 0;
    std::array<ItemSlotUI*, 1> _holders{};
};

} // namespace solvarin
