#pragma once

#include "engine/base/Math.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Bound.hpp"

#include <optional>

namespace solvarin {

class Body;

/// The camera rig: follows the local character inside the map's bounds, a little ahead of its motion.
/// The camera is the child "camera", so that a shake leaves the rig alone. Template: "Ingame/CameraRig".
class CameraFollow final : public Component {
public:
    /// The part of the world that the view stays inside.
    void SetBound(float minX, float minY, float maxX, float maxY);

    /// Follows `player` from now on and jumps to it; null is ignored. The look-ahead follows the node's `Body`.
    void SetPlayer(Node* player);
    void TeleCameraToMain();

    /// Fits the bounds to the window's new shape.
    void ChangeResolution();

    /// Zooms out to half-height `sizeZoom` (6 to 10) and is back after `duration` seconds. Ignored during a zoom.
    void ZoomCamera(float sizeZoom, float duration);
    void ShakeCamera(float strength, float duration, float delay);

private:
    void OnFixedStep() override;
    void OnLateFrame() override;

    Vec2 Target() const;
    Routine Zoom(float size, float hold);
    Routine Shake(float strength, float duration, float delay);
    void TweenSize(float size);

    Bound<Camera> _camera{this, "camera"};
    Ref<Node> _player;
    Ref<Body> _playerBody;
    std::optional<Rect> _bounds;
    Vec2 _halfScreen;
    Vec2 _vel;
    Vec2 _velOffset;
    Vec2 _lookAheadVel;
    bool _isZooming = false;
};

} // namespace solvarin
