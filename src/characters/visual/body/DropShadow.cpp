/*
 * Casts a ray down from the parent whenever it has moved, and sets the shadow on the ground it
 * hits. `OnLateFrame` compares positions and leaves the work to `CheckUpdateShadow`. Enabling
 * clears both remembered values, so the next late frame does a full update even for a parent at
 * rest.
 */
#include "characters/visual/body/DropShadow.hpp"

#include "core/WorldLayers.hpp"
#include "engine/Engine.hpp"
#include "engine/base/SlotStore.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/templates/Element.hpp"

namespace solvarin {

namespace {

constexpr float LeastScaleWithDust = 0.2f;

} // namespace

void DropShadow::Configure(const Element& element) {
    originOffset = element.Float("originOffset", originOffset);
    offset = element.Float("offset", offset);
    maxHeight = element.Float("maxHeight", maxHeight);
}

void DropShadow::OnCreate() {
    // Components lie in stores that begin each on a line, so the offsets say which line a field lies on.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(DropShadow, _dust) + sizeof(_dust) <= 2 * CacheLine,
                  "a frame reads the first two lines alone");
#pragma clang diagnostic pop
    _dust = partivle.Get();
    levelLayermask = Service<WorldLayers>().floors;
    m_SpriteRenderer = GetNode().GetComponent<SpriteRenderer>();
    // Later sizes are computed from this one; scaling the current size instead would shrink the
    // shadow further with each move.
    m_OriginalSize = GetNode().LocalScale();
}

void DropShadow::OnLateFrame() {
    if (const Vec2 origin = GetNode().Parent()->Position(); origin != _lastOrigin) {
        _lastOrigin = origin;
        CheckUpdateShadow(origin);
    }
}

void DropShadow::CheckUpdateShadow(Vec2 origin) {
    const std::optional<CastHit> ground = Physics::Raycast(origin + Vec2{0, originOffset}, {0, -1}, Physics::Unbounded,
                                                           QueryFilter::SolidOnly(levelLayermask));
    // While empty, `_grounded` equals neither answer, so the first cast always sets the sprite.
    if (_grounded != ground.has_value()) {
        _grounded = ground.has_value();
        m_SpriteRenderer->SetEnabled(*_grounded);
    }
    if (!ground) {
        return;
    }
    const Vec2 spot = ground->point + ground->normal * offset;
    // With a `maxHeight` of 3, a gap of 1.5 gives 1 - 2.25 / 9 = 0.75; from 3 upwards the shadow
    // has no size.
    const float ratio = Clamp01(1 - (origin - spot).LengthSquared() / (maxHeight * maxHeight));
    GetNode().SetPosition(spot);
    GetNode().SetLocalScale(m_OriginalSize * ratio);
    if (_dust) {
        // An original width of 0.5 at ratio 0.3 is 0.15, below the limit, so the dust vanishes.
        _dust->SetLocalScale(m_OriginalSize.x * ratio > LeastScaleWithDust ? Vec2{ratio, ratio} : Vec2{});
    }
}

} // namespace solvarin
