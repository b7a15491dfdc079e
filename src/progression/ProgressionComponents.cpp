#include "progression/ProgressionComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"

namespace solvarin {

void RegisterProgressionComponents(ComponentRegistry& /*registry*/) {}

} // namespace solvarin
