#pragma once

#include "engine/templates/Templates.hpp"
#include "engine/widgets/layout/ScrollView.hpp"

#include <functional>

namespace solvarin {

class Label;

/// A scrolling list or grid that makes cells only for the entries in view and reuses them.
///
///     _scroller->Bind<FriendUiItem>(this, [this](FriendUiItem& cell, int index) { cell.Load(_rows.at(index)); });
///     _scroller->Reload(_rows.size());
///
/// A cell is filled many times, so it wires its buttons once, in `OnCreate`. Rows are as high as the cell template
/// says; if it has no fixed height, each entry is measured on a hidden cell.
class ListView : public ScrollView {
public:
    enum class Scroll { ToStart, Keep, ToEnd };

    /// `fill` is a method of `owner`, or a lambda, that takes `(Cell&, int index)`. `Cell` is a component in the cell.
    template <class Cell, class Owner, class Fill>
    void Bind(Owner* owner, Fill fill) {
        const Callback<Cell&, int> typed(owner, std::move(fill));
        _fill = {owner, [typed](Node& node, int index) {
                     Cell* cell = node.GetComponentInChildren<Cell>();
                     if (!cell) {
                         Templates::FailMissingComponent(node);
                     }
                     typed(*cell, index);
                 }};
    }

    /// In place of the template's `cell` attribute.
    void SetCellTemplate(std::string_view path);

    /// Gives each entry's height (or width) in place of the cell template.
    void SetCellSizes(std::function<float(int index)> sizeOf);

    /// Shows `count` entries and fills those in view anew.
    void Reload(std::size_t count, Scroll scroll = Scroll::ToStart);

    /// Fills the cells again where they stand.
    void Refresh() { Reload(_count, Scroll::Keep); }

    int Count() const { return _count; }

    /// Brings an entry to the start of the view, as far as the list reaches.
    void ScrollTo(int index);

    /// The cell of an entry, or null while it is out of view.
    Node* CellAt(int index) const;

protected:
    void Configure(const Element& element) override;
    float NaturalWidth() override { return 0; }
    float NaturalHeight(float width) override;
    float MeasureContent(Vec2 viewSize) override;
    void PlaceContent(const Rect& room) override;

private:
    static constexpr int Unused = -1;

    struct PooledCell {
        Widget* widget;
        int index = Unused;
    };

    Widget& MakeCell();
    Widget& CellFor(int index);
    float MeasureEntry(int index, float breadth);
    float CellBreadth(float viewBreadth) const;

    Callback<Node&, int> _fill;
    std::function<float(int)> _sizeOf;
    const Element* _cellTemplate = nullptr;
    std::vector<PooledCell> _cells;
    Widget* _gauge = nullptr; ///< The hidden cell that entries are measured on.
    Label* _emptyNote = nullptr;
    std::vector<float> _lineStarts; ///< One more than there are lines.
    std::optional<float> _measuredBreadth;
    std::optional<float> _rowSize;
    float _gap = 0;
    int _columns = 1;
    int _count = 0;
};

} // namespace solvarin
