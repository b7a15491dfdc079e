#pragma once

#include <cstddef>
#include <functional>

namespace solvarin {

/// How many listeners all events hold together, for finding leaks. Those of dead owners count until they are dropped.
std::size_t CountListeners();

class Object;

/// Those listeners of live owners that `counts` picks by their owner. Between frames, when no notification holds
/// a snapshot, each subscription is counted once.
std::size_t CountListeners(const std::function<bool(const Object& owner)>& counts);

} // namespace solvarin
