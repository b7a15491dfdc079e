/*
 * Declares the call that adds the render components to a registry.
 */
#pragma once

namespace solvarin {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

} // namespace solvarin
