#include "engine/physics/Slide.hpp"

#include "engine/base/Time.hpp"

namespace solvarin {
namespace {

/// The gap kept between a body and the scenery.
constexpr float Skin = 0.01f;

/// A body that has come this near to the top of a one-way platform is lifted on to it.
constexpr float OneWayLip = 0.1f;

/// The rise over run of the steepest floor.
constexpr float SteepestFloor = 1.74f;

constexpr float Negligible = 1e-5f;
constexpr int MostDeflections = 4;

float GroundDrop(Vec2 motion) {
    return std::abs(motion.x) * SteepestFloor + std::max(motion.y, 0.0f) + 2 * Skin;
}

} // namespace

float Slide::Range(Vec2 velocity) {
    const Vec2 motion = velocity * Time::FixedDelta;
    return std::abs(motion.y) + GroundDrop(motion);
}

Slide::Slide(const ConvexShape& hull, Vec2 velocity, std::span<Obstacle> obstacles)
    : _hull(hull), _velocity(velocity), _obstacles(obstacles) {}

void Slide::PushOut() {
    // The gaps measured here are those from which the first sweep starts, unless one of them pushes the body.
    _gapsHold = true;
    for (Obstacle& obstacle : _obstacles) {
        const Separation gap = Separate(_hull.Moved(_travelled), obstacle.shape);
        obstacle.gap = gap;
        const bool passes = obstacle.isOneWay && (_velocity.y > 0 || gap.distance < -OneWayLip || !IsFloor(gap.normal));
        if (gap.distance < Skin / 2 && !passes) {
            // Out of a floor straight up, so that the body keeps its x.
            const float depth = Skin - gap.distance;
            _travelled += IsFloor(gap.normal) ? Vec2{0, depth / gap.normal.y} : gap.normal * depth;
            _gapsHold = false;
        }
    }
}

void Slide::Advance() {
    Vec2 motion = _velocity * Time::FixedDelta;
    for (int i = 0; i < MostDeflections && motion.Length() > Negligible; ++i) {
        const float distance = motion.Length();
        const Vec2 direction = motion / distance;
        const std::optional<Impact> impact = FirstImpact(direction, distance);
        _gapsHold = false;
        if (!impact) {
            _travelled += motion;
            return;
        }
        _travelled += direction * impact->distance;
        motion = Deflect(direction * (distance - impact->distance), impact->normal);
    }
}

void Slide::FollowGround(Vec2 formerFloor) {
    if (_velocity.y > 0 && Dot(_velocity, formerFloor) > 0) {
        return;
    }
    const std::optional<Impact> impact = FirstImpact({0, -1}, GroundDrop(_velocity * Time::FixedDelta));
    _gapsHold = false;
    if (impact && IsFloor(impact->normal)) {
        _travelled.y -= impact->distance;
        Land(impact->normal);
    }
}

std::optional<Impact> Slide::FirstImpact(Vec2 direction, float distance) const {
    const ConvexShape hull = _hull.Moved(_travelled);
    std::optional<Impact> first;
    for (const Obstacle& obstacle : _obstacles) {
        const float reach = first ? first->distance : distance;
        const auto impact = _gapsHold ? Sweep(hull, direction, reach, obstacle.shape, Skin, obstacle.gap)
                                      : Sweep(hull, direction, reach, obstacle.shape, Skin);
        if (impact && !impact->startedInside && (!obstacle.isOneWay || IsFloor(impact->normal))) {
            first = impact;
        }
    }
    return first;
}

Vec2 Slide::Deflect(Vec2 motion, Vec2 normal) {
    if (IsFloor(normal)) {
        Land(normal);
        return {motion.x, -motion.x * normal.x / normal.y};
    }
    const Vec2 along = motion - normal * Dot(motion, normal);
    if (normal.y > 0 && along.y > std::max(motion.y, 0.0f)) {
        // Pushing against a cliff must not climb it.
        _velocity.x = 0;
        return {0, motion.y};
    }
    _velocity -= normal * std::min(Dot(_velocity, normal), 0.0f);
    return along;
}

void Slide::Land(Vec2 normal) {
    _floor = normal;
    _velocity.y = std::max(_velocity.y, 0.0f);
}

} // namespace solvarin
