/*
 * Lets callers register the progression components without including any screen header.
 */
#pragma once

namespace solvarin {

class ComponentRegistry;

void RegisterProgressionComponents(ComponentRegistry& registry);

} // namespace solvarin
