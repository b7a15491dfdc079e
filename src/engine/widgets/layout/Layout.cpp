/*
 * Measures and places a widget's children in rows, columns, grids or pages. Each layout can give a
 * natural width, a natural height for a given width, and an arrangement within a given room. Each
 * of these collects the flow afresh and works out its lengths again, so nothing is carried over
 * from measuring to arranging. Rows and columns fill a shared list of lengths, which must match
 * the flow one to one before spare room is shared out and spacing found.
 */
#include "engine/widgets/layout/Layout.hpp"

#include "engine/templates/Element.hpp"

#include <numeric>

namespace solvarin {
namespace {

/// Where on its axis something stands: 0 is left or top, 1 is right or bottom.
float ReadAlignment(const Element& element, std::string_view name, float fallback) {
    return element.Choice(
        name, {{"start", 0.0f}, {"left", 0}, {"top", 0}, {"center", 0.5f}, {"end", 1}, {"right", 1}, {"bottom", 1}},
        fallback);
}

float GrowthOf(const Widget& widget, Extent extent) {
    // An explicit weight wins; a child that merely fills counts as 1.
    return widget.Grow() > 0 ? widget.Grow() : (extent.mode == Extent::Mode::Fill ? 1 : 0);
}

/// The rectangle whose top left corner lies `inset` right of and below that of `room`.
Rect FromTopLeft(const Rect& room, Vec2 inset, Vec2 size) {
    // The inset is counted downwards but y runs upwards: in a room from 0 to 100, inset 10 and
    // height 30 give 60 to 90.
    return Rect::FromSize({room.min.x + inset.x, room.max.y - inset.y - size.y}, size);
}

float Gaps(float gap, std::size_t count) {
    // The test also keeps an unsigned count of 0 from wrapping.
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

} // namespace

void Layout::OnAttach() {
    UiComponent::OnAttach();
    GetWidget()._layout = this;
}

const std::vector<Widget*>& Layout::Flow() {
    _flow.clear();
    for (Widget* child : GetWidget().Children()) {
        // Doomed nodes take no room, even while they are still listed as children.
        if (child->IsInFlow() && !child->GetNode().IsDoomed()) {
            _flow.push_back(child);
        }
    }
    return _flow;
}

void LinearLayout::Configure(const Element& element) {
    _gap = element.Float("gap");
    _spread = element.Text("justify") == "between";
    // Spreading falls back to the start when there is a single child or nothing to spare.
    _along = _spread ? 0 : ReadAlignment(element, "justify", _along);
    _across = ReadAlignment(element, "align", _across);
}

void LinearLayout::SetGap(float gap) {
    _gap = gap;
    GetWidget().Invalidate();
}

void LinearLayout::SetAlignment(float along, float across) {
    _along = along;
    _across = across;
    GetWidget().Invalidate();
}

float LinearLayout::TotalLength() const {
    return std::accumulate(_lengths.begin(), _lengths.end(), Gaps(_gap, _lengths.size()));
}

void LinearLayout::ShareOut(const std::vector<Widget*>& flow, float room, Extent (Widget::*extent)() const) {
    float totalGrowth = 0;
    for (std::size_t i = 0; i < flow.size(); ++i) {
        if (const float growth = GrowthOf(*flow[i], (flow[i]->*extent)()); growth > 0) {
            totalGrowth += growth;
            // Growing children give up their own length first, so they share by weight alone. In a
            // room of 300 with gaps of 10, a child of 80 and two growers of weight 1 and 3 leave
            // 200, shared as 50 and 150.
            _lengths[i] = 0;
        }
    }
    // When the others already fill the room, growers end up with no length.
    const float spare = std::max(room - TotalLength(), 0.0f);
    for (std::size_t i = 0; i < flow.size() && totalGrowth > 0; ++i) {
        _lengths[i] += spare * GrowthOf(*flow[i], (flow[i]->*extent)()) / totalGrowth;
    }
}

std::pair<float, float> LinearLayout::Spacing(float room) const {
    const float spare = room - TotalLength();
    if (_spread && _lengths.size() > 1 && spare > 0) {
        // Three children of 20 with gap 5 in a room of 100 leave 30, so each gap becomes 20.
        return {0, _gap + spare / static_cast<float>(_lengths.size() - 1)};
    }
    // The spare may be negative; with centre alignment the overflow is then split between both
    // ends.
    return {spare * _along, _gap};
}

float Row::NaturalWidth() {
    const std::vector<Widget*>& flow = Flow();
    float width = Gaps(_gap, flow.size());
    for (Widget* child : flow) {
        width += child->PreferredWidth();
    }
    return width;
}

float Row::NaturalHeight(float width) {
    const std::vector<Widget*>& flow = Flow();
    // Uses the same division as `Arrange`, so that heights are measured at the widths the children
    // will get.
    DivideWidth(flow, width);
    float height = 0;
    for (std::size_t i = 0; i < flow.size(); ++i) {
        height = std::max(height, flow[i]->PreferredHeight(_lengths[i]));
    }
    return height;
}

void Row::DivideWidth(const std::vector<Widget*>& flow, float room) {
    _lengths.clear();
    for (Widget* child : flow) {
        _lengths.push_back(child->WidthIn(room, false));
    }
    ShareOut(flow, room, &Widget::Width);

    // What does not fit is taken from the children that have no fixed width, in proportion to their widths.
    float flexible = 0;
    for (std::size_t i = 0; i < flow.size(); ++i) {
        flexible += flow[i]->Width().mode == Extent::Mode::Fixed ? 0 : _lengths[i];
    }
    // With a room of 100, a fixed child of 40 and others of 60 and 30, the excess of 30 is a third
    // of the flexible 90, so those become 40 and 20.
    const float kept = 1 - Fraction(TotalLength() - room, flexible);
    for (std::size_t i = 0; i < flow.size(); ++i) {
        _lengths[i] *= flow[i]->Width().mode == Extent::Mode::Fixed ? 1 : kept;
    }
}

void Row::Arrange(const Rect& room) {
    const std::vector<Widget*>& flow = Flow();
    DivideWidth(flow, room.Width());
    // Must follow `DivideWidth`, since the spacing depends on the final lengths.
    auto [x, gap] = Spacing(room.Width());
    for (std::size_t i = 0; i < flow.size(); ++i) {
        const Vec2 size{_lengths[i], flow[i]->HeightIn(room.Height(), true, _lengths[i])};
        flow[i]->Place(FromTopLeft(room, {x, (room.Height() - size.y) * _across}, size));
        x += size.x + gap;
    }
}

float Column::NaturalWidth() {
    float width = 0;
    for (Widget* child : Flow()) {
        width = std::max(width, child->PreferredWidth());
    }
    return width;
}

float Column::NaturalHeight(float width) {
    const std::vector<Widget*>& flow = Flow();
    float height = Gaps(_gap, flow.size());
    for (Widget* child : flow) {
        height += child->PreferredHeight(child->WidthIn(width, true));
    }
    return height;
}

void Column::Arrange(const Rect& room) {
    const std::vector<Widget*>& flow = Flow();
    _lengths.clear();
    for (Widget* child : flow) {
        // The width is settled first because the height may depend on it. Unlike a row, a column
        // does not shrink its children afterwards to make them fit.
        _lengths.push_back(child->HeightIn(room.Height(), false, child->WidthIn(room.Width(), true)));
    }
    ShareOut(flow, room.Height(), &Widget::Height);
    auto [y, gap] = Spacing(room.Height());
    for (std::size_t i = 0; i < flow.size(); ++i) {
        const Vec2 size{flow[i]->WidthIn(room.Width(), true), _lengths[i]};
        flow[i]->Place(FromTopLeft(room, {(room.Width() - size.x) * _across, y}, size));
        y += size.y + gap;
    }
}

void Grid::Configure(const Element& element) {
    _columns = std::max(element.Int("columns"), 0);
    if (element.Has("cell")) {
        _cell = element.Vector("cell");
    }
    _gap = element.Vector("gap");
    _align = ReadAlignment(element, "align", _align);
}

float Grid::CellWidth(const std::vector<Widget*>& flow) const {
    if (_cell) {
        return _cell->x;
    }
    float width = 0;
    for (Widget* child : flow) {
        width = std::max(width, child->PreferredWidth());
    }
    return width;
}

Grid::Cells Grid::Divide(const std::vector<Widget*>& flow, float width) const {
    constexpr float Tolerance = 0.01f;
    Cells cells{_columns, {CellWidth(flow), _cell ? _cell->y : 0}};
    if (_columns == 0) {
        // A gap is added to the width because the last cell has none after it: 320 wide with cells
        // of 100 and gaps of 10 gives 330 / 110, so 3 columns. The tolerance keeps a rounding
        // error from losing a column, and the minimum of 1 keeps later divisions by the count
        // valid.
        cells.columns = std::max(Truncate((width + _gap.x + Tolerance) / (cells.size.x + _gap.x)), 1);
    } else if (!_cell && !flow.empty() && flow.front()->Width().mode != Extent::Mode::Fixed) {
        // The first child's width mode decides for the whole grid whether cells stretch to fill
        // the columns.
        cells.size.x = (width - Gaps(_gap.x, _columns)) / static_cast<float>(_columns);
    }
    for (std::size_t i = 0; i < flow.size() && !_cell; ++i) {
        // Runs after the cell width is final, as heights are asked for at that width; the tallest
        // child sets the height of all cells.
        cells.size.y = std::max(cells.size.y, flow[i]->PreferredHeight(cells.size.x));
    }
    return cells;
}

float Grid::NaturalWidth() {
    const std::vector<Widget*>& flow = Flow();
    // With no set number of columns, the natural width is that of all children on one line.
    const std::size_t columns = _columns > 0 ? _columns : flow.size();
    return CellWidth(flow) * static_cast<float>(columns) + Gaps(_gap.x, columns);
}

float Grid::NaturalHeight(float width) {
    const std::vector<Widget*>& flow = Flow();
    const Cells cells = Divide(flow, width);
    // Rounds up: 7 children in 3 columns make 3 lines, and no children make none.
    const std::size_t lines = (flow.size() + cells.columns - 1) / cells.columns;
    return cells.size.y * static_cast<float>(lines) + Gaps(_gap.y, lines);
}

void Grid::Arrange(const Rect& room) {
    const std::vector<Widget*>& flow = Flow();
    const Cells cells = Divide(flow, room.Width());
    const Vec2 pitch = cells.size + _gap;
    // A single short line is aligned by what it holds, so that one reward stands in the middle rather than on the left.
    const auto used = static_cast<float>(std::min<std::size_t>(cells.columns, std::max<std::size_t>(flow.size(), 1)));
    // The pitch counts one gap too many, so it is taken off. One cell of 100 centred in a room of
    // 430 starts at 165.
    const float left = (room.Width() - (pitch.x * used - _gap.x)) * _align;
    for (std::size_t i = 0; i < flow.size(); ++i) {
        const Vec2 place{static_cast<float>(i % cells.columns), static_cast<float>(i / cells.columns)};
        flow[i]->Place(FromTopLeft(room, Vec2{left, 0} + place * pitch, cells.size));
    }
}

float Pages::NaturalWidth() {
    const std::vector<Widget*>& flow = Flow();
    // The first page speaks for all of them, here and in the height.
    return flow.empty() ? 0 : flow.front()->PreferredWidth();
}

float Pages::NaturalHeight(float width) {
    const std::vector<Widget*>& flow = Flow();
    return flow.empty() ? 0 : flow.front()->PreferredHeight(width);
}

void Pages::Arrange(const Rect& room) {
    const std::vector<Widget*>& flow = Flow();
    for (std::size_t i = 0; i < flow.size(); ++i) {
        // The room spans all pages together: 900 wide with three pages gives 300 each. Dividing
        // inside the loop avoids a division by zero when there are none.
        const Vec2 size{room.Width() / static_cast<float>(flow.size()), room.Height()};
        flow[i]->Place(FromTopLeft(room, {size.x * static_cast<float>(i), 0}, size));
    }
}

} // namespace solvarin
