/*
 * Draws a sprite fitted into its widget and tells the layout how large it would like to be.
 * Drawing first lays down the optional track, then fits the picture into the rectangle, cuts it to
 * its fill amount and paints it as tiles or slices; the glow goes through the same steps with
 * additive light. Borders on the sprite override the fit and keep its natural size from following
 * the other side.
 */
#include "engine/widgets/Image.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/templates/Element.hpp"

namespace solvarin {

Image& Image::BackgroundOf(Node& node) {
    // An image that is already there is returned as it is, without being marked as a background or
    // moved back.
    if (auto* existing = node.GetComponent<Image>()) {
        return *existing;
    }
    auto& image = node.AddComponent<Image>();
    image._isBackground = true;
    image.SendToBack();
    return image;
}

void Image::Configure(const Element& element) {
    _sprite = SpriteAttribute(element);
    _track = SpriteAttribute(element, "track");

    // Behind a text, `color` is the text's.
    SetColor(element.Colour("tint", _isBackground ? Colors::White : element.Colour("color")));
    _fit = element.Choice(
        "fit", {{"contain", Fit::Contain}, {"cover", Fit::Cover}, {"stretch", Fit::Stretch}, {"tile", Fit::Tile}},
        _fit);
    _fillMethod = element.Choice(
        "fill",
        {{"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}, {"radial", FillMethod::Radial}},
        _fillMethod);
    SetFillAmount(element.Float("amount", 1));
    _reverse = element.Bool("reverse");
    _borderScale = element.Float("borderScale", 1);
    _additive = element.Bool("additive");
}

void Image::SetSprite(Asset<Sprite> sprite) {
    // A missing sprite counts as size zero. Only a change of size disturbs the layout, so swapping
    // frames of equal size costs no new one.
    const Vec2 before = _sprite ? _sprite->Size() : Vec2{};
    _sprite = std::move(sprite);
    if (before != (_sprite ? _sprite->Size() : Vec2{})) {
        GetWidget().Invalidate();
    }
}

void Image::LoadSprite(std::string_view path) {
    SetSprite(Assets::Load<Sprite>(path));
}

void Image::SetFillMethod(FillMethod method, bool reverse) {
    _fillMethod = method;
    _reverse = reverse;
}

void Image::SetNativeSize() {
    if (_sprite) {
        GetWidget().SetSize(_sprite->Size());
    }
}

// A bordered background asks for nothing, so it stretches to whatever the node's other content
// needs.
float Image::NaturalWidth() {
    if (!_sprite || (_isBackground && _sprite->HasBorder())) {
        return 0;
    }
    const Extent height = GetWidget().Height();
    const Vec2 size = _sprite->Size();
    // With a fixed height the width keeps the sprite's proportions: 200 by 100 at a height of 50
    // asks for 100. A bordered sprite stretches, so its own width stands.
    const bool followsHeight = height.mode == Extent::Mode::Fixed && !_sprite->HasBorder();
    // Padding is taken off: a width of 200 with 20 of padding in total gives 180.
    return (followsHeight ? size.x * height.value / size.y : size.x) - GetWidget().Padding().Total().x;
}

// The mirror of `NaturalWidth`. It goes by the widget's fixed width, not by the width passed in.
float Image::NaturalHeight(float /*width*/) {
    if (!_sprite || (_isBackground && _sprite->HasBorder())) {
        return 0;
    }
    const Extent width = GetWidget().Width();
    const Vec2 size = _sprite->Size();
    const bool followsWidth = width.mode == Extent::Mode::Fixed && !_sprite->HasBorder();
    return (followsWidth ? size.y * width.value / size.x : size.y) - GetWidget().Padding().Total().y;
}

// Needs a sprite; `DrawPicture` checks for one before it calls this.
Rect Image::Fitted(const Rect& rect) const {
    if (_sprite->HasBorder() || _fit == Fit::Stretch || _fit == Fit::Tile) {
        return rect;
    }
    const Vec2 size = _sprite->Size();
    // The braces matter: this form of `std::minmax` returns values, while the one with two
    // arguments would return references to temporaries. A 200 by 100 sprite in a square of 100 has
    // the ratios 0.5 and 1, so it becomes 100 by 50 to be contained and 200 by 100 to cover.
    const auto [smaller, larger] = std::minmax({rect.Width() / size.x, rect.Height() / size.y});
    return Rect::FromCenter(rect.Center(), size * (_fit == Fit::Cover ? larger : smaller));
}

void Image::Draw(DrawList& list, const Affine& transform, const Rect& rect) {
    if (_track) {
        list.DrawSliced(*_track, transform, rect, {}, _borderScale);
    }
    // With a track the picture keeps to the inner rectangle, so the widget's padding becomes the
    // track's visible rim.
    DrawPicture(list, transform, _track ? GetWidget().InnerRect() : rect, GetColor(), _additive);
}

void Image::DrawGlow(DrawList& list, float strength) const {
    // Scales the image's own alpha, so a faint image glows faintly: 0.8 at a strength of 0.5 gives
    // 0.4.
    const Color light = GetColor().WithAlpha(GetColor().a * strength);
    DrawPicture(list, GetNode().WorldTransform(), GetWidget().LocalRect(), light, true);
}

void Image::DrawPicture(DrawList& list, const Affine& transform, const Rect& rect, Color color, bool additive) const {
    if (!_sprite) {
        return;
    }
    const Paint paint{color, additive ? Blend::Additive : Blend::Normal};
    const Rect area = Fitted(rect);
    // A radial share is no rectangle, so it cannot be had by the clip used below.
    if (_fillMethod == FillMethod::Radial) {
        list.DrawFilled(_sprite.get(), transform, area, {Fill::Method::Radial, _fillAmount, _reverse}, paint);
        return;
    }

    // A linear fill is a clip, so that the ends of a nine-sliced bar keep their shape.
    Rect shown = _fit == Fit::Cover ? rect : area;
    if (_fillMethod != FillMethod::None) {
        // A pointer to a member lets one formula serve both directions.
        float Vec2::* axis = _fillMethod == FillMethod::Horizontal ? &Vec2::x : &Vec2::y;
        // At a width of 200 and an amount of 0.75, 50 are hidden: the right edge moves in, or the
        // left one when reversed.
        const float hidden = shown.Size().*axis * (1 - _fillAmount);
        (_reverse ? shown.min : shown.max).*axis += _reverse ? hidden : -hidden;
    }
    // Differs when a covering picture overhangs its rectangle or part of the fill is hidden. A
    // full, contained picture needs no clip.
    const bool isCut = shown != area;
    if (isCut) {
        list.PushClip(transform.Bounds(shown));
    }
    if (_fit == Fit::Tile) {
        list.DrawTiled(*_sprite, transform, area, _sprite->Size(), {}, paint);
    } else {
        list.DrawSliced(*_sprite, transform, area, paint, _borderScale);
    }
    // Must test the same condition as the push, or the clips of later drawing would be out of
    // step.
    if (isCut) {
        list.PopClip();
    }
}

} // namespace solvarin
