#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"

namespace solvarin {

/// Shows the world around its node. The height of the view is fixed; its width follows the window's shape.
/// Attributes: `size`, `background`.
class Camera : public Component {
public:
    static constexpr float DefaultSize = 6;

    /// The running camera that was enabled last; or null, and then the world is seen around its origin.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size);

    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// Half the width and height of the view, in world units.
    Vec2 HalfExtent() const;

    /// The part of the world that is seen.
    Rect View() const;

    /// Window positions are pixels from the lower left corner, as in `InputEvent`.
    Vec2 WorldToWindow(Vec2 point) const;
    Vec2 WindowToWorld(Vec2 point) const;

protected:
    void Configure(const Element& element) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _size = DefaultSize;
    Color _background = Colors::Black;
};

/// What `Camera::Main()` sees, or what is seen without one.
Rect VisibleWorld();

/// The transform that spreads `view` over the window.
Affine ViewToWindow(const Rect& view);

} // namespace solvarin
