/*
 * Keeps the enabled cameras in the order in which they were enabled, so that when the last one
 * goes, the one before it takes over. The view is the last camera's, or a default around the
 * origin without one, and from it comes the transform between world and window.
 */
#include "engine/render/Camera.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/Window.hpp"
#include "engine/scene/Node.hpp"
#include "engine/templates/Element.hpp"

namespace solvarin {
namespace {

constexpr float SmallestSize = 0.01f;

struct RunningCameras {
    std::vector<Camera*> list;
};

// A size of 6 in a window of 1600 by 800 gives {12, 6}.
Vec2 HalfExtentFor(float size) {
    const Vec2 window = Service<Window>().Size();
    return {size * window.x / window.y, size};
}

} // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& running = Service<RunningCameras>().list;
    return running.empty() ? nullptr : running.back();
}

// The lower bound keeps the view's height above zero, since `ViewToWindow` divides by it.
void Camera::SetOrthographicSize(float size) {
    _size = std::max(SmallestSize, size);
}

Vec2 Camera::HalfExtent() const {
    return HalfExtentFor(_size);
}

Rect Camera::View() const {
    return Rect::FromCenter(GetNode().Position(), HalfExtent() * 2);
}

Vec2 Camera::WorldToWindow(Vec2 point) const {
    return ViewToWindow(View()).Point(point);
}

Vec2 Camera::WindowToWorld(Vec2 point) const {
    return ViewToWindow(View()).Inverse().Point(point);
}

void Camera::Configure(const Element& element) {
    SetOrthographicSize(element.Float("size", _size));
    _background = element.Colour("background", _background);
}

void Camera::OnEnable() {
    Service<RunningCameras>().list.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<RunningCameras>().list, this);
}

Rect VisibleWorld() {
    const Camera* camera = Camera::Main();
    return camera ? camera->View() : Rect::FromCenter({}, HalfExtentFor(Camera::DefaultSize) * 2);
}

// Height alone sets the zoom: a view 12 units high in a window of 720 pixels gets 60 pixels to the
// unit, and `view.min` lands on the window's corner.
Affine ViewToWindow(const Rect& view) {
    const float zoom = Service<Window>().Size().y / view.Height();
    return Affine::From(-view.min * zoom, 0, {zoom, zoom});
}

} // namespace solvarin
