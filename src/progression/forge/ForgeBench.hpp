#pragma once

#include "ui/PopupBase.hpp"
#include "ui/widgets/items/ItemGrid.hpp"

#include <vector>

namespace solvarin {

class ForgeTab;
class ItemSlotTable;
class TabHost;

/// A window of workbench tabs beside a grid: while one of its forge tabs shows, the grid is the bag less what the tab
/// holds, filtered for that tab. The forge is one, and the collection window while it enhances or sets gems.
class ForgeBench : public PopupBase {
public:
    void Init(UiManager& ui) override;

    /// The bag-contents listener while a forge tab shows: every held item is taken again, then the grid drawn.
    void UpdateListInBag(const ItemSlotTable& table);

    /// Draws the grid again from the last bag: what the tab offers, less what it holds.
    void SetupBag();

    /// The grid's entry of this id, equipment before stacks; null when the grid lacks it or for 0.
    const Struct_InfoItemSlot* FinSlot(std::int64_t id) const;

    /// The forge tab on show; null while another page shows.
    ForgeTab* CurrentTab() const;

    /// The cells of the grid's built pages, hidden ones included.
    std::vector<ItemSlotUI*> Cells() const { return BenchGrid().Slots(); }

protected:
    virtual ItemGrid& BenchGrid() const = 0;
    virtual TabHost& BenchPages() const = 0;

    /// Forgets the last bag, so that nothing of it shows when the window opens again.
    void ForgetBag();

private:
    void Dress(ItemSlotUI& cell);

    const ItemSlotTable* _bag = nullptr;
    /// The tab that the grid's bag was last drawn for; null while another page shows.
    ForgeTab* _dresser = nullptr;
    std::vector<Struct_InfoItemSlot> _grid;
};

} // namespace solvarin
