#include "progression/forge/ForgeBench.hpp"

#include "items/model/MyInventory.hpp"
#include "progression/forge/ForgeTab.hpp"
#include "ui/widgets/TabHost.hpp"

#include <algorithm>

namespace solvarin {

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
    _bag = &table;
    const std::size_t size = table[ItemState::TUI_DO].size();
    if (BenchGrid().Slots().size() < size) {
        BenchGrid().SetCapacity(static_cast<int>(size));
    }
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
            left.Value -= tab ? tab->Holds(item) : 0;
            if (left.Value > 0 && (!tab || tab->Offers(item))) {
                _grid.push_back(std::move(left));
            }
        }
    }
    BenchGrid().Show(_grid, ItemState::BAG_CUONGHOA);
    if (tab) {
        tab->AfterGrid(*this);
    }
}

const Struct_InfoItemSlot* ForgeBench::FinSlot(std::int64_t id) const {
    if (id == 0) {
        return nullptr;
    }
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
    _grid.clear();
    BenchGrid().Show({}, ItemState::BAG_CUONGHOA);
}

} // namespace solvarin
