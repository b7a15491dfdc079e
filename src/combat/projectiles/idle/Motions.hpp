#pragma once

#include "engine/base/Math.hpp"

#include <vector>

// Ways of flying that no projectile uses.
namespace solvarin {

class Node;

/// One fixed step of a homing flight: turns the node toward the target and pushes it forward.
void RotateMove(Node& projectile, Vec2 target, float speed);

/// The eleven points of ten steps along an arc around a centre that lies `centerOffset` below the middle.
std::vector<Vec2> EvaluateSlerpPoints(Vec2 start, Vec2 end, float centerOffset);

} // namespace solvarin
