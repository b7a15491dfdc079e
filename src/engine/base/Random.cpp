/*
 * Draws every number from one shared `Generator` service, so each draw shifts what later callers
 * get, and a seed repeats results only if the calls come in the same order.
 */
#include "engine/base/Random.hpp"

#include "engine/Engine.hpp"

#include <random>

namespace solvarin::Random {
namespace {

struct Generator {
    std::mt19937_64 bits;
};

std::uint64_t NextBits() {
    return Service<Generator>().bits();
}

} // namespace

void Seed(std::uint64_t seed) {
    Service<Generator>().bits.seed(seed);
}

float Value() {
    constexpr int MantissaBits = 24;
    // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    return static_cast<float>(NextBits() >> (64 - MantissaBits)) / (1 << MantissaBits);
}

float Range(float min, float max) {
    return Lerp(min, max, Value());
}

int Range(int min, int limit) {
    // In 64 bits, because the span of two ints can exceed an int.
    const std::int64_t count = std::int64_t{limit} - min;
    return count > 0 ? static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count)) : min;
}

Vec2 InsideUnitCircle() {
    // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(Value());
    return Vec2{radius, 0}.Rotated(Range(0.0f, 360.0f));
}

} // namespace solvarin::Random
