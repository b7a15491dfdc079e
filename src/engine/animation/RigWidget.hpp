#pragma once

#include "engine/animation/RigPlayer.hpp"
#include "engine/widgets/UiComponent.hpp"

namespace solvarin {

/// A figure on a canvas. Attributes: `rig`, `clip`, `loop`, `skin` and `speed` as for `RigView`; `tint`, `fit`, `zoom`.
class RigWidget : public Graphic, public RigPlayer {
public:
    enum class Fit {
        Contain, ///< At rest it just fits the widget.
        Feet,    ///< Its own size, with the rig's origin in the middle of the lower edge: figures keep their stature.
        Centre,  ///< Its own size, with the rig's origin in the centre.
    };

    void SetFit(Fit fit) { _fit = fit; }
    void SetZoom(float zoom) { _zoom = zoom; }
    float Zoom() const { return _zoom; }

protected:
    void Configure(const Element& element) override;
    void Draw(DrawList& list, const Affine& transform, const Rect& rect) override;
    float NaturalWidth() override { return NaturalSize().x; }
    float NaturalHeight(float) override { return NaturalSize().y; }
    void OnDataChanged() override { GetWidget().Invalidate(); }

private:
    void OnFrame() override;
    Vec2 NaturalSize() const;

    Fit _fit = Fit::Contain;
    float _zoom = 1;
};

} // namespace solvarin
