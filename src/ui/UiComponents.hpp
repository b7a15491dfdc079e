/*
 * Declares the one call that registers the UI's components by name.
 */
#pragma once

namespace solvarin {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

} // namespace solvarin
