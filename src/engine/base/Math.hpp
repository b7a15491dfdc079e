#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace solvarin {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

/// A point or direction; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec2&) const = default;
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

    /// The same direction with length 1; a vector too short to have a direction gives zero.
    Vec2 Normalized() const;

    /// The direction in degrees, anticlockwise from the x axis.
    float Angle() const { return std::atan2(y, x) * RadiansToDegrees; }
    Vec2 Rotated(float degrees) const;
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// Limits to 0..1; not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

/// Does not limit `t`.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two, limited to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `part / whole` limited to 0..1, and 0 when there is no whole: the fill of a bar.
constexpr float Fraction(double part, double whole) {
    return whole > 0 && part > 0 ? static_cast<float>(std::min(part / whole, 1.0)) : 0.0f;
}

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

/// Approaches `to` like a critically damped spring; `velocity` carries over between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float delta);
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float delta);

/// Truncates toward zero and saturates; not-a-number gives 0. A plain cast is undefined out of range.
template <class Integer = std::int32_t>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return value == value ? static_cast<Integer>(value) : 0;
}

/// Arithmetic for numbers from outside, which must not overflow: the result sticks at the type's limits.
template <class Integer>
constexpr Integer SaturatingAdd(Integer a, std::type_identity_t<Integer> b) {
    using Limits = std::numeric_limits<Integer>;
    Integer sum{};
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? Limits::max() : Limits::min()) : sum;
}

template <class Integer>
constexpr Integer SaturatingSubtract(Integer a, std::type_identity_t<Integer> b) {
    using Limits = std::numeric_limits<Integer>;
    Integer difference{};
    return __builtin_sub_overflow(a, b, &difference) ? (b < 0 ? Limits::max() : Limits::min()) : difference;
}

template <class Integer>
constexpr Integer SaturatingMultiply(Integer a, std::type_identity_t<Integer> b) {
    using Limits = std::numeric_limits<Integer>;
    Integer product{};
    return __builtin_mul_overflow(a, b, &product) ? ((a < 0) == (b < 0) ? Limits::max() : Limits::min()) : product;
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static constexpr Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool operator==(const Rect&) const = default;

    constexpr bool Overlaps(const Rect& r) const {
        return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
    }

    constexpr Rect Expanded(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
};

/// Scale, rotation and translation in one: maps p to `xAxis * p.x + yAxis * p.y + origin`.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 Direction(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }

    constexpr Vec2 Point(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }

    /// Applies `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    constexpr float Determinant() const { return Cross(xAxis, yAxis); }

    /// A transform of zero scale has no inverse; it gives one that maps everything to zero.
    Affine Inverse() const;

    /// The smallest rectangle around the transformed `rect`. Inline: every drawable and every quad drawn asks.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::FromCenter(Point(rect.Center()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                       std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }
};

} // namespace solvarin
