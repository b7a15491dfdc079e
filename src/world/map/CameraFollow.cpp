/*
 * Steers the camera rig after a followed node. The fixed step smooths the body's direction of
 * motion into a look-ahead offset; the late frame damps the rig towards a target that includes
 * this offset and is held inside the bounds. Zooms and shakes run as routines on the child camera.
 */
#include "world/map/CameraFollow.hpp"

#include "engine/base/Time.hpp"
#include "engine/physics/Body.hpp"
#include "engine/tweens/Tweens.hpp"
#include "world/GameManager.hpp"

namespace solvarin {
namespace {

constexpr Vec2 Offset{0, 1};
constexpr float SmoothTime = 0.3f;
constexpr float LookAheadDistance = 2;
constexpr float LookAheadSmoothTime = 1;

constexpr float MaxZoomSize = 10;
constexpr float ZoomSeconds = 0.5f;

/// On a map smaller than the view the minimum wins.
float Limit(float value, float min, float max) {
    // With bounds from 0 to 16 and a half view of 10, min is 10 and max is 6, and the result is
    // 10. std::clamp is undefined for such a pair.
    return std::max(std::min(value, max), min);
}

} // namespace

CameraFollow& GameManager::CameraMain() {
    return CameraNode().GetOrAddComponent<CameraFollow>();
}

void CameraFollow::SetBound(float minX, float minY, float maxX, float maxY) {
    _bounds = Rect{{minX, minY}, {maxX, maxY}};
    ChangeResolution();
}

void CameraFollow::SetPlayer(Node* player) {
    if (!player) {
        return;
    }
    _player = player;
    // May be null: the camera then still follows the node, but the look-ahead offset is no longer
    // updated.
    _playerBody = player->GetComponent<Body>();
    SetEnabled(true);
    TeleCameraToMain();
}

void CameraFollow::TeleCameraToMain() {
    if (_player) {
        // Drops the speed of the old chase, which would otherwise carry the camera past its new
        // place.
        _vel = {};
        GetNode().SetPosition(Target());
    }
}

void CameraFollow::ChangeResolution() {
    // Measured at the resting size, so that a resize during a zoom does not narrow the bounds for good.
    _halfScreen = _camera->HalfExtent() * (Camera::DefaultSize / _camera->OrthographicSize());
}

Vec2 CameraFollow::Target() const {
    const Vec2 wanted = _player->Position() + Offset + _velOffset;
    if (!_bounds) {
        return wanted;
    }
    const Vec2 min = _bounds->min + _halfScreen;
    const Vec2 max = _bounds->max - _halfScreen;
    return {Limit(wanted.x, min.x, max.x), Limit(wanted.y, min.y, max.y)};
}

void CameraFollow::OnFixedStep() {
    if (_playerBody) {
        // Only the direction counts, so a fast body is led by the same 2 units as a slow one.
        const Vec2 ahead = _playerBody->Velocity().Normalized() * LookAheadDistance;
        _velOffset = SmoothDamp(_velOffset, ahead, _lookAheadVel, LookAheadSmoothTime, Time::FixedDelta);
    }
}

void CameraFollow::OnLateFrame() {
    if (_player) {
        // A window can be dragged to a new shape at any time.
        ChangeResolution();
        GetNode().SetPosition(SmoothDamp(GetNode().Position(), Target(), _vel, SmoothTime, Time::Delta()));
    }
}

void CameraFollow::ZoomCamera(float sizeZoom, float duration) {
    if (!_isZooming) {
        // The zoom out and the return take half a second each: a duration of 3 leaves a hold of 2.
        // Below 1 the hold is 0 and the whole still takes a second.
        const float hold = std::max(duration - 2 * ZoomSeconds, 0.0f);
        StartRoutine(Zoom(std::clamp(sizeZoom, Camera::DefaultSize, MaxZoomSize), hold));
    }
}

Routine CameraFollow::Zoom(float size, float hold) {
    _isZooming = true;
    TweenSize(size);
    co_await WaitSeconds(ZoomSeconds + hold);
    TweenSize(Camera::DefaultSize);
    _isZooming = false;
}

void CameraFollow::TweenSize(float size) {
    // Ends a size tween that is still running, so that two do not set the size against each other.
    Tweens::KillAll(_camera.Get());
    Tweens::Property(this, *_camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, size, ZoomSeconds);
}

void CameraFollow::ShakeCamera(float strength, float duration, float delay) {
    StartRoutine(Shake(strength, duration, delay));
}

Routine CameraFollow::Shake(float strength, float duration, float delay) {
    co_await WaitSeconds(delay);
    Tweens::Shake(this, _camera->GetNode(), strength, duration);
}

} // namespace solvarin
