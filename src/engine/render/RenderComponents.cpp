/*
 * Enters the render components, and the text that stands in the world, in a registry under fixed
 * names.
 */
#include "engine/render/RenderComponents.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Shapes.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/text/WorldText.hpp"

namespace solvarin {

// The names are spelt out rather than taken from the types, so renaming a class leaves its
// registered name as it was.
void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Camera>("Camera");
    registry.Add<LineRenderer>("LineRenderer");
    registry.Add<ParticleSystem>("ParticleSystem");
    registry.Add<PolygonRenderer>("PolygonRenderer");
    registry.Add<ScreenOverlay>("ScreenOverlay");
    registry.Add<SortingGroup>("SortingGroup");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<WorldText>("WorldText");
}

} // namespace solvarin
