/*
 * Plays a rig on a canvas, advancing it each frame and mapping world units to the widget's
 * rectangle when drawn, either fitted by the rest bounds or at the figure's own size.
 */
#include "engine/animation/RigWidget.hpp"

#include "engine/animation/RigData.hpp"
#include "engine/base/Time.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/templates/Element.hpp"

namespace solvarin {

void RigWidget::Configure(const Element& element) {
    Graphic::Configure(element);
    _fit = element.Choice("fit", {{"contain", Fit::Contain}, {"feet", Fit::Feet}, {"centre", Fit::Centre}}, _fit);
    _zoom = element.Float("zoom", _zoom);
    SetColor(element.Colour("tint", GetColor()));
    ConfigurePlayer(element);
}

void RigWidget::OnFrame() {
    Advance(Time::Delta());
}

Vec2 RigWidget::NaturalSize() const {
    return HasData() ? Data()->restBounds.Size() * (RigData::SvgUnitsPerWorldUnit * _zoom) : Vec2{};
}

void RigWidget::Draw(DrawList& list, const Affine& transform, const Rect& rect) {
    if (!HasData() || Data()->restBounds.IsEmpty()) {
        return;
    }
    float scale = RigData::SvgUnitsPerWorldUnit * _zoom;
    Vec2 origin = rect.Center();
    if (_fit == Fit::Contain) {
        const Rect& figure = Data()->restBounds;
        // The tighter axis decides: a figure of 2 by 4 in a rectangle of 100 by 100 gets min(50,
        // 25) = 25, times the zoom. Taking off the scaled centre then puts the figure's middle,
        // not its origin, in the centre.
        scale = std::min(rect.Width() / figure.Width(), rect.Height() / figure.Height()) * _zoom;
        origin -= figure.Center() * scale;
    } else if (_fit == Fit::Feet) {
        origin.y = rect.min.y;
    }
    DrawFigure(list, transform * Affine::From(origin, 0, {scale, scale}), {.color = GetColor()});
}

} // namespace solvarin
