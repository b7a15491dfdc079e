/*
 * Steps values towards targets, combines rectangles, and builds and inverts 2D transforms. Nothing
 * is stored between calls: the spring's velocity belongs to the caller, who passes the same
 * variable each time. `Rotated` goes through `Affine::From`, so vectors and transforms turn the
 * same way.
 */
#include "engine/base/Math.hpp"

namespace solvarin {

Vec2 Vec2::Normalized() const {
    constexpr float ShortestWithDirection = 1e-5f;
    const float length = Length();
    return length > ShortestWithDirection ? *this / length : Vec2{};
}

Vec2 Vec2::Rotated(float degrees) const {
    return Affine::From({}, degrees).Direction(*this);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    // With a negative `maxStep` the first test fails even at distance 0, and the division would
    // then give not-a-number.
    return distance <= maxStep || distance == 0 ? to : Lerp(from, to, maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float delta) {
    constexpr float ShortestTime = 1e-4f;
    // With `smoothTime` 0.2 the stiffness is 10. From rest at offset 1, a `delta` of 0.1 gives
    // drift 1 and decay 0.37, so about 0.74 of the offset remains.
    const float stiffness = 2 / std::max(smoothTime, ShortestTime);
    const float decay = std::exp(-stiffness * delta);
    const float offset = from - to;
    const float drift = (velocity + stiffness * offset) * delta;
    velocity = (velocity - stiffness * drift) * decay;
    return to + (offset + drift) * decay;
}

Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float delta) {
    return {SmoothDamp(from.x, to.x, velocity.x, smoothTime, delta),
            SmoothDamp(from.y, to.y, velocity.y, smoothTime, delta)};
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that lie apart give a `min` beyond `max`, which `IsEmpty` reports.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float sine = std::sin(degrees * DegreesToRadians);
    const float cosine = std::cos(degrees * DegreesToRadians);
    // Scale comes before rotation: 90 degrees with scale {2, 1} turns the x axis into about {0,
    // 2}.
    return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (!std::isnormal(determinant)) {
        return {{}, {}, {}};
    }
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes first; it makes the inverse take `origin` back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

} // namespace solvarin
