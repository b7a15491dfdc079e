#include "combat/CombatComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"

namespace solvarin {

void RegisterCombatComponents(ComponentRegistry& /*registry*/) {}

} // namespace solvarin
