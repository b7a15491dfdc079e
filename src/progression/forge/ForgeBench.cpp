/*
 * Keeps a grid of bag items in step with the forge tab on show. A new bag lets the tab take its
 * held items again, and SetupBag then lists what is left and draws it. While the grid draws, its
 * Filled signal passes each bag cell to the tab for dressing.
 */
#include "progression/forge/ForgeBench.hpp"

#include "progression/forge/ForgeTab.hpp"
#include "ui/widgets/TabHost.hpp"
#include "world/model/MyInventory.hpp"

#include <algorithm>
#include <utility>

namespace solvarin {

void ForgeBench::Init(UiManager& ui) {
    PopupBase::Init(ui);
    BenchGrid().Filled.Add(this, &ForgeBench::Dress);
}

void ForgeBench::Dress(ItemSlotUI& cell) {
    // The grid may show something else than the bag, as the collection's skins.
    if (_dresser && cell.GetState() == ItemState::BAG_CUONGHOA) {
        _dresser->Dress(cell);
    }
}

ForgeTab* ForgeBench::CurrentTab() const {
    TabHost& pages = BenchPages();
    if (pages.Current() == TabHost::NoTab) {
        return nullptr;
    }
    ForgeTab* shown = nullptr;
    for (ForgeTab* tab : pages.GetNode().GetComponentsInChildren<ForgeTab>()) {
        if (tab->IsShown()) {
            shown = tab;
        }
    }
    return shown;
}

void ForgeBench::UpdateListInBag(const ItemSlotTable& table) {
    // Keeps a pointer and not a copy, so the table must stay alive until ForgetBag or the next
    // bag.
    _bag = &table;
    const std::size_t size = table[ItemState::TUI_DO].size();
    if (std::cmp_less(BenchGrid().SlotCount(), size)) {
        BenchGrid().SetCapacity(static_cast<int>(size));
    }
    // Must run before SetupBag, which subtracts what the tab holds.
    if (ForgeTab* tab = CurrentTab()) {
        tab->Retake(table);
    }
    SetupBag();
}

void ForgeBench::SetupBag() {
    _grid.clear();
    ForgeTab* tab = CurrentTab();
    if (_bag) {
        for (const Struct_InfoItemSlot& item : (*_bag)[ItemState::TUI_DO]) {
            Struct_InfoItemSlot left = item;
            // A stack of 10 with 4 held shows 6, and one held in full drops out of the grid.
            left.Value -= tab ? tab->Holds(item) : 0;
            if (left.Value > 0 && (!tab || tab->Offers(item))) {
                _grid.push_back(std::move(left));
            }
        }
    }
    // Set before the grid is shown, because Dress reads it while the cells are filled.
    _dresser = tab;
    if (tab) {
        tab->BeforeGrid(_grid);
    }
    BenchGrid().Show(_grid, ItemState::BAG_CUONGHOA);
}

const Struct_InfoItemSlot* ForgeBench::FinSlot(std::int64_t id) const {
    if (id == 0) {
        return nullptr;
    }
    // Equipment and stacks can share an id, hence two searches. The result points into _grid and
    // is invalid after the next SetupBag.
    const auto equipment =
        std::ranges::find_if(_grid, [id](const auto& item) { return item.EquipData && item.Id() == id; });
    if (equipment != _grid.end()) {
        return &*equipment;
    }
    const auto stack =
        std::ranges::find_if(_grid, [id](const auto& item) { return !item.EquipData && item.Id() == id; });
    return stack != _grid.end() ? &*stack : nullptr;
}

void ForgeBench::ForgetBag() {
    _bag = nullptr;
    _dresser = nullptr;
    _grid.clear();
    BenchGrid().Show({}, ItemState::BAG_CUONGHOA);
}

} // namespace solvarin
