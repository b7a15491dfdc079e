/*
 * Turns rolls of the trial's dice into taps, drags, wheel turns, text and keys on the virtual
 * devices, and runs the driver's frames to play them. Act picks one input; those aimed at a
 * control get their place from ControlPoint, which searches the scene and prefers what has been
 * tried least. Keys and fingers can stay down from one Act to the next, so a caller ends a run
 * with Rest.
 */
#include "tests/journeys/faults/Monkey.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/VirtualDevices.hpp"
#include "engine/platform/Window.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/widgets/PointerHandler.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "tests/journeys/faults/Trial.hpp"
#include "tools/drive/Driver.hpp"

namespace solvarin {
namespace {

// 2147483648 is one more than a signed 32-bit number holds, and the row of nines exceeds 64 bits.
// The braces and tags would show text being read as a format or as markup.
constexpr std::string_view Phrases[] = {"0",   "1",        "-1",       "7",          "99999999999999999999", " ",
                                        "{0}", "Xin chào", "matkhau1", "2147483648", "<size=999><b>",        "🐉́"};

constexpr Key GameKeys[] = {Key::LeftArrow, Key::RightArrow, Key::UpArrow, Key::Space,  Key::Tab,
                            Key::Return,    Key::Alpha1,     Key::Alpha2,  Key::Alpha3, Key::Escape};

// Skips an inactive child with everything below it. The node passed in is not itself checked for
// being active.
void CollectControls(Node& node, std::vector<Node*>& found) {
    if (node.GetComponent<PointerHandler>()) {
        found.push_back(&node);
    }
    for (const auto& child : node.Children()) {
        if (child->IsActiveSelf()) {
            CollectControls(*child, found);
        }
    }
}

} // namespace

void Monkey::Act() {
    // Out of 100 rolls, 55 tap a control, 8 tap anywhere, 8 drag, 3 turn the wheel, 6 toggle a
    // finger and 20 work a key. While a field has the focus, half of all acts type instead.
    const int roll = _trial.Between(1, 100);
    if (Service<UiSystem>().Focused() && _trial.Chance(50)) {
        VirtualDevices::Type(_trial.OneOf(Phrases));
        _driver.RunFrame();
    } else if (roll <= 55) {
        _driver.TapAt(ControlPoint());
    } else if (roll <= 63) {
        _driver.TapAt(AnyPoint());
    } else if (roll <= 71) {
        Drag(ControlPoint());
    } else if (roll <= 74) {
        VirtualDevices::MoveMouse(ControlPoint());
        VirtualDevices::TurnWheel(_trial.Between(-9, 9));
        _driver.RunFrame();
    } else if (roll <= 80) {
        ToggleFinger();
    } else {
        ToggleKey();
    }
}

void Monkey::Rest() {
    // The exchange empties the set, so a second Rest releases nothing twice.
    for (const Key key : std::exchange(_heldKeys, {})) {
        VirtualDevices::SetKey(key, false);
    }
    for (const auto& [finger, point] : std::exchange(_fingers, {})) {
        VirtualDevices::Touch(finger, InputEvent::Kind::PointerUp, point);
    }
    _driver.RunFrame();
}

Vec2 Monkey::AnyPoint() {
    const Vec2 window = Service<Window>().Size();
    return {window.x * Fraction(_trial.Between(0, 1000), 1000), window.y * Fraction(_trial.Between(0, 1000), 1000)};
}

Vec2 Monkey::ControlPoint() {
    constexpr int Rivals = 4;
    std::vector<Node*> controls;
    CollectControls(Scenes::Root(), controls);

    Vec2 choice = AnyPoint();
    // Points into _tries and stays valid as paths are added, since std::map does not move its
    // elements.
    int* fewestTries = nullptr;
    for (int seen = 0; seen < Rivals && !controls.empty(); controls.pop_back()) {
        // Swapping a random control to the back and popping it draws without repeats. Controls
        // with no point to tap do not count towards the four rivals.
        std::swap(controls[_trial.Bits() % controls.size()], controls.back());
        if (const std::optional<Vec2> point = Screen::TapPoint(*controls.back())) {
            ++seen;
            // A new path is entered with 0 tries even if another control is then chosen, and
            // counts in ControlsTried from then on.
            int& tries = _tries[controls.back()->Path()];
            if (!fewestTries || tries < *fewestTries) {
                fewestTries = &tries;
                choice = *point;
            }
        }
    }
    if (fewestTries) {
        ++*fewestTries;
    }
    return choice;
}

void Monkey::Drag(Vec2 from) {
    const Vec2 to = _trial.Chance(50) ? ControlPoint() : AnyPoint();
    VirtualDevices::MoveMouse(from);
    VirtualDevices::SetMouseButton(MouseButton::Left, true, from);
    // The first frame holds the button at the start, the others carry it halfway and to the end,
    // where it is released.
    for (const float progress : {0.0f, 0.5f, 1.0f}) {
        VirtualDevices::MoveMouse(Lerp(from, to, progress));
        _driver.RunFrame();
    }
    VirtualDevices::SetMouseButton(MouseButton::Left, false, to);
    _driver.RunFrame();
}

void Monkey::ToggleKey() {
    constexpr std::size_t MostHeld = 2;
    // Letting one key go first keeps at most two down.
    if (_heldKeys.size() >= MostHeld) {
        const Key key = _trial.OneOf(_heldKeys);
        _heldKeys.erase(key);
        VirtualDevices::SetKey(key, false);
    }
    // Leaves out value 0 and Count itself.
    const Key anyKey = static_cast<Key>(_trial.Between(1, static_cast<int>(Key::Count) - 1));
    const Key key = _trial.Chance(60) ? _trial.OneOf(GameKeys) : anyKey;
    _heldKeys.insert(key);
    VirtualDevices::SetKey(key, true, /*control=*/_trial.Chance(10));
    _driver.RunFrame();
}

/// A finger stays down over the next inputs, so that controls are worked at once and close under one another.
void Monkey::ToggleFinger() {
    const int finger = _trial.Between(0, 1);
    if (const auto down = _fingers.find(finger); down != _fingers.end()) {
        // The finger has not moved since it went down, so it lifts at the stored point.
        VirtualDevices::Touch(finger, InputEvent::Kind::PointerUp, down->second);
        _fingers.erase(down);
    } else {
        _fingers[finger] = ControlPoint();
        VirtualDevices::Touch(finger, InputEvent::Kind::PointerDown, _fingers[finger]);
    }
    _driver.RunFrame();
}

} // namespace solvarin
