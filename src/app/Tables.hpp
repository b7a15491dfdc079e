#pragma once

namespace solvarin {

class ComponentRegistry;

inline constexpr const char* BootScene = "Boot";

/// Every component that a template may name.
void RegisterComponents(ComponentRegistry& registry);

void RegisterScenes();

} // namespace solvarin
