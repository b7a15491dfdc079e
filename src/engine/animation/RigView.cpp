#include "engine/animation/RigView.hpp"

#include "engine/animation/RigData.hpp"
#include "engine/base/Time.hpp"
#include "engine/scene/Node.hpp"
#include "engine/templates/Element.hpp"

namespace solvarin {

void RigView::Configure(const Element& element) {
    Drawable::Configure(element);
    ConfigurePlayer(element);
}

void RigView::OnFrame() {
    Advance(Time::Delta());
    // A figure that has played its clip to the end, or has none, is passed over until it is given another.
    if (IsStill()) {
        Rest(ComponentStep::Frame);
    }
}

void RigView::OnDataChanged() {
    BoundsChanged();
    Wake(ComponentStep::Frame);
    SetBlank(false);
}

void RigView::OnTracksChanged() {
    Wake(ComponentStep::Frame);
    SetBlank(false);
}

Rect RigView::MeasureBounds() const {
    return Transform().Bounds(HasData() ? Data()->reach : Rect{});
}

void RigView::Draw(DrawList& list) {
    // A figure that stands still and shows nothing, as a unit's effects do until they are played, is passed over
    // until its tracks, its data or its skin change.
    if (!DrawFigure(list, Transform(), GetPaint()) && IsStill()) {
        SetBlank(true);
    }
}

void BoneFollower::Follow(RigView* figure, std::string bone) {
    _figure = figure;
    _bone = std::move(bone);
}

void BoneFollower::Configure(const Element& element) {
    _bone = element.Text("bone");
    _offset = element.Vector("offset");
}

void BoneFollower::OnLateFrame() {
    if (const std::optional<Vec2> bone = _figure ? _figure->BonePosition(_bone) : std::nullopt) {
        GetNode().SetPosition(_figure->GetNode().WorldTransform().Point(*bone + _offset));
    }
}

} // namespace solvarin
