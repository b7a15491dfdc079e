/*
 * Draws a band of tiles across the camera's view, and scrolls a sprite's tiles by themselves. Both
 * work through the tile offset, which the scroller advances and the band adds to its parallax
 * slide.
 */
#include "world/map/BackdropLayer.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/Node.hpp"
#include "engine/templates/Element.hpp"

namespace solvarin {

void BackdropLayer::Configure(const Element& element) {
    SpriteRenderer::Configure(element);
    _parallax = element.Float("parallax");
}

Rect BackdropLayer::MeasureBounds() const {
    const Rect band = SpriteRenderer::MeasureBounds();
    const Rect view = VisibleWorld();
    return {{view.min.x, band.min.y}, {view.max.x, band.max.y}};
}

void BackdropLayer::Draw(DrawList& list) {
    if (!GetSprite()) {
        return;
    }
    const Rect band = WorldBounds();
    // The band is centred on the view, so with a parallax of 0.25 a camera that travels 8 units
    // slides the tiles by 2.
    const float slide = band.Center().x * _parallax + TileOffset().x;
    list.DrawTiled(*GetSprite(), {}, band, Size(), {band.Width() / 2 - slide, 0}, GetPaint());
}

void ParrallaxEffect::Configure(const Element& element) {
    _speed = element.Float("speed", _speed);
}

void ParrallaxEffect::OnCreate() {
    _renderer = GetNode().GetComponent<SpriteRenderer>();
}

void ParrallaxEffect::OnFixedStep() {
    const float tileWidth = _renderer->Size().x;
    if (tileWidth > 0) {
        const Vec2 offset = _renderer->TileOffset();
        // The remainder keeps the offset below one tile, so it does not grow and lose precision.
        _renderer->SetTileOffset({std::fmod(offset.x + _speed * tileWidth, tileWidth), offset.y});
    }
}

} // namespace solvarin
