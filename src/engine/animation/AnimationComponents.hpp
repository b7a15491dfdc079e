/*
 * Forward-declares the registry, so that callers need not include the components' headers.
 */
#pragma once

namespace solvarin {

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);

} // namespace solvarin
