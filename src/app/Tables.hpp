#pragma once

namespace solvarin {

class ComponentRegistry;

/// Every component that a template may name.
void RegisterComponents(ComponentRegistry& registry);

void RegisterScenes();

} // namespace solvarin
