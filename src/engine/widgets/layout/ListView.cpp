/*
 * Lays out entries in lines of `_columns` and keeps cells only for the lines near the view.
 * `MeasureContent` turns entry sizes into `_lineStarts`, and `PlaceContent` searches those starts
 * to learn which entries need a cell, so measuring has to come first. Cells wait in `_cells` with
 * the index they show, or `Unused`, and `CellFor` hands them out and fills them. Resetting
 * `_measuredBreadth` forces a new measurement, and marking cells `Unused` forces a new fill;
 * `Reload` does both.
 */
#include "engine/widgets/layout/ListView.hpp"

#include "engine/base/Log.hpp"
#include "engine/widgets/Label.hpp"

#include <fmt/core.h>

namespace solvarin {
namespace {

/// Counts come from the server, and every line costs memory and perhaps a measurement.
constexpr std::size_t MostEntries = 100'000;

/// A line of no length would put every entry in view at once.
constexpr float ShortestLine = 4;

} // namespace

void ListView::Configure(const Element& element) {
    ScrollView::Configure(element);
    _gap = element.Float("gap");
    // At least one, because line numbers and breadths are found by dividing by it.
    _columns = std::max(element.Int("columns", 1), 1);
    if (element.Has("rowHeight")) {
        _rowSize = element.Float("rowHeight");
    }
    // The address of the child is kept, so the element tree must outlive the list. A `cell`
    // attribute, read next, takes precedence.
    for (const Element& child : element.children) {
        if (child.tag == "cell" && !child.children.empty()) {
            _cellTemplate = &child.children.front();
        }
    }
    if (element.Has("cell")) {
        _cellTemplate = Templates::Find(element.Text("cell"));
        if (!_cellTemplate) {
            element.Fail(fmt::format("there is no template \"{}\"", element.Text("cell")));
        }
    }
    if (element.Has("empty")) {
        Widget& note = Widget::Create("Empty", GetNode());
        note.SetPlacement({.anchored = true});
        _emptyNote = &note.GetNode().AddComponent<Label>();
        _emptyNote->ReadLook(element);
        _emptyNote->SetText(element.Text("empty"));
    }
}

// An unknown path throws before anything has changed, and the template already in use changes
// nothing. Otherwise the list is left empty, and the owner has to call `Reload` with its count
// again.
void ListView::SetCellTemplate(std::string_view path) {
    const Element* found = Templates::Find(path);
    if (!found) {
        throw TemplateError(fmt::format("{}: there is no template \"{}\"", GetNode().Path(), path));
    }
    if (std::exchange(_cellTemplate, found) == found) {
        return;
    }
    // The gauge was made from the old template too, so it joins the pool to be destroyed with it.
    if (_gauge) {
        _cells.push_back({std::exchange(_gauge, nullptr)});
    }
    for (const PooledCell& cell : std::exchange(_cells, {})) {
        cell.widget->GetNode().SetActive(false);
        cell.widget->GetNode().Destroy();
    }
    Reload(0);
}

void ListView::SetCellSizes(std::function<float(int)> sizeOf) {
    _sizeOf = std::move(sizeOf);
    _measuredBreadth.reset();
    GetWidget().Invalidate();
}

// The order matters: `SetValue` lays out before it turns 1 into an offset, so the new count and
// the invalidation must be in place by then. The last layout fills the cells before returning, so
// `CellAt` can be used straight away.
void ListView::Reload(std::size_t count, Scroll scroll) {
    _count = static_cast<int>(std::min(count, MostEntries));
    _measuredBreadth.reset();
    for (PooledCell& cell : _cells) {
        cell.index = Unused;
    }
    if (_emptyNote) {
        _emptyNote->SetVisible(_count == 0);
    }
    GetWidget().Invalidate();
    if (scroll != Scroll::Keep) {
        SetValue(scroll == Scroll::ToEnd ? 1 : 0);
    }
    GetWidget().LayoutNow();
}

void ListView::ScrollTo(int index) {
    GetWidget().LayoutNow();
    if (index >= 0 && static_cast<std::size_t>(index / _columns) < _lineStarts.size()) {
        SetOffset(_lineStarts[index / _columns]);
        GetWidget().LayoutNow();
    }
}

Node* ListView::CellAt(int index) const {
    const auto cell = std::ranges::find(_cells, index, &PooledCell::index);
    // Spare cells carry `Unused`, so asking for -1 would otherwise find one of them.
    return index != Unused && cell != _cells.end() ? &cell->widget->GetNode() : nullptr;
}

float ListView::NaturalHeight(float /*width*/) {
    return IsHorizontal() || _lineStarts.empty() ? 0 : std::max(_lineStarts.back() - _gap, 0.0f);
}

// Shares the view among the columns with gaps only between them: 320 wide with 3 columns and a gap
// of 10 gives 330 / 3 - 10 = 100.
float ListView::CellBreadth(float viewBreadth) const {
    return (viewBreadth + _gap) / static_cast<float>(_columns) - _gap;
}

// Each start is the previous one plus the line's longest entry and a gap. Two lines of 50 with a
// gap of 10 give starts 0, 60 and 120, and a length of 110 without the trailing gap.
float ListView::MeasureContent(Vec2 viewSize) {
    const float breadth = CellBreadth(IsHorizontal() ? viewSize.y : viewSize.x);
    if (_measuredBreadth != breadth) {
        _measuredBreadth = breadth;
        _lineStarts.assign(1, 0);
        for (int first = 0; first < _count; first += _columns) {
            float length = ShortestLine;
            for (int index = first; index < std::min(first + _columns, _count); ++index) {
                length = std::max(length, MeasureEntry(index, breadth));
            }
            _lineStarts.push_back(_lineStarts.back() + length + _gap);
        }
        // `NaturalHeight` reads the starts just made, so another layout is needed. That one finds
        // the same breadth and does not measure again.
        GetWidget().Invalidate();
    }
    return std::max(_lineStarts.back() - _gap, 0.0f);
}

float ListView::MeasureEntry(int index, float breadth) {
    if (_sizeOf) {
        return _sizeOf(index);
    }
    if (_rowSize) {
        return *_rowSize;
    }
    if (!_gauge) {
        _gauge = &MakeCell();
        _gauge->GetNode().SetName("Gauge");
        _gauge->GetNode().SetActive(false);
    }
    // A fixed size is the same for every entry, so filling the gauge would be wasted work.
    if ((IsHorizontal() ? _gauge->Width() : _gauge->Height()).mode != Extent::Mode::Fixed) {
        _fill(_gauge->GetNode(), index);
    }
    return IsHorizontal() ? _gauge->PreferredWidth() : _gauge->PreferredHeight(breadth);
}

void ListView::PlaceContent(const Rect& room) {
    const Vec2 reach = GetWidget().Padding().Total();
    const float before = Offset() - (IsHorizontal() ? reach.x : reach.y);
    const float after = Offset() + (IsHorizontal() ? room.Width() + reach.x : room.Height() + reach.y);
    const auto lineAt = [this](float distance) {
        return static_cast<int>(std::ranges::upper_bound(_lineStarts, distance) - _lineStarts.begin()) - 1;
    };
    const int lineCount = static_cast<int>(_lineStarts.size()) - 1;
    const int first = std::max(lineAt(before), 0) * _columns;
    // The last line may be partly filled: 7 entries in 3 columns make 3 lines, but end at 7, not
    // 9.
    const int end = std::min(std::min(lineAt(after) + 1, lineCount) * _columns, _count);

    // Cells that left the view are released before any are requested, so they can serve the
    // entries coming in.
    for (PooledCell& cell : _cells) {
        if (cell.index < first || cell.index >= end) {
            cell.index = Unused;
        }
    }
    const float breadth = CellBreadth(IsHorizontal() ? room.Height() : room.Width());
    for (int index = first; index < end; ++index) {
        const int line = index / _columns;
        Rect slot = Band(room, _lineStarts[line], _lineStarts[line + 1] - _lineStarts[line] - _gap);
        const float inset = static_cast<float>(index % _columns) * (breadth + _gap);
        if (IsHorizontal()) {
            // y grows upwards, so the columns of a horizontal list are counted down from the top.
            slot.max.y -= inset;
            slot.min.y = slot.max.y - breadth;
        } else {
            slot.min.x += inset;
            slot.max.x = slot.min.x + breadth;
        }
        Widget& cell = CellFor(index);
        const float width = cell.WidthIn(slot.Width(), true);
        const float height = std::min(cell.HeightIn(slot.Height(), true, width), slot.Height());
        cell.Place(Rect::FromCenter(slot.Center(), {std::min(width, slot.Width()), height}));
    }
    for (const PooledCell& cell : _cells) {
        if (cell.index == Unused) {
            cell.widget->GetNode().SetActive(false);
        }
    }
}

Widget& ListView::MakeCell() {
    if (!_cellTemplate) {
        throw TemplateError(GetNode().Path() + ": the list has no cell template");
    }
    return Widget::Of(Templates::Instantiate(*_cellTemplate, &GetNode()));
}

Widget& ListView::CellFor(int index) {
    // A cell already showing the entry is not filled again, which keeps scrolling cheap.
    if (const auto shown = std::ranges::find(_cells, index, &PooledCell::index); shown != _cells.end()) {
        return *shown->widget;
    }
    auto spare = std::ranges::find(_cells, Unused, &PooledCell::index);
    PooledCell& cell = spare != _cells.end() ? *spare : _cells.emplace_back(&MakeCell());
    cell.index = index;
    Widget& widget = *cell.widget;
    widget.GetNode().SetName(fmt::format("Cell {}", index));
    widget.GetNode().SetActive(true);
    Guarded(GetNode().Name(), [&] { _fill(widget.GetNode(), index); });
    return widget;
}

} // namespace solvarin
