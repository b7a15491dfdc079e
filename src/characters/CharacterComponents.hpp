/*
 * Declares the one call that registers the character components.
 */
#pragma once

namespace solvarin {

class ComponentRegistry;

void RegisterCharacterComponents(ComponentRegistry& registry);

} // namespace solvarin
