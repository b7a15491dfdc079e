#include "items/ItemComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"

namespace solvarin {

void RegisterItemComponents(ComponentRegistry& /*registry*/) {}

} // namespace solvarin
