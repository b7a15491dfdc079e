/*
 * Declares the one call that registers the combat components.
 */
#pragma once

namespace solvarin {

class ComponentRegistry;

void RegisterCombatComponents(ComponentRegistry& registry);

} // namespace solvarin
