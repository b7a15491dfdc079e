/*
 * Declares the function that adds the core components to a registry.
 */
#pragma once

namespace solvarin {

class ComponentRegistry;

void RegisterCoreComponents(ComponentRegistry& registry);

} // namespace solvarin
