/*
 * Declares the single call that registers the world scene's components.
 */
#pragma once

namespace solvarin {

class ComponentRegistry;

void RegisterWorldComponents(ComponentRegistry& registry);

} // namespace solvarin
