#pragma once

#include "engine/input/Key.hpp"

#include <cstdint>

namespace solvarin {

/// Between our keys and SDL's key codes.
Key KeyFromCode(int32_t code);
int32_t CodeOfKey(Key key);

} // namespace solvarin
