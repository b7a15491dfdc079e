#pragma once

#include "core/ui/SwipeScollView.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <functional>
#include <span>
#include <vector>

namespace solvarin {

/// Item slots on pages that are swiped sideways: `<ItemPages columns="6" slots="30"/>`, with `slots` to a page.
class ItemGrid : public Component {
public:
    using Filter = std::function<bool(const Struct_InfoItemSlot&)>;

    /// The capacity is the server's word, and each slot costs memory.
    static constexpr int MostSlots = 1200;

    /// Shows that many sockets, on as many pages as they take. Pages stay once made.
    void SetCapacity(int capacity);

    /// Empties the slots, then fills them in order with the items that pass; what does not fit is left out.
    void Show(std::span<const Struct_InfoItemSlot> items, ItemState state, const Filter& passes = {});

    /// Every slot of every page, hidden ones included.
    const std::vector<ItemSlotUI*>& Slots() const { return _slots; }

    void ShowFirstPage() { _pages->ShowFirstPage(); }
    void NextPage() { _pages->NextDot(); }
    void PrepPage() { _pages->PrepDot(); }

protected:
    void OnCreate() override;

private:
    LastingRef<SwipeScollView> _pages;
    std::vector<ItemSlotUI*> _slots;
};

} // namespace solvarin
