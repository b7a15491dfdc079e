#include "characters/visual/overhead/PlateStack.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace solvarin {

namespace {

/// About the width of a name, in world units.
constexpr float ColumnWidth = 1.0f;
/// However far apart the rectangles are; beyond it the columns widen.
constexpr int MostColumns = 1024;

bool IsComparable(const Rect& rect) {
    return !std::isnan(rect.min.x) && !std::isnan(rect.max.x) && !std::isnan(rect.min.y) && !std::isnan(rect.max.y);
}

} // namespace

void PlateStack::Begin(float left, float right, std::size_t expected) {
    _taken.clear();
    _seenBy.clear();
    _rise = 0;
    _looks = 0;
    const float width = std::isfinite(right - left) ? std::max(right - left, 0.0f) : 0;
    // Clamped as a float, so that a span too wide for an int falls to the most columns instead of overflowing.
    const int count =
        static_cast<int>(std::clamp(std::ceil(width / ColumnWidth), 1.0f, static_cast<float>(MostColumns)));
    _left = std::isfinite(left) ? left : 0;
    _columnWidth = std::max(ColumnWidth, width / static_cast<float>(count));
    // Columns are only ever added, so that those that come and go with the crowd keep what they have allocated.
    _columnCount = static_cast<std::size_t>(count);
    _columns.resize(std::max(_columns.size(), _columnCount));
    for (std::vector<std::uint32_t>& column : _columns) {
        column.clear();
    }
    _tallest.assign(_columns.size(), 0);
    // Any column may come to hold them all; as the crowd moves, the count in each column changes from frame to frame.
    for (std::size_t c = 0; c < _columnCount; ++c) {
        _columns[c].reserve(expected);
    }
    _taken.reserve(expected);
    _seenBy.reserve(expected);
    _reached.reserve(expected);
}

PlateStack::Span PlateStack::ColumnsOf(const Rect& rect) const {
    if (!IsComparable(rect)) {
        return {};
    }
    const float last = static_cast<float>(_columnCount - 1);
    // Clamped as floats, so that what lies far outside falls in the outer columns instead of overflowing.
    const auto column = [&](float x) { return static_cast<int>(std::clamp((x - _left) / _columnWidth, 0.0f, last)); };
    return {column(rect.min.x), column(rect.max.x)};
}

void PlateStack::Take(const Rect& rect) {
    const auto index = static_cast<std::uint32_t>(_taken.size());
    _taken.push_back(rect);
    const Span span = ColumnsOf(rect);
    const float height = rect.max.y - rect.min.y;
    for (int c = span.first; c <= span.last; ++c) {
        std::vector<std::uint32_t>& column = _columns[static_cast<std::size_t>(c)];
        float& tallest = _tallest[static_cast<std::size_t>(c)];
        tallest = std::isfinite(height) ? std::max(tallest, height) : std::numeric_limits<float>::infinity();
        const auto place =
            std::upper_bound(column.begin(), column.end(), rect.min.y,
                             [this](float bottom, std::uint32_t other) { return bottom < _taken[other].min.y; });
        column.insert(place, index);
    }
}

void PlateStack::SkipBelow(const std::vector<std::uint32_t>& column, float tallest, float bottom,
                           std::size_t& cursor) const {
    // Whatever begins lower than this ends below the box, which only rises: it can never be covered. Twice the height,
    // so that no rounding of a height or of this difference lets one through that reaches the box.
    const float lowest = bottom - 2 * tallest;
    if (!(cursor < column.size() && _taken[column[cursor]].min.y < lowest)) {
        return;
    }
    cursor = static_cast<std::size_t>(
        std::lower_bound(column.begin() + static_cast<std::ptrdiff_t>(cursor), column.end(), lowest,
                         [this](std::uint32_t other, float low) { return _taken[other].min.y < low; }) -
        column.begin());
}

Rect PlateStack::Rise(Rect box) {
    const Span span = ColumnsOf(box);
    _seenBy.resize(_taken.size());
    ++_rise;
    _cursors.assign(static_cast<std::size_t>(std::max(span.last - span.first + 1, 0)), 0);
    _reached.clear();
    const auto later = std::greater<std::uint32_t>();

    for (;;) {
        // A taken rectangle comes within reach once it begins low enough, and then stays so, since the box only
        // rises; each column is sorted by bottoms, so the reach is a prefix of it.
        for (int c = span.first; c <= span.last; ++c) {
            const std::vector<std::uint32_t>& column = _columns[static_cast<std::size_t>(c)];
            std::size_t& cursor = _cursors[static_cast<std::size_t>(c - span.first)];
            SkipBelow(column, _tallest[static_cast<std::size_t>(c)], box.min.y, cursor);
            for (; cursor < column.size(); ++cursor) {
                const std::uint32_t index = column[cursor];
                const Rect& other = _taken[index];
                ++_looks;
                if (!(other.min.y <= box.max.y && other.min.y <= box.min.y + Level)) {
                    break;
                }
                if (std::exchange(_seenBy[index], _rise) != _rise && box.min.x <= other.max.x &&
                    other.min.x <= box.max.x && box.min.y <= other.max.y) {
                    _reached.push_back(index);
                    std::push_heap(_reached.begin(), _reached.end(), later);
                }
            }
        }
        // What the box has passed stays below it.
        while (!_reached.empty() && !(box.min.y <= _taken[_reached.front()].max.y)) {
            std::pop_heap(_reached.begin(), _reached.end(), later);
            _reached.pop_back();
        }
        if (_reached.empty()) {
            break;
        }
        const float up = _taken[_reached.front()].max.y + Gap - box.min.y;
        // So high, or so far down, that the gap is lost in rounding, the box would climb for ever without moving.
        if (!(box.min.y + up > box.min.y) || !std::isfinite(up)) {
            break;
        }
        box.min.y += up;
        box.max.y += up;
    }
    Take(box);
    return box;
}

} // namespace solvarin
