#pragma once

#include <cstddef>

namespace solvarin {

/// How many listeners all events hold together, for finding leaks. Those of dead owners count until they are dropped.
std::size_t CountListeners();

} // namespace solvarin
