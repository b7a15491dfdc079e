#pragma once

#include "engine/base/Math.hpp"
#include "engine/scene/Layer.hpp"

#include <limits>
#include <optional>
#include <span>

namespace solvarin {

class Collider;
class ComponentRegistry;

/// Which colliders a query finds. A plain `LayerMask` will do for one.
struct QueryFilter {
    QueryFilter(LayerMask mask = LayerMask::All()) : layers(mask) {}

    static QueryFilter SolidOnly(LayerMask mask) {
        QueryFilter filter(mask);
        filter.hitsTriggers = false;
        return filter;
    }

    LayerMask layers;
    bool hitsTriggers = true;

    /// Whether a cast reports, at distance 0, a collider that it starts inside, such as the caster's own.
    bool hitsFromInside = false;
};

/// Where a cast first meets one collider. The pointer is good until the end of the frame.
struct CastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// Queries over the enabled colliders. None allocates; one that takes a span fills it and returns how many it wrote.
/// A query from a place that is not finite, or in no direction, finds nothing.
///
/// Colliders catch up with their nodes between the phases of a frame, and whenever one is enabled or resized.
namespace Physics {

inline constexpr Vec2 Gravity{0, -9.81f};
inline constexpr float Unbounded = std::numeric_limits<float>::infinity();

/// Whether scenery on one layer stops bodies on the other, and whether their triggers meet. At first all layers do.
void SetLayersCollide(Layer a, Layer b, bool collide);

/// Lets the next query see a node that has only just been moved.
void SyncTransforms();

/// The nearest hit, or the nearest hits in order. A ray meets a one-way platform from either side.
std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter = {});
int Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter, std::span<CastHit> hits);

/// The same for a capsule that fills `size`. Like a body, it meets a one-way platform only from above.
std::optional<CastHit> CapsuleCast(Vec2 center, Vec2 size, Vec2 direction, float distance, QueryFilter filter = {});
int CapsuleCast(Vec2 center, Vec2 size, Vec2 direction, float distance, QueryFilter filter, std::span<CastHit> hits);

/// The colliders that overlap a shape, each once and in no particular order.
int OverlapPoint(Vec2 point, QueryFilter filter, std::span<Collider*> found);
int OverlapCircle(Vec2 center, float radius, QueryFilter filter, std::span<Collider*> found);
int OverlapCapsule(Vec2 center, Vec2 size, QueryFilter filter, std::span<Collider*> found);

} // namespace Physics

/// Registers `Body` and the four colliders.
void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace solvarin
