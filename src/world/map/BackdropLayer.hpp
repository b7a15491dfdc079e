#pragma once

#include "engine/render/SpriteRenderer.hpp"

namespace solvarin {

/// A distant band that repeats across the whole view. Sideways it slides by a part of the camera's travel; up and
/// down it moves with the world. It reads the view as it is drawn, so it never lags a frame behind the camera.
/// Attribute: `parallax`, from 0 (as far as the sky) to 1 (as near as the ground).
class BackdropLayer final : public SpriteRenderer {
public:
    BackdropLayer() { MeasureBoundsAlways(); }

    void Draw(DrawList& list) override;

private:
    void Configure(const Element& element) override;
    /// Across the camera's view.
    Rect MeasureBounds() const override;

    float _parallax = 0;
};

/// Scrolls the tiles of its node's sprite by itself. Attribute: `speed`, in tiles a fixed step.
class ParrallaxEffect final : public Component {
private:
    void Configure(const Element& element) override;
    void OnCreate() override;
    void OnFixedStep() override;

    float _speed = 0.01f;
    LastingRef<SpriteRenderer> _renderer;
};

} // namespace solvarin
