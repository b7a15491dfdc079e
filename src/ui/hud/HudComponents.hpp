/*
 * Declares the function that enters the HUD's components in a registry.
 */
#pragma once

namespace solvarin {

class ComponentRegistry;

void RegisterHudComponents(ComponentRegistry& registry);

} // namespace solvarin
