#pragma once

#include "engine/base/Math.hpp"

#include <cstdint>

/// Random numbers that repeat from run to run when the engine is given a seed. Not for secrets.
namespace solvarin::Random {

void Seed(std::uint64_t seed);

/// From 0 up to, but not including, 1.
float Value();
float Range(float min, float max);

/// From `min` up to, but not including, `limit`; `min` when the range is empty.
int Range(int min, int limit);

Vec2 InsideUnitCircle();

} // namespace solvarin::Random
