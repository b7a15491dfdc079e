#pragma once
#include "engine/base/Math.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace solvarin {

/// Lifts rectangles, one after another, clear of those taken before them. A rising rectangle climbs over the first
/// taken one (in the order of taking) that it covers and that begins about as low as it does, again and again, until
/// it covers none. The taken rectangles are kept by columns and by height, so that a rise looks only at what shares
/// its columns and lies between where it starts and where it stops, each once: what lies wholly below it is skipped by
/// a search. Of what it has reached, it keeps only what it may yet rise over. A crowd still costs its count times the
/// height of its towers: which rectangle a box rises over next depends on the order of taking, and each climb adds to
/// its height in a way that rounding makes depend on the climbs before.
class PlateStack {
public:
    /// Between a rectangle and what it clears.
    static constexpr float Gap = 0.04f;
    /// A rectangle rises over what begins at most this much above its bottom, not over the name of a unit higher up,
    /// such as one on a platform above: climbing past that would only make a plate seem to be that unit's. A disciple a
    /// head shorter than its master, beside it, still climbs over the master's plate and saying.
    static constexpr float Level = 0.6f;

    /// Forgets what was taken. The rectangles to come lie mostly between `left` and `right`: the columns span that.
    /// Room is made for as many as a steady frame needs, of at most `expected`, so that it allocates nothing.
    void Begin(float left, float right, std::size_t expected = 0);

    /// Takes a rectangle that does not move.
    void Take(const Rect& rect);
    /// Takes each of `rects` in turn, as `Take` does, but in less time when they come in no order of height, as the
    /// units' names and the rising numbers do.
    void TakeAll(std::span<const Rect> rects);

    /// `box` raised clear of what was taken; it is taken as well.
    Rect Rise(Rect box);
    /// Where `box` would rise to, as `Rise` raises it, without taking it; none once it would climb higher than `most`
    /// above where it began, where it gives up.
    std::optional<Rect> Lift(Rect box, float most = std::numeric_limits<float>::infinity());
    /// Whether anything taken overlaps `area`: a rise leaves a box over what begins too far above its bottom.
    bool Meets(const Rect& area) const;

    /// All that was taken since `Begin`, in the order of taking.
    const std::vector<Rect>& Taken() const { return _taken; }

    /// Into `found`, the indices in `Taken` of all that overlaps `area`, in the order of taking. It looks only at what
    /// shares the columns of `area` and lies about as high.
    void Near(const Rect& area, std::vector<std::uint32_t>& found) const;
    /// Calls `visit(rect, index)` for each taken rectangle that overlaps `area`, once each, in no set order: for what
    /// the order of taking does not change, in less time than `Near`.
    template <class Visit>
    void ForEachNear(const Rect& area, Visit&& visit) const;

    /// How many taken rectangles the rises since `Begin` have looked at: the work that they did.
    std::size_t Looks() const { return _looks; }
    /// How many taken rectangles the columns have room for, all told: what they keep allocated between frames.
    std::size_t Room() const;

private:
    struct Span {
        int first = 0;
        int last = -1;
    };

    /// A taken rectangle as a column holds it, so that a rise reads its columns in order and nothing else.
    struct Entry {
        Rect rect;
        std::uint32_t index;
    };
    /// Ends each list of a column, so that a rise reading one stops at its bottom, which is not a number, with no test
    /// of where the list ends.
    static const Entry End;
    /// Each sorted from the lowest bottom up, and then `End`.
    struct Column {
        /// The taken rectangles whose left edge lies in the column: a rise looks at them in the first of its columns
        /// that they reach.
        std::vector<Entry> starting;
        /// Those that reach into it from the left, for a rise that begins in it.
        std::vector<Entry> entering;
        /// The height of the tallest of them: one that begins lower than that below a rising box ends below it too,
        /// and can be skipped. Infinite for one whose height is not a number.
        float tallest = 0;
    };

    /// How far a rise has read one list of a column: the next entry to look at, with its bottom at hand, so that a
    /// climb that brings nothing new within reach reads only the cursors.
    struct Cursor {
        /// The bottom of `next`; not a number at the end.
        float bottom;
        const Entry* next;
        /// Where the rise began to read the list.
        const Entry* first;
    };

    /// Puts the taken `rect` into the lists of its columns, each in its place by bottoms.
    void Enter(const Rect& rect, std::uint32_t index);
    /// The columns that a rectangle's width touches; none for one that compares with nothing.
    Span ColumnsOf(const Rect& rect) const;
    /// The first of the entries from `first` to the list's `End` that does not lie wholly below `bottom`, or one before
    /// it.
    static const Entry* AboveLowest(const Entry* first, const Entry* end, float tallest, float bottom);
    /// Looks at what the box can reach from the cursor on, and moves the cursor past it.
    void ReachInto(Cursor& cursor, const Rect& box);
    /// Adds a rectangle that the box has reached to `_reached`.
    void Reach(const Entry& entry);

    std::vector<Rect> _taken;
    std::vector<Column> _columns;
    /// Those of `_columns` in use.
    std::size_t _columnCount = 1;
    float _left = 0;
    float _columnWidth = 1;
    std::size_t _looks = 0;
    // Kept between calls, so that a steady frame allocates nothing.
    std::vector<Cursor> _cursors;
    /// For `TakeAll`: what it takes, by bottoms, each with its index.
    std::vector<std::uint64_t> _order;
    /// Of the rectangles that the box has reached, those that it may yet rise over, from the last taken to the first,
    /// whose tops then fall: one that a rectangle taken before it overtops is never the first that the box covers
    /// (that one is), and the box passes both when it passes that one.
    struct Reached {
        float top;
        std::uint32_t index;
    };
    std::vector<Reached> _reached;
    /// For `Near`: a bit for each taken rectangle, set while it gathers what it found.
    mutable std::vector<std::uint64_t> _marks;
};

template <class Visit>
void PlateStack::ForEachNear(const Rect& area, Visit&& visit) const {
    const Span span = ColumnsOf(area);
    // Each taken rectangle that reaches the area lies in exactly one of these lists: those of what starts in each of
    // its columns, and that of what enters the first from the left.
    const auto look = [&](const std::vector<Entry>& entries, float tallest) {
        const Entry* end = entries.data() + entries.size() - 1;
        for (const Entry* entry = AboveLowest(entries.data(), end, tallest, area.min.y);
             entry->rect.min.y <= area.max.y; ++entry) {
            if (area.Overlaps(entry->rect)) {
                visit(entry->rect, entry->index);
            }
        }
    };
    for (int c = span.first; c <= span.last; ++c) {
        const Column& column = _columns[static_cast<std::size_t>(c)];
        look(column.starting, column.tallest);
        if (c == span.first) {
            look(column.entering, column.tallest);
        }
    }
}

} // namespace solvarin
