#pragma once

#include "progression/forge/ForgeTab.hpp"

#include <array>

namespace solvarin {

/// Recycling: a piece from +8, or a number of one item of "tai_che_info", is given up for silver or wheel tickets.
class TabTaiChe : public ForgeTab {
public:
    static constexpr PopupRow Row{"TabTaiChe", "UI/Popup/CuongHoa/TabTaiChe", PopupLayer::Page};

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
