#include "characters/visual/overhead/PlateStack.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <utility>

namespace solvarin {

namespace {

/// About the width of a name, in world units.
constexpr float ColumnWidth = 1.0f;
/// However far apart the rectangles are; beyond it the columns widen.
constexpr int MostColumns = 1024;

/// Orders by `bottom` as floats compare, and those with the same bottom by `index`.
std::uint64_t SortKey(float bottom, std::uint32_t index) {
    // Nought and minus nought are the same bottom.
    const auto bits = std::bit_cast<std::uint32_t>(bottom == 0 ? 0.0f : bottom);
    // Below nought, the larger the bits, the lower; above it, the larger, the higher.
    const std::uint32_t ordered = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return std::uint64_t{ordered} << 32 | index;
}

bool IsComparable(const Rect& rect) {
    return !std::isnan(rect.min.x) && !std::isnan(rect.max.x) && !std::isnan(rect.min.y) && !std::isnan(rect.max.y);
}

/// Where a list of a column ends: a bottom that is not a number lies within no reach and above no lowest bottom.
constexpr float NoBottom = std::numeric_limits<float>::quiet_NaN();

} // namespace

void PlateStack::Begin(float left, float right, std::size_t expected) {
    _taken.clear();
    _looks = 0;
    const float width = std::isfinite(right - left) ? std::max(right - left, 0.0f) : 0;
    // Clamped as a float, so that a span too wide for an int falls to the most columns instead of overflowing.
    const int count =
        static_cast<int>(std::clamp(std::ceil(width / ColumnWidth), 1.0f, static_cast<float>(MostColumns)));
    _left = std::isfinite(left) ? left : 0;
    _columnWidth = std::max(ColumnWidth, width / static_cast<float>(count));
    // Columns are only ever added, so that those that come and go with the crowd keep what they have allocated.
    _columnCount = static_cast<std::size_t>(count);
    std::size_t fullestStarting = 0;
    std::size_t fullestEntering = 0;
    for (Column& column : _columns) {
        fullestStarting = std::max(fullestStarting, column.starting.size());
        fullestEntering = std::max(fullestEntering, column.entering.size());
    }
    _columns.resize(std::max(_columns.size(), _columnCount));
    for (Column& column : _columns) {
        column.starting.clear();
        column.starting.push_back(End);
        column.entering.clear();
        column.entering.push_back(End);
        column.tallest = 0;
    }
    // As the crowd moves, the count in each column changes from frame to frame, and any column may come to hold more
    // than the fullest did before. A list with less room than that is given twice as much, where room for all of them
    // in every column would mostly lie unused; the others keep theirs, so that a list a little fuller than any before
    // allocates nothing. No list holds more than all of them.
    const auto makeRoom = [expected](std::vector<Entry>& entries, std::size_t fullest) {
        if (entries.capacity() < fullest) {
            entries.reserve(std::min(2 * fullest, expected));
        }
    };
    for (std::size_t c = 0; c < _columnCount; ++c) {
        makeRoom(_columns[c].starting, fullestStarting);
        makeRoom(_columns[c].entering, fullestEntering);
    }
    _taken.reserve(expected);
    _order.reserve(expected);
    _reached.reserve(expected);
}

const PlateStack::Entry PlateStack::End{.rect = {{NoBottom, NoBottom}, {NoBottom, NoBottom}}, .index = 0};

std::size_t PlateStack::Room() const {
    std::size_t room = 0;
    for (const Column& column : _columns) {
        room += column.starting.capacity() + column.entering.capacity();
    }
    return room;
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
    Enter(rect, index);
}

void PlateStack::TakeAll(std::span<const Rect> rects) {
    // Put in by bottoms, and those with the same bottom in the order of taking, each goes on top of the lists of its
    // columns, where taken one by one it would mostly be put in its place below others: sorting them once costs less.
    // What compares with nothing goes in no column, and is left out of the sort.
    const auto first = static_cast<std::uint32_t>(_taken.size());
    _taken.insert(_taken.end(), rects.begin(), rects.end());
    _order.clear();
    for (std::uint32_t i = 0; i < rects.size(); ++i) {
        if (IsComparable(rects[i])) {
            _order.push_back(SortKey(rects[i].min.y, first + i));
        }
    }
    std::ranges::sort(_order);
    for (const std::uint64_t key : _order) {
        const auto index = static_cast<std::uint32_t>(key);
        Enter(_taken[index], index);
    }
}

void PlateStack::Enter(const Rect& rect, std::uint32_t index) {
    const Span span = ColumnsOf(rect);
    const float height = rect.max.y - rect.min.y;
    for (int c = span.first; c <= span.last; ++c) {
        Column& column = _columns[static_cast<std::size_t>(c)];
        column.tallest =
            std::isfinite(height) ? std::max(column.tallest, height) : std::numeric_limits<float>::infinity();
        std::vector<Entry>& entries = c == span.first ? column.starting : column.entering;
        // A plate mostly rises over all that its columns hold, and then goes on top, before the end.
        const Entry entry{.rect = rect, .index = index};
        const auto last = std::prev(entries.end());
        if (last == entries.begin() || !(rect.min.y < std::prev(last)->rect.min.y)) {
            *last = entry;
            entries.push_back(End);
        } else {
            entries.insert(std::upper_bound(entries.begin(), last, rect.min.y,
                                            [](float bottom, const Entry& other) { return bottom < other.rect.min.y; }),
                           entry);
        }
    }
}

const PlateStack::Entry* PlateStack::AboveLowest(const Entry* first, const Entry* end, float tallest, float bottom) {
    // Whatever begins lower than this ends below `bottom`. Twice the height, so that no rounding of a height or of this
    // difference lets one through that reaches it.
    const float lowest = bottom - 2 * tallest;
    if (!(first->rect.min.y < lowest)) {
        return first;
    }
    return std::lower_bound(first, end, lowest, [](const Entry& other, float low) { return other.rect.min.y < low; });
}

// The two steps of a rise are kept in it: a plate climbs some thirty times and reaches some ninety rectangles, and the
// calls cost as much as the work.
[[gnu::always_inline]] inline void PlateStack::ReachInto(Cursor& cursor, const Rect& box) {
    // A taken rectangle comes within reach once it begins low enough, and then stays so; the entries are sorted by
    // bottoms, so the reach is a prefix of them, and the list's end lies within none.
    const float reach = std::min(box.max.y, box.min.y + Level);
    const Entry* next = cursor.next;
    for (; next->rect.min.y <= reach; ++next) {
        const Rect& other = next->rect;
        if (box.min.x <= other.max.x && other.min.x <= box.max.x && box.min.y <= other.max.y) {
            Reach(*next);
        }
    }
    cursor.next = next;
    cursor.bottom = next->rect.min.y;
}

[[gnu::always_inline]] inline void PlateStack::Reach(const Entry& entry) {
    auto place = _reached.end();
    while (place != _reached.begin() && std::prev(place)->index < entry.index) {
        --place;
    }
    if (place != _reached.end() && place->top >= entry.rect.max.y) {
        return;
    }
    auto overtopped = place;
    while (overtopped != _reached.begin() && std::prev(overtopped)->top <= entry.rect.max.y) {
        --overtopped;
    }
    if (overtopped == place) {
        _reached.insert(place, {.top = entry.rect.max.y, .index = entry.index});
    } else {
        *overtopped = {.top = entry.rect.max.y, .index = entry.index};
        _reached.erase(std::next(overtopped), place);
    }
}

Rect PlateStack::Rise(Rect box) {
    box = *Lift(box);
    Take(box);
    return box;
}

bool PlateStack::Meets(const Rect& area) const {
    const Span span = ColumnsOf(area);
    const auto meets = [&](const std::vector<Entry>& entries, float tallest) {
        const Entry* end = entries.data() + entries.size() - 1;
        for (const Entry* entry = AboveLowest(entries.data(), end, tallest, area.min.y);
             entry->rect.min.y <= area.max.y; ++entry) {
            if (area.Overlaps(entry->rect)) {
                return true;
            }
        }
        return false;
    };
    for (int c = span.first; c <= span.last; ++c) {
        const Column& column = _columns[static_cast<std::size_t>(c)];
        if (meets(column.starting, column.tallest) || (c == span.first && meets(column.entering, column.tallest))) {
            return true;
        }
    }
    return false;
}

std::optional<Rect> PlateStack::Lift(Rect box, float most) {
    const float start = box.min.y;
    const Span span = ColumnsOf(box);
    // One for what starts in each of the box's columns, and one for what enters the first of them from the left: each
    // taken rectangle that reaches the box is in exactly one of them. What lies wholly below the box can never be
    // covered, since the box only rises: it is skipped by a search, once. A climb mostly lifts the box by less than a
    // rectangle's height, past little or nothing that searching again would skip.
    _cursors.clear();
    const auto follow = [this, &box](const std::vector<Entry>& entries, float tallest) {
        const Entry* first = AboveLowest(entries.data(), entries.data() + entries.size() - 1, tallest, box.min.y);
        _cursors.push_back({.bottom = first->rect.min.y, .next = first, .first = first});
    };
    for (int c = span.first; c <= span.last; ++c) {
        const Column& column = _columns[static_cast<std::size_t>(c)];
        follow(column.starting, column.tallest);
        if (c == span.first) {
            follow(column.entering, column.tallest);
        }
    }
    _reached.clear();

    // Held apart from the vector, so that what a climb writes cannot be taken to move them.
    const std::span<Cursor> cursors(_cursors);
    while (!cursors.empty()) {
        // Only a list whose next entry begins within reach has anything new for the box: none begins lower than that
        // and lies wholly below it.
        const float reach = std::min(box.max.y, box.min.y + Level);
        for (Cursor& cursor : cursors) {
            if (cursor.bottom <= reach) {
                ReachInto(cursor, box);
            }
        }
        // All that it has reached lies above the box: what it has passed was let go as it climbed.
        if (_reached.empty()) {
            break;
        }
        const float up = _reached.back().top + Gap - box.min.y;
        // So high, or so far down, that the gap is lost in rounding, the box would climb for ever without moving.
        if (!(box.min.y + up > box.min.y) || !std::isfinite(up)) {
            break;
        }
        box.min.y += up;
        box.max.y += up;
        // A box that may not climb so high gives up, and reads no more.
        if (box.min.y - start > most) {
            for (const Cursor& cursor : cursors) {
                _looks += static_cast<std::size_t>(cursor.next - cursor.first);
            }
            return std::nullopt;
        }
        // What the box has passed stays below it.
        while (!_reached.empty() && !(box.min.y <= _reached.back().top)) {
            _reached.pop_back();
        }
    }
    // Each list was read once, from where the search left it to where the rise stopped.
    for (const Cursor& cursor : cursors) {
        _looks += static_cast<std::size_t>(cursor.next - cursor.first);
    }
    return box;
}

void PlateStack::Near(const Rect& area, std::vector<std::uint32_t>& found) const {
    found.clear();
    // What is found is marked by its index and read off in the order of taking: a number's tall area holds whole
    // towers of plates, and sorting them cost more than finding them. The marks are all clear between calls.
    _marks.resize((_taken.size() + 63) / 64);
    std::size_t firstWord = _marks.size();
    std::size_t lastWord = 0;
    ForEachNear(area, [&](const Rect&, std::uint32_t index) {
        const std::size_t word = index / 64;
        _marks[word] |= std::uint64_t{1} << (index % 64);
        firstWord = std::min(firstWord, word);
        lastWord = std::max(lastWord, word);
    });
    // Counted first, so that each is written in its place rather than pushed: what is found is mostly a tower, and the
    // pushes cost as much as the finding.
    const std::size_t endWord = std::min(lastWord + 1, _marks.size());
    std::size_t count = 0;
    for (std::size_t word = firstWord; word < endWord; ++word) {
        count += static_cast<std::size_t>(std::popcount(_marks[word]));
    }
    found.resize(count);
    std::uint32_t* next = found.data();
    for (std::size_t word = firstWord; word < endWord; ++word) {
        for (std::uint64_t bits = std::exchange(_marks[word], 0); bits != 0; bits &= bits - 1) {
            *next++ = static_cast<std::uint32_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
        }
    }
}

} // namespace solvarin
