#pragma once

#include "core/ui/SwipeScollView.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <functional>
#include <span>
#include <vector>

namespace solvarin {

/// Item slots on pages that are swiped sideways: `<ItemPages columns="6" slots="30"/>`, with `slots` to a page. Only
/// the first page is built with the grid; the others are built as the view comes near them, and filled then with what
/// they show, so that a large bag opens as fast as a small one.
class ItemGrid : public Component {
public:
    using Filter = std::function<bool(const Struct_InfoItemSlot&)>;

    /// The capacity is the server's word, and each slot costs memory.
    static constexpr int MostSlots = 1200;

    /// Shows that many sockets, on as many pages as they take. Pages stay once made.
    void SetCapacity(int capacity);

    /// Empties the slots, then fills them in order with the items that pass; what does not fit is left out.
    void Show(std::span<const Struct_InfoItemSlot> items, ItemState state, const Filter& passes = {});

    /// The sockets of every page, built or not, hidden ones included.
    int SlotCount() const { return _pages->GetPageCount() * _pageSize; }

    /// The slots of the pages built so far, page by page, hidden ones included.
    std::vector<ItemSlotUI*> Slots() const;

    /// Each slot that the grid fills with an item, whenever its page is built: to add to what the slot shows.
    Event<ItemSlotUI&> Filled;

    void ShowFirstPage() { _pages->ShowFirstPage(); }
    void NextPage() { _pages->NextDot(); }
    void PrepPage() { _pages->PrepDot(); }

protected:
    void OnCreate() override;

private:
    /// Shows what belongs in the slots of a page, from its first socket's number on.
    void FillPage(const Node& page, int first);

    LastingRef<SwipeScollView> _pages;
    int _pageSize = 0;
    int _capacity = 0;
    std::vector<Struct_InfoItemSlot> _shown;
    ItemState _state = ItemState::None;
};

} // namespace solvarin
