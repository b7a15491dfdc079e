#include "engine/physics/ConvexShape.hpp"

#include <box2d/b2_distance.h>

namespace solvarin {
namespace {

constexpr float WorldLimit = 1e5f;

/// Nearer than this counts as touching, and is too near to tell a direction.
constexpr float Touching = 1e-3f;

/// Positions that have crossed the wire are a hundredth off, and must still find the floor.
constexpr float BarelyInside = 0.03f;

/// A motion that closes in more slowly than this runs along the surface.
constexpr float Grazing = 1e-3f;
constexpr int MostSweepSteps = 16;

std::size_t separationsWorkedOut = 0;

Vec2 FaceNormal(Vec2 from, Vec2 to) {
    return Vec2{from.y - to.y, to.x - from.x}.Normalized();
}

/// How far the shape reaches along a unit vector.
float Reach(const ConvexShape& shape, Vec2 axis) {
    float reach = Dot(shape.points[0], axis);
    for (int i = 1; i < shape.count; ++i) {
        reach = std::max(reach, Dot(shape.points[i], axis));
    }
    return reach + shape.radius;
}

/// For shapes whose cores cross: out through one of the obstacle's faces.
Separation WayOut(const ConvexShape& shape, const ConvexShape& obstacle, Vec2 point) {
    const auto along = [&](Vec2 normal) {
        return Separation{std::min(0.0f, -Reach(obstacle, normal) - Reach(shape, -normal)), normal, point};
    };
    // Whatever is stuck in the ground had better come out on top, even if another side is somewhat nearer.
    const auto cost = [](const Separation& way) { return -way.distance * (IsFloor(way.normal) ? 0.25f : 1); };

    std::optional<Separation> best;
    for (int i = 0; i < obstacle.count; ++i) {
        const Vec2 normal = FaceNormal(obstacle.points[(i + 1) % obstacle.count], obstacle.points[i]);
        for (const Separation& way : {along(normal), along(-normal)}) {
            if (normal != Vec2{} && (!best || cost(way) < cost(*best))) {
                best = way;
            }
        }
    }
    return best ? *best : along({0, 1});
}

/// A shape as Box2D takes it, measured from `origin` so that precision does not fade far from the world's centre.
struct Proxy {
    Proxy(const ConvexShape& shape, Vec2 origin, b2DistanceProxy& proxy) {
        for (int i = 0; i < shape.count; ++i) {
            vertices[i].Set(shape.points[i].x - origin.x, shape.points[i].y - origin.y);
        }
        proxy.m_vertices = vertices;
        proxy.m_count = shape.count;
    }

    b2Vec2 vertices[4];
};

} // namespace

ConvexShape ConvexShape::Circle(Vec2 center, float radius) {
    return {{center}, 1, std::abs(radius)};
}

ConvexShape ConvexShape::Segment(Vec2 from, Vec2 to) {
    return {{from, to}, 2, 0};
}

ConvexShape ConvexShape::Capsule(Vec2 center, Vec2 size) {
    const Vec2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
    const float radius = std::min(half.x, half.y);
    const Vec2 core = half - Vec2{radius, radius};
    return {{center - core, center + core}, core == Vec2{} ? 1 : 2, radius};
}

ConvexShape ConvexShape::Moved(Vec2 offset) const {
    ConvexShape moved = *this;
    for (int i = 0; i < count; ++i) {
        moved.points[i] += offset;
    }
    return moved;
}

Rect ConvexShape::Bounds() const {
    Rect bounds{points[0], points[0]};
    for (int i = 1; i < count; ++i) {
        bounds.min = {std::min(bounds.min.x, points[i].x), std::min(bounds.min.y, points[i].y)};
        bounds.max = {std::max(bounds.max.x, points[i].x), std::max(bounds.max.y, points[i].y)};
    }
    return bounds.Expanded(radius);
}

bool ConvexShape::IsSane() const {
    const auto isNear = [](Vec2 point) { return std::abs(point.x) < WorldLimit && std::abs(point.y) < WorldLimit; };
    return radius < WorldLimit && std::all_of(points.begin(), points.begin() + count, isNear);
}

Separation Separate(const ConvexShape& shape, const ConvexShape& obstacle) {
    ++separationsWorkedOut;
    const Vec2 origin = shape.points[0];
    b2DistanceInput input;
    const Proxy first(shape, origin, input.proxyA);
    const Proxy second(obstacle, origin, input.proxyB);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache nearest{};
    b2DistanceOutput output;
    b2Distance(&output, &nearest, &input);

    const Vec2 onCore = origin + Vec2{output.pointB.x, output.pointB.y};
    if (output.distance < Touching / 10) {
        return WayOut(shape, obstacle, onCore);
    }
    Vec2 normal = Vec2{output.pointA.x - output.pointB.x, output.pointA.y - output.pointB.y} / output.distance;
    // Level ground must be exactly level, which a normal taken from two close points never is.
    if (nearest.count == 2) {
        const Vec2 face = FaceNormal(obstacle.points[nearest.indexB[0]], obstacle.points[nearest.indexB[1]]);
        if (const float agreement = Dot(face, normal); std::abs(agreement) > 0.99f) {
            normal = agreement > 0 ? face : -face;
        }
    }
    return {output.distance - shape.radius - obstacle.radius, normal, onCore + normal * obstacle.radius};
}

std::optional<Impact> Sweep(const ConvexShape& shape, Vec2 direction, float distance, const ConvexShape& obstacle,
                            float gap) {
    return Sweep(shape, direction, distance, obstacle, gap, Separate(shape, obstacle));
}

std::optional<Impact> Sweep(const ConvexShape& shape, Vec2 direction, float distance, const ConvexShape& obstacle,
                            float gap, const Separation& start) {
    Separation now = start;
    if (now.distance < -BarelyInside) {
        return Impact{0, -direction, now.point, true};
    }
    // The obstacle lies wholly behind the plane of its nearest point, so it is safe to advance up to that plane.
    float travelled = 0;
    for (int step = 0; step < MostSweepSteps; ++step) {
        const float approach = -Dot(direction, now.normal);
        if (approach < Grazing) {
            return std::nullopt;
        }
        travelled += std::max(now.distance - gap, 0.0f) / approach;
        if (travelled > distance) {
            return std::nullopt;
        }
        const Separation next = Separate(shape.Moved(direction * travelled), obstacle);
        if (next.distance <= gap + Touching) {
            const bool hasNormal = next.distance + shape.radius + obstacle.radius > Touching;
            return Impact{travelled, hasNormal ? next.normal : now.normal, next.point};
        }
        now = next;
    }
    return std::nullopt;
}

std::size_t SeparationsWorkedOut() {
    return separationsWorkedOut;
}

} // namespace solvarin
