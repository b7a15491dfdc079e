#pragma once

#include "engine/physics/ConvexShape.hpp"

#include <optional>
#include <span>

namespace solvarin {

/// A piece of scenery near a moving body.
struct Obstacle {
    ConvexShape shape;
    bool isOneWay = false;
    /// How the body lay to it when the slide began, kept for the first sweep that starts from there.
    Separation gap;
};

/// One fixed step of a dynamic body: it is swept along its velocity and slides along what it meets. Because it always
/// keeps a thin gap to the scenery, there is nothing for it to catch on where two pieces join.
class Slide {
public:
    /// The farthest that a step can take a body of that velocity.
    static float Range(Vec2 velocity);

    Slide(const ConvexShape& hull, Vec2 velocity, std::span<Obstacle> obstacles);

    /// Frees a body that was put into the scenery, or has grown into it.
    void PushOut();

    void Advance();

    /// Keeps a body that stood on `formerFloor` on the ground where that falls away, unless the body is taking off.
    void FollowGround(Vec2 formerFloor);

    Vec2 Travelled() const { return _travelled; }
    Vec2 Velocity() const { return _velocity; }
    std::optional<Vec2> Floor() const { return _floor; }

private:
    std::optional<Impact> FirstImpact(Vec2 direction, float distance) const;
    Vec2 Deflect(Vec2 motion, Vec2 normal);
    void Land(Vec2 normal);

    ConvexShape _hull;
    Vec2 _velocity;
    std::span<Obstacle> _obstacles;
    Vec2 _travelled;
    /// Whether every obstacle's gap was measured from where the body stands now: a sweep from there need not
    /// measure it again.
    bool _gapsHold = false;
    std::optional<Vec2> _floor;
};

} // namespace solvarin
