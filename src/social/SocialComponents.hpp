/*
 * Declares the one call that registers the social UI components.
 */
#pragma once

namespace solvarin {

class ComponentRegistry;

void RegisterSocialComponents(ComponentRegistry& registry);

} // namespace solvarin
