#pragma once

#include "engine/base/Math.hpp"

#include <array>
#include <cstddef>
#include <optional>

namespace solvarin {

/// Up to four points in the world and a radius round them: a point, circle, segment, capsule or box.
struct ConvexShape {
    static ConvexShape Circle(Vec2 center, float radius);
    static ConvexShape Segment(Vec2 from, Vec2 to);

    /// Fills an upright rectangle and is round at its two narrow ends.
    static ConvexShape Capsule(Vec2 center, Vec2 size);

    ConvexShape Moved(Vec2 offset) const;
    Rect Bounds() const;

    /// False for a shape that is not finite or lies absurdly far out. Such a shape meets nothing.
    bool IsSane() const;

    std::array<Vec2, 4> points{};
    int count = 1;
    float radius = 0;
};

/// How a shape lies to an obstacle.
struct Separation {
    float distance = 0; ///< Between their surfaces; negative when they overlap.
    Vec2 normal;        ///< The way out, away from the obstacle.
    Vec2 point;         ///< On the obstacle.
};

Separation Separate(const ConvexShape& shape, const ConvexShape& obstacle);

/// Where a moving shape meets an obstacle.
struct Impact {
    float distance = 0; ///< Travelled.
    Vec2 normal;
    Vec2 point;
    bool startedInside = false; ///< If so, the distance is 0 and the normal opposes the motion.
};

/// Moves `shape` along the unit vector `direction` until it is `gap` away from `obstacle`. A shape that only
/// touches the obstacle, or has barely sunk into it, is not inside: it meets it at once if it moves further in.
std::optional<Impact> Sweep(const ConvexShape& shape, Vec2 direction, float distance, const ConvexShape& obstacle,
                            float gap = 0);
/// The same, where `start` is what `Separate(shape, obstacle)` returns.
std::optional<Impact> Sweep(const ConvexShape& shape, Vec2 direction, float distance, const ConvexShape& obstacle,
                            float gap, const Separation& now);

/// How many separations have been worked out since the program began, for counting the work of slides and casts.
std::size_t SeparationsWorkedOut();

/// Whether a surface is flat enough to stand on: 60 degrees at most.
constexpr bool IsFloor(Vec2 normal) {
    return normal.y >= 0.5f;
}

} // namespace solvarin
