/*
 * Spreads a flat list of items over pages of slots that may not be built yet. `Show` keeps the
 * items in `_shown`, and `FillPage` draws a page from that list, called either by `Show` for built
 * pages or by the `PageBuilt` event for later ones. A slot's number is `page * _pageSize + i`
 * throughout. `OnCreate` reads the page size that this depends on, so it comes first.
 */
#include "ui/widgets/items/ItemGrid.hpp"

#include "core/ui/InventoryPage.hpp"
#include "engine/base/Log.hpp"

namespace solvarin {
namespace {

std::vector<ItemSlotUI*> SlotsOf(const Node& page) {
    return page.GetComponent<InventoryPage>()->GetListItemChild<ItemSlotUI>();
}

} // namespace

void ItemGrid::OnCreate() {
    _pages = GetNode().GetComponent<SwipeScollView>();
    _pageSize = _pages->GetPage().GetComponent<InventoryPage>()->GetPageSize();
    _capacity = SlotCount();
    _pages->PageBuilt.Add(this, [this](const Node& page, int index) { FillPage(page, index * _pageSize); });
}

void ItemGrid::SetCapacity(int capacity) {
    if (capacity > MostSlots) {
        Log::Warning("An item grid shows {} of its {} slots", MostSlots, capacity);
        capacity = MostSlots;
    }
    const Node& firstPage = _pages->GetPage();
    // With a page size of 0 the count would never grow and the loop would not end. For pages of 30
    // and a capacity of 100 it stops at 4 pages, with the last 20 of 120 sockets hidden.
    while (_pageSize > 0 && SlotCount() < capacity) {
        _pages->AddPageLater(*firstPage.SourceElement());
    }
    _capacity = capacity;
    for (int page = 0; page < _pages->GetPageCount(); ++page) {
        if (_pages->IsBuilt(page)) {
            const std::vector<ItemSlotUI*> slots = SlotsOf(_pages->GetPage(page));
            for (int i = 0; i < std::ssize(slots); ++i) {
                slots[i]->SetVisible(page * _pageSize + i < capacity);
            }
        }
    }
}

void ItemGrid::Show(std::span<const Struct_InfoItemSlot> items, ItemState state, const Filter& passes) {
    _state = state;
    _shown.clear();
    for (const Struct_InfoItemSlot& item : items) {
        // The size is tested first, so the filter is not called once the grid is full.
        if (std::ssize(_shown) < SlotCount() && (!passes || passes(item))) {
            _shown.push_back(item);
        }
    }
    for (int page = 0; page < _pages->GetPageCount(); ++page) {
        if (_pages->IsBuilt(page)) {
            FillPage(_pages->GetPage(page), page * _pageSize);
        }
    }
}

std::vector<ItemSlotUI*> ItemGrid::Slots() const {
    std::vector<ItemSlotUI*> slots;
    for (int page = 0; page < _pages->GetPageCount(); ++page) {
        if (_pages->IsBuilt(page)) {
            const std::vector<ItemSlotUI*> onPage = SlotsOf(_pages->GetPage(page));
            slots.insert(slots.end(), onPage.begin(), onPage.end());
        }
    }
    return slots;
}

void ItemGrid::FillPage(const Node& page, int first) {
    const std::vector<ItemSlotUI*> slots = SlotsOf(page);
    for (int i = 0; i < std::ssize(slots); ++i) {
        ItemSlotUI& slot = *slots[i];
        const int number = first + i;
        slot.SetVisible(number < _capacity);
        if (number < std::ssize(_shown)) {
            slot.Init(_shown[number], _state);
            // Raised after `Init`, which resets the slot and would wipe out what a listener adds.
            Filled.Invoke(slot);
        } else {
            // Clears an item left from an earlier, longer list.
            slot.Dispose();
        }
    }
}

} // namespace solvarin
