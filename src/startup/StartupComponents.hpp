/*
 * Declares the one call that registers the startup components.
 */
#pragma once

namespace solvarin {

class ComponentRegistry;

void RegisterStartupComponents(ComponentRegistry& registry);

} // namespace solvarin
