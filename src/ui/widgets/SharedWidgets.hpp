/*
 * Declares the single call that registers the shared widgets by name.
 */
#pragma once

namespace solvarin {

class ComponentRegistry;

void RegisterSharedWidgets(ComponentRegistry& registry);

} // namespace solvarin
