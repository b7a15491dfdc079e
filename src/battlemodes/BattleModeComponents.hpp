/*
 * Declares the call that registers the battle modes' screens and parts.
 */
#pragma once

namespace solvarin {

class ComponentRegistry;

void RegisterBattleModeComponents(ComponentRegistry& registry);

} // namespace solvarin
