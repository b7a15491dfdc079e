/*
 * Once per update interval, compares each listed node's rectangle with the camera's view and sets
 * the node active only while the two meet. Entries that are not static first get a fresh centre
 * from their drawables.
 */
#include "core/idle/EnhancedOcclusionCulling2D.hpp"

#include "engine/base/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawable.hpp"

#include <cmath>

namespace solvarin {

// Starting from a point at the parent's position keeps the origin out of the union, and a parent
// without drawables yields just that point.
Rect EnhancedOcclusionCulling2D::GetCombinedBounds(const Node& parent) const {
    const Search search = GetNode().GetComponent<Drawable>() ? Search::IncludeInactive : Search::ActiveOnly;
    Rect bounds{parent.Position(), parent.Position()};
    for (const Drawable* drawable : parent.GetComponentsInChildren<Drawable>(search)) {
        bounds = bounds.Union(drawable->WorldBounds());
    }
    return bounds;
}

void EnhancedOcclusionCulling2D::OnFixedStep() {
    _timerMs += Time::FixedStepMs;
    // The comparison is strict: at 0.1 s the timer must pass 100 ms, not just reach it.
    if (_timerMs <= std::lround(updateRateInSeconds * 1000)) {
        return;
    }
    _timerMs = 0;
    const Vec2 halfView = Ref<Camera>(GetNode().GetComponent<Camera>())->HalfExtent();
    for (ObjectSettings& entry : objectsSettings) {
        if (!entry.theTarget) {
            continue;
        }
        if (!(overrideAllObjectsSettings ? overridingIsStaticAll : entry.isStatic)) {
            entry.center = GetCombinedBounds(*entry.theTarget).Center();
        }
        const Vec2 offset = entry.center - GetNode().Position();
        // Half sizes add up: a half view of 8 and a half size of 2 keep a node active up to 10
        // units away on that axis.
        const Vec2 reach = halfView + entry.sized;
        entry.theTarget->SetActive(std::abs(offset.x) <= reach.x && std::abs(offset.y) <= reach.y);
    }
}

} // namespace solvarin
