/*
 * Declares the call that adds the item components to a registry.
 */
#pragma once

namespace solvarin {

class ComponentRegistry;

void RegisterItemComponents(ComponentRegistry& registry);

} // namespace solvarin
