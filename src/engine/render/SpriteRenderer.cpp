/*
 * Places a sprite, stretched, sliced or tiled, on its node, and lays a colour or picture over the
 * camera's view. A sprite is measured and drawn with the same local rectangle and mirrored
 * transform, so its bounds match what is painted. A change of sprite, size or flip must therefore
 * reach BoundsChanged; mode, tile size, offset and scroll do not enter the bounds.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/base/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/templates/Element.hpp"

#include <cstddef>

namespace solvarin {

void SpriteRenderer::SetSprite(Asset<Sprite> sprite) {
    _sprite = std::move(sprite);
    BoundsChanged();
}

Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->Bounds().Size() : Vec2{});
}

void SpriteRenderer::SetSize(Vec2 size) {
    _size = size;
    BoundsChanged();
}

void SpriteRenderer::SetFlipX(bool flip) {
    _flip.x = flip ? -1 : 1;
    BoundsChanged();
}

void SpriteRenderer::SetFlipY(bool flip) {
    _flip.y = flip ? -1 : 1;
    BoundsChanged();
}

Rect SpriteRenderer::MeasureBounds() const {
    // A sprite begins a line, as every drawable does, so the offsets say which line a field lies on.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(SpriteRenderer, _size) > offsetof(SpriteRenderer, _sprite) &&
                      offsetof(SpriteRenderer, _flip) + sizeof(_flip) <= offsetof(SpriteRenderer, _sprite) + 64,
                  "what measuring reads lies on one line");
#pragma clang diagnostic pop
    return FlippedTransform().Bounds(LocalRect());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite) {
        return;
    }
    switch (_mode) {
        case Mode::Plain:
            list.DrawSprite(*_sprite, FlippedTransform(), LocalRect(), GetPaint());
            break;
        case Mode::Sliced:
            // The last argument is world units per canvas unit, taken from the widths: 2 world
            // units for 200 canvas units gives 0.01.
            list.DrawSliced(*_sprite, FlippedTransform(), LocalRect(), GetPaint(),
                            _sprite->Bounds().Width() / _sprite->Size().x);
            break;
        case Mode::Tiled: {
            const Vec2 tile = _tileSize.value_or(_sprite->Bounds().Size());
            // Whole tiles are taken off in double precision, or the scroll would judder after some hours.
            const Vec2 scrolled{static_cast<float>(std::fmod(_scroll.x * Time::Now(), tile.x)),
                                static_cast<float>(std::fmod(_scroll.y * Time::Now(), tile.y))};
            // The remainder keeps the scroll's sign: with tiles 2 wide, 0.5 a second after 7
            // seconds is 3.5, which leaves 1.5, and -0.5 leaves -1.5.
            list.DrawTiled(*_sprite, FlippedTransform(), LocalRect(), tile, _offset + scrolled, GetPaint());
            break;
        }
    }
}

void SpriteRenderer::Configure(const Element& element) {
    Drawable::Configure(element);
    _sprite = SpriteAttribute(element);
    _mode = element.Choice("mode", {{"plain", Mode::Plain}, {"sliced", Mode::Sliced}, {"tiled", Mode::Tiled}}, _mode);
    // Without the attribute an earlier size stays, whereas the flips, offset and scroll are
    // overwritten each time.
    if (element.Has("size")) {
        _size = element.Vector("size");
    }
    if (element.Has("tileSize")) {
        _tileSize = element.Vector("tileSize");
    }
    SetFlipX(element.Bool("flipX"));
    SetFlipY(element.Bool("flipY"));
    _offset = element.Vector("offset");
    _scroll = element.Vector("scroll");
    BoundsChanged();
}

Rect SpriteRenderer::LocalRect() const {
    // Puts the pivot at the origin: size (4, 2) with pivot (0.5, 0.5) starts at (-2, -1).
    return _sprite ? Rect::FromSize(-_sprite->Pivot() * Size(), Size()) : Rect{};
}

Affine SpriteRenderer::FlippedTransform() const {
    const Affine& transform = Transform();
    // The origin keeps its sign, so the picture mirrors about its pivot.
    return {transform.xAxis * _flip.x, transform.yAxis * _flip.y, transform.origin};
}

Rect ScreenOverlay::MeasureBounds() const {
    return VisibleWorld();
}

void ScreenOverlay::Draw(DrawList& list) {
    const Rect view = VisibleWorld();
    if (!_sprite) {
        list.FillRect({}, view, GetPaint());
        return;
    }
    const Vec2 size = _sprite->Size();
    // The larger ratio covers both directions: a 4 by 3 sprite in a 16 by 9 view is scaled by 4 to
    // 16 by 12, and 1.5 hangs over above and below.
    const float zoom = std::max(view.Width() / size.x, view.Height() / size.y);
    list.DrawSprite(*_sprite, {}, Rect::FromCenter(view.Center(), size * zoom), GetPaint());
}

void ScreenOverlay::Configure(const Element& element) {
    Drawable::Configure(element);
    _sprite = SpriteAttribute(element);
}

} // namespace solvarin
