#include "world/WorldHub.hpp"

namespace solvarin {

// Out of line, so that only this file compiles the construction of every event.
WorldHub::WorldHub() = default;
WorldHub::~WorldHub() = default;

} // namespace solvarin
