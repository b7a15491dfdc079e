/*
 * Plays the game the way a user would, through a virtual mouse and keyboard, and runs frames in
 * between so that the game can react to each change. All waiting goes through `RunUntil`, which
 * runs frames until a condition holds or the time is used up. A press on a target first goes
 * through `Reach`, which waits until the target can be tapped and has come to rest; `TapAt` and
 * `TapWorld` press a given point without that wait. A step that cannot be done throws
 * `StepFailure`.
 */
#include "tools/drive/Driver.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Time.hpp"
#include "engine/platform/VirtualDevices.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/widgets/UiSystem.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace solvarin {
namespace {

// A drag is spread over this many frames, so the game sees a movement and not one jump.
constexpr int DragFrames = 10;

/// A target that moves further than this while it is watched could slip from under the press.
constexpr float SteadyPixels = 4;

/// How long a target must keep still before it is pressed. Frames that come close together, as a busy machine catches
/// up, move a sliding window only a pixel or two each: two alike frames do not show that it has come to rest.
constexpr int64_t SteadyMs = 80;

// Being shown is less than being tappable: a node that lies under another may be returned here.
// Null means that no match is shown.
Node* FirstShown(const Target& target) {
    const std::vector<Node*> matches = Screen::Matches(target);
    const auto shown = std::ranges::find_if(matches, [](Node* node) { return Screen::IsShown(*node); });
    return shown == matches.end() ? nullptr : *shown;
}

std::optional<Vec2> FirstTapPoint(const Target& target) {
    const std::vector<Node*> matches = Screen::Matches(target);
    for (Node* node : matches) {
        if (const auto point = Screen::TapPoint(*node)) {
            return point;
        }
    }
    if (!matches.empty()) {
        // A match without a tap point may be scrolled out of view. Asking for it to be revealed
        // makes this more than a query: `Reach` calls it every frame, and a later frame can then
        // find the point.
        Service<UiSystem>().Reveal(*matches.front());
    }
    return std::nullopt;
}

std::string WhyUnreachable(const Target& target) {
    Node* node = FirstShown(target);
    if (!node) {
        return target.Describe() + " is not on the screen";
    }
    const std::optional<Rect> rect = Service<UiSystem>().VisibleRect(*node);
    // The hit test is made at the middle of the visible part. A node without such a part has no
    // cover to name and gets the general message.
    const Node* cover = rect ? Service<UiSystem>().HitTest(rect->Center()) : nullptr;
    if (cover && !Screen::TapPoint(*node)) {
        return fmt::format("{} is covered by {}", target.Describe(), cover->Path());
    }
    return fmt::format("no tap reaches {} ({})", target.Describe(), node->Path());
}

} // namespace

// The texts are collected while the exception is built, so the message shows the screen as it was
// when the step failed.
StepFailure::StepFailure(const std::string& problem)
    : std::runtime_error(fmt::format("{}\nVisible texts:\n  {}", problem, fmt::join(Screen::Texts(), "\n  "))) {}

void Driver::Wait(Milliseconds duration) {
    // The condition never holds, so the whole duration passes. A duration of zero runs no frame at
    // all.
    RunUntil([] { return false; }, duration);
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, Milliseconds timeout) {
    if (!RunUntil(condition, timeout)) {
        throw StepFailure(fmt::format("waited {} ms in vain for {}", timeout.count(), what));
    }
}

Node& Driver::WaitFor(const Target& target, Milliseconds timeout) {
    WaitUntil([&] { return Shows(target); }, target.Describe(), timeout);
    // No frame runs between the condition's success and this second search, so it finds the node
    // again and the result is not null.
    return *FirstShown(target);
}

void Driver::WaitUntilGone(const Target& target, Milliseconds timeout) {
    WaitUntil([&] { return !Shows(target); }, target.Describe() + " to go", timeout);
}

void Driver::Tap(const Target& target) {
    TapAt(Reach(target));
}

void Driver::TapAt(Vec2 windowPoint) {
    VirtualDevices::MoveMouse(windowPoint);
    // Each call runs a frame of its own, so press and release arrive in different frames.
    SetPressed(true, windowPoint);
    SetPressed(false, windowPoint);
}

void Driver::TapWorld(Vec2 worldPoint) {
    // The point is converted with the view of this moment; a camera that moves afterwards is not
    // followed.
    TapAt(ViewToWindow(VisibleWorld()).Point(worldPoint));
}

void Driver::Drag(const Target& target, Vec2 distance, Milliseconds hold) {
    const Vec2 start = Reach(target);
    VirtualDevices::MoveMouse(start);
    SetPressed(true, start);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        VirtualDevices::MoveMouse(start + distance * Fraction(frame, DragFrames));
        RunFrame();
    }
    // The pointer rests at the end with the button still down, for drags whose effect depends on
    // how long they are held.
    Wait(hold);
    SetPressed(false, start + distance);
}

void Driver::Type(const Target& target, std::string_view text) {
    Tap(target);
    if (!Service<UiSystem>().Focused()) {
        throw StepFailure(target.Describe() + " takes no text");
    }
    // Selects the old text, so that what is typed replaces it. Typing nothing would leave the
    // selection standing, hence the Backspace for an empty text.
    VirtualDevices::SetKey(Key::A, true, /*control=*/true);
    VirtualDevices::SetKey(Key::A, false, /*control=*/true);
    if (text.empty()) {
        PressKey(Key::Backspace);
    } else {
        VirtualDevices::Type(text);
        RunFrame();
    }
}

// Even without a hold the key is down for one frame, since pressing and releasing each run one.
void Driver::PressKey(Key key, Milliseconds hold) {
    HoldKey(key);
    Wait(hold);
    ReleaseKey(key);
}

void Driver::HoldKey(Key key) {
    VirtualDevices::SetKey(key, true);
    RunFrame();
}

void Driver::ReleaseKey(Key key) {
    VirtualDevices::SetKey(key, false);
    RunFrame();
}

bool Driver::Shows(const Target& target) const {
    return FirstShown(target) != nullptr;
}

std::string Driver::TextOf(const Target& target) {
    return Screen::TextOf(WaitFor(target));
}

void Driver::Shot(const std::filesystem::path& file) const {
    // No frame is run for a picture, so changes made since the last one are laid out here first.
    Service<UiSystem>().LayoutNow();
    Service<Renderer>().Capture().SavePng(file);
}

void Driver::Show(std::string_view templatePath) {
    if (!Templates::Find(templatePath)) {
        throw StepFailure(fmt::format("there is no template {}", templatePath));
    }
    Templates::Instantiate(templatePath);
    RunFrame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, Milliseconds timeout) {
    // A busy machine may stall a frame for seconds, in which the game had no chance to do what is awaited.
    constexpr Milliseconds LongestCountedFrame{250};
    // The condition is tested before the time, so one that already holds succeeds even with a
    // timeout of zero, and the last frame's outcome still counts.
    while (!condition()) {
        if (timeout <= Milliseconds::zero()) {
            return false;
        }
        const int64_t before = Time::RealMs();
        RunFrame();
        // A frame that stalls for 3 seconds uses up only 250 ms of the patience.
        timeout -= std::min(Milliseconds(Time::RealMs() - before), LongestCountedFrame);
    }
    return true;
}

Vec2 Driver::Reach(const Target& target) {
    std::optional<Vec2> point, settledAt;
    int64_t settledSince = 0;
    const auto standsStill = [&] {
        point = FirstTapPoint(target);
        // The distance is taken from where the watch began, not from the frame before, so slow
        // drift adds up: at 2 pixels a frame the third frame is 6 away and starts the watch anew.
        // Losing the point also starts it over.
        if (!point || !settledAt || Distance(*settledAt, *point) > SteadyPixels) {
            settledAt = point;
            settledSince = Time::RealMs();
            return false;
        }
        return Time::RealMs() - settledSince >= SteadyMs;
    };
    if (!RunUntil(standsStill, Patience)) {
        throw StepFailure(WhyUnreachable(target));
    }
    // `standsStill` returns true only with a point in hand, so it is set here.
    return *point;
}

void Driver::SetPressed(bool pressed, Vec2 windowPoint) {
    VirtualDevices::SetMouseButton(MouseButton::Left, pressed, windowPoint);
    RunFrame();
}

} // namespace solvarin
