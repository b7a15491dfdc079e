/*
 * Answers casts and overlaps against the colliders that PhysicsWorld indexes. Each public query
 * turns its arguments into a ConvexShape and hands it to Cast or Overlap, which search the index
 * by bounding box and then measure the pieces found, with Sweep or Separate. Results go straight
 * into the caller's span, and no state is kept here between calls. After a node has moved,
 * SyncTransforms must come before the query that is to see it there.
 */
#include "engine/physics/Physics.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/templates/ComponentRegistry.hpp"

namespace solvarin {
namespace {

// An unbounded cast is cut to this before any multiplying: infinity times a direction of {1, 0}
// would give a y that is not a number, and with it a useless search area.
constexpr float LongestCast = 10'000;

template <class Visitor>
void VisitNear(const Rect& area, const QueryFilter& filter, Visitor visit) {
    const ColliderKind kinds = filter.hitsTriggers ? ColliderKind::Any : ColliderKind::Solid;
    Service<PhysicsWorld>().Colliders().Search(area, filter.layers, kinds, visit);
}

/// Keeps `hits` sorted, with the nearest hit of each collider. Returns the new count.
int KeepNearest(std::span<CastHit> hits, int count, const CastHit& hit) {
    // A collider of several pieces comes by more than once, so its earlier hit is looked up first;
    // a slot equal to count means it has none.
    int slot = static_cast<int>(std::ranges::find(hits.first(count), hit.collider, &CastHit::collider) - hits.begin());
    if (slot == count && count < std::ssize(hits)) {
        ++count;
    } else {
        // With no room left, a new collider competes with the farthest hit, and a known one with
        // its own. The count must not be 0 here, which Cast ensures by turning away an empty span.
        slot = std::min(slot, count - 1);
        if (hits[slot].distance <= hit.distance) {
            return count;
        }
    }
    // Farther hits move back one place. With 2, 5 and 9 in a full span of three, a new hit at 4
    // drops the 9, moves the 5 and lands second.
    for (; slot > 0 && hits[slot - 1].distance > hit.distance; --slot) {
        hits[slot] = hits[slot - 1];
    }
    hits[slot] = hit;
    return count;
}

int Cast(const ConvexShape& shape, Vec2 heading, float length, const QueryFilter& filter, std::span<CastHit> hits) {
    const Vec2 direction = heading.Normalized();
    // The length is tested by a negation so that one that is not a number is refused too.
    if (hits.empty() || !shape.IsSane() || !direction.IsFinite() || direction == Vec2{} || !(length >= 0)) {
        return 0;
    }
    const float distance = std::min(length, LongestCast);
    const bool isRay = shape.radius == 0;
    const Rect start = shape.Bounds();
    const Vec2 path = direction * distance;
    // The bounds grow only towards the motion: a box from {0, 0} to {1, 1} with a path of {-3, 2}
    // searches {-3, 0} to {1, 3}.
    const Rect area{start.min + Vec2{std::min(path.x, 0.0f), std::min(path.y, 0.0f)},
                    start.max + Vec2{std::max(path.x, 0.0f), std::max(path.y, 0.0f)}};
    int count = 0;
    VisitNear(area, filter, [&](Collider& collider, const ConvexShape& piece) {
        const std::optional<Impact> impact = Sweep(shape, direction, distance, piece);
        if (impact && (filter.hitsFromInside || !impact->startedInside) &&
            (isRay || !collider.IsOneWay() || IsFloor(impact->normal))) {
            count = KeepNearest(hits, count, {&collider, impact->point, impact->normal, impact->distance});
        }
    });
    return count;
}

std::optional<CastHit> CastForNearest(const ConvexShape& shape, Vec2 direction, float distance, QueryFilter filter) {
    CastHit hit;
    return Cast(shape, direction, distance, filter, {&hit, 1}) > 0 ? std::optional(hit) : std::nullopt;
}

int Overlap(const ConvexShape& shape, const QueryFilter& filter, std::span<Collider*> found) {
    if (!shape.IsSane()) {
        return 0;
    }
    int count = 0;
    VisitNear(shape.Bounds(), filter, [&](Collider& collider, const ConvexShape& piece) {
        // Touching counts as overlapping. A full span skips the measuring, and a collider of
        // several pieces is listed once.
        if (count < std::ssize(found) && Separate(shape, piece).distance <= 0 &&
            std::ranges::count(found.first(count), &collider) == 0) {
            found[count++] = &collider;
        }
    });
    return count;
}

} // namespace

void Physics::SetLayersCollide(Layer a, Layer b, bool collide) {
    Service<PhysicsWorld>().SetLayersCollide(a, b, collide);
}

void Physics::SyncTransforms() {
    Service<PhysicsWorld>().Colliders().Invalidate();
}

std::optional<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    return CastForNearest(ConvexShape::Circle(origin, 0), direction, distance, filter);
}

int Physics::Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter, std::span<CastHit> hits) {
    return Cast(ConvexShape::Circle(origin, 0), direction, distance, filter, hits);
}

std::optional<CastHit> Physics::CapsuleCast(Vec2 center, Vec2 size, Vec2 direction, float distance,
                                            QueryFilter filter) {
    return CastForNearest(ConvexShape::Capsule(center, size), direction, distance, filter);
}

int Physics::CapsuleCast(Vec2 center, Vec2 size, Vec2 direction, float distance, QueryFilter filter,
                         std::span<CastHit> hits) {
    return Cast(ConvexShape::Capsule(center, size), direction, distance, filter, hits);
}

int Physics::OverlapPoint(Vec2 point, QueryFilter filter, std::span<Collider*> found) {
    return Overlap(ConvexShape::Circle(point, 0), filter, found);
}

// Circle drops the sign of the radius, so -2 finds what 2 finds.
int Physics::OverlapCircle(Vec2 center, float radius, QueryFilter filter, std::span<Collider*> found) {
    return Overlap(ConvexShape::Circle(center, radius), filter, found);
}

int Physics::OverlapCapsule(Vec2 center, Vec2 size, QueryFilter filter, std::span<Collider*> found) {
    return Overlap(ConvexShape::Capsule(center, size), filter, found);
}

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Add<Body>("Body");
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<CircleCollider>("CircleCollider");
    registry.Add<CapsuleCollider>("CapsuleCollider");
    registry.Add<EdgeCollider>("EdgeCollider");
}

} // namespace solvarin
