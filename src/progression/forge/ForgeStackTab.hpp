#pragma once

#include "progression/forge/ForgeTab.hpp"

#include <array>

namespace solvarin {

/// A tab of one slot that takes part of a stack (orb combining, recycling): what is taken from the bag joins a stack
/// of the same item already held, and a success empties the slot. Each tab adds what it accepts, how it asks for the
/// count, its texts and its request.
class ForgeStackTab : public ForgeTab {
public:
    void Init(UiManager& ui) override;

protected:
    void OnOpen() override;
    std::span<ItemSlotUI* const> Holders() const override { return _holders; }
    void UpgradeResporn(const Struct_InfoItemSlot& item, std::int64_t count) override;
    Button& ActionButton() const override { return *btnTaiChe; }

    /// Takes up to `want` of the bag's item `id` into the slot, on top of a stack of the same item held there.
    void InputEquipPb(std::int64_t id, std::int64_t want);
    void SetupTextSucess(bool isSucess);

    Bound<ItemSlotUI> equipSlot{this, "equipSlot"};
    Bound<ItemSlotUI> nextEquipSlot{this, "nextEquipSlot"};
    Bound<Label> inputCount{this, "inputCount"};
    Bound<Label> valueCount{this, "valueCount"};
    Bound<Button> btnTaiChe{this, "btnTaiChe"};

    std::int64_t curentId = 0;

private:
    std::array<ItemSlotUI*, 1> _holders{};
};

} // namespace solvarin
