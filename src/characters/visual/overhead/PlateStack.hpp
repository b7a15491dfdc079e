#pragma once
#include "engine/base/Math.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace solvarin {

/// Lifts rectangles, one after another, clear of those taken before them. A rising rectangle climbs over the first
/// taken one (in the order of taking) that it covers and that begins about as low as it does, again and again, until
/// it covers none. The taken rectangles are kept by columns and by height, so that a rise looks only at what shares
/// its columns and lies between where it starts and where it stops: what lies wholly below it is skipped by a search,
/// and a crowd costs about n log n, not n squared.
class PlateStack {
public:
    /// Between a rectangle and what it clears.
    static constexpr float Gap = 0.04f;
    /// A rectangle rises over what begins at most this much above its bottom, not over the name of a unit higher up,
    /// such as one on a platform above: climbing past that would only make a plate seem to be that unit's. A disciple a
    /// head shorter than its master, beside it, still climbs over the master's plate and saying.
    static constexpr float Level = 0.6f;

    /// Forgets what was taken. The rectangles to come lie mostly between `left` and `right`: the columns span that.
    /// Room is made for `expected` of them, so that a steady frame allocates nothing.
    void Begin(float left, float right, std::size_t expected = 0);

    /// Takes a rectangle that does not move.
    void Take(const Rect& rect);

    /// `box` raised clear of what was taken; it is taken as well.
    Rect Rise(Rect box);

    /// All that was taken since `Begin`, in the order of taking.
    const std::vector<Rect>& Taken() const { return _taken; }

    /// How many taken rectangles the rises since `Begin` have looked at: the work that they did.
    std::size_t Looks() const { return _looks; }

private:
    struct Span {
        int first = 0;
        int last = -1;
    };

    /// The columns that a rectangle's width touches; none for one that compares with nothing.
    Span ColumnsOf(const Rect& rect) const;
    /// Moves `cursor` past what in `column` lies wholly below a box whose bottom is `bottom`.
    void SkipBelow(const std::vector<std::uint32_t>& column, float tallest, float bottom, std::size_t& cursor) const;

    std::vector<Rect> _taken;
    /// In each column, the indices of the taken rectangles that reach into it, from the lowest bottom up.
    std::vector<std::vector<std::uint32_t>> _columns;
    /// In each column, the height of the tallest rectangle in it: one that begins lower than that below a rising box
    /// ends below it too, and can be skipped. Infinite for one whose height is not a number.
    std::vector<float> _tallest;
    /// Those of `_columns` in use.
    std::size_t _columnCount = 1;
    float _left = 0;
    float _columnWidth = 1;
    // Kept between calls, so that a steady frame allocates nothing.
    /// For each taken rectangle, the last rise that looked at it.
    std::vector<std::uint32_t> _seenBy;
    std::uint32_t _rise = 0;
    std::size_t _looks = 0;
    std::vector<std::size_t> _cursors;
    /// The rectangles that the box has reached: the first in the order of taking is on top.
    std::vector<std::uint32_t> _reached;
};

} // namespace solvarin
