/*
 * Declares the call that registers the map's component types.
 */
#pragma once

namespace solvarin {

class ComponentRegistry;

void RegisterMapComponents(ComponentRegistry& registry);

} // namespace solvarin
