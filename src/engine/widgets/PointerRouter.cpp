/*
 * Turns raw input into calls on the handlers of nodes. Every event first updates the record of its
 * pointer and what that hovers over, then goes on as a press, move, release or turn of the wheel.
 * A press remembers both the node hit and the nearest ancestor that wants presses; moves may hand
 * the gesture to a dragging node, and the release ends whatever is still open. Callbacks may
 * destroy nodes, so the record is updated before they run wherever a later step relies on it.
 */
#include "engine/widgets/PointerRouter.hpp"

#include "engine/base/Log.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "engine/widgets/Widget.hpp"
#include "engine/widgets/controls/InputField.hpp"

namespace solvarin {
namespace {

/// How far a pressed pointer may wander, in canvas units, and still be a tap.
constexpr float DragThreshold = 10;

PointerHandler* RunningHandler(Component& component) {
    // A cast across to the second base class; it gives null for a component that is no handler.
    return component.IsRunning() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

/// Handlers that have stopped running are told too, so that what one began on a press always ends.
void Tell(Node* node, void (PointerHandler::*call)(const PointerEvent&), const PointerEvent& event) {
    // Counts by index and reads the size anew each time, because a handler may add components to
    // the node.
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        auto* handler = dynamic_cast<PointerHandler*>(&component);
        // Asks for enabled, not running, so a handler whose node was deactivated still hears the
        // end of its press.
        if (handler && component.IsEnabled()) {
            Guarded(node->Name(), [&] { (handler->*call)(event); });
        }
    }
}

/// Asks the node and then its ancestors; returns the one that said yes.
Node* Offer(Node* node, bool (PointerHandler::*ask)(const PointerEvent&), const PointerEvent& event) {
    for (; node; node = node->Parent()) {
        for (std::size_t i = 0; i < node->Components().size(); ++i) {
            PointerHandler* handler = RunningHandler(*node->Components()[i]);
            // The first yes ends the search, so later components and ancestors are not asked.
            if (handler && (handler->*ask)(event)) {
                return node;
            }
        }
    }
    return nullptr;
}

/// A thing of the world, not of the interface.
bool IsInWorld(const Node* node) {
    return node && !node->GetComponent<Widget>();
}

} // namespace

// Climbs past handlers that decline presses. `Tell` then reaches every enabled handler on the node
// found, including those that declined.
Node* PointerRouter::PressTarget(Node* node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const PointerHandler* handler = RunningHandler(*component);
            if (handler && handler->WantsPresses()) {
                return node;
            }
        }
    }
    return nullptr;
}

void PointerRouter::Handle(const InputEvent& input) {
    Pointer& pointer = Track(input);
    // A cancelled pointer is over nothing, so hovering ends as well.
    Node* hit = input.kind == InputEvent::Kind::PointerCancel ? nullptr : _ui.HitTest(input.position);
    // Comes before the switch, so a node is entered before it is pressed, and is left before a
    // release elsewhere is told.
    Hover(pointer, hit);
    switch (input.kind) {
        case InputEvent::Kind::PointerDown:
            // A second button is ignored while one is held; the release in turn must be of the
            // button that pressed.
            if (!pointer.isDown) {
                Press(pointer, hit, input);
            }
            break;
        case InputEvent::Kind::PointerMove:
            if (pointer.isDown) {
                Move(pointer);
            }
            break;
        case InputEvent::Kind::PointerUp:
            if (pointer.isDown && input.button == pointer.event.button) {
                Release(pointer, hit);
            }
            break;
        case InputEvent::Kind::PointerCancel:
            Release(pointer, nullptr);
            break;
        case InputEvent::Kind::Wheel:
            // Replaces the movement that `Track` has just stored with the notches.
            pointer.event.delta = input.wheel;
            Offer(hit, &PointerHandler::OnWheel, pointer.event);
            break;
        default:
            break;
    }
}

PointerRouter::Pointer& PointerRouter::Track(const InputEvent& input) {
    auto known = std::ranges::find(_pointers, input.pointer, [](const Pointer& p) { return p.event.pointer; });
    Pointer& pointer = known != _pointers.end() ? *known : _pointers.emplace_back();
    const Vec2 position = _ui.ToCanvas(input.position);
    pointer.event.pointer = input.pointer;
    // Must come before the new position overwrites the old one.
    pointer.event.delta = position - pointer.event.position;
    pointer.event.position = position;
    pointer.event.windowPosition = input.position;
    return pointer;
}

void PointerRouter::Press(Pointer& pointer, Node* hit, const InputEvent& input) {
    // A press outside the focused field, or on nothing, takes away its focus before any handler
    // hears of the press.
    if (InputField* field = _ui.Focused(); field && !(hit && hit->IsInside(field->GetNode()))) {
        field->Blur();
    }
    pointer.event.button = input.button;
    pointer.event.clicks = input.clicks;
    pointer.event.pressPosition = pointer.event.position;
    // A press is no movement, and for a new pointer `Track` has measured from a mere default
    // position.
    pointer.event.delta = {};
    pointer.isDown = true;
    // Kept besides the press target, because a drag is offered from the node hit upwards, and one
    // below the target may want it.
    pointer.hit = hit;
    pointer.pressed = PressTarget(hit);
    Tell(pointer.pressed.Get(), &PointerHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Move(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    // Exactly 10 units is still a tap. While nobody accepts, the offer is repeated with each
    // further move beyond that.
    if (!pointer.dragged && Distance(event.position, event.pressPosition) > DragThreshold) {
        pointer.dragged = Offer(pointer.hit.Get(), &PointerHandler::OnBeginDrag, event);
        if (pointer.dragged && pointer.dragged != pointer.pressed) {
            // When a list takes the drag from a button inside it, the button gets its up now.
            // Being cleared, it gets neither a second up nor a click at the release.
            Tell(std::exchange(pointer.pressed, nullptr).Get(), &PointerHandler::OnPointerUp, event);
        }
    }
    // A dragged node that is inactive hears no moves, but stays recorded for the end of the drag.
    if (pointer.dragged && pointer.dragged->IsActiveInHierarchy()) {
        Tell(pointer.dragged.Get(), &PointerHandler::OnDrag, event);
    }
}

void PointerRouter::Release(Pointer& pointer, Node* hit) {
    pointer.isDown = false;
    // The record is emptied before the callbacks. Handlers are then told in a fixed order: up,
    // click, end of drag.
    Node* pressed = std::exchange(pointer.pressed, nullptr).Get();
    Tell(pressed, &PointerHandler::OnPointerUp, pointer.event);
    // The world may move under a finger that stays put, as the camera settles after the character stops: what a tap
    // on the world pressed is what it meant.
    const PointerEvent& event = pointer.event;
    // Landing on the interface rules this out, so a tap on the world never counts when a widget is
    // under the release.
    const bool tappedWorld = IsInWorld(pressed) && (!hit || IsInWorld(hit)) && !pointer.dragged &&
                             Distance(event.position, event.pressPosition) <= DragThreshold;
    // Both sides are press targets, so pressing a button's icon and releasing over its caption is
    // still a click.
    if (pressed == PressTarget(hit) || tappedWorld) {
        Tell(pressed, &PointerHandler::OnPointerClick, pointer.event);
    }
    Tell(std::exchange(pointer.dragged, nullptr).Get(), &PointerHandler::OnEndDrag, pointer.event);
    // A lifted finger no longer points at anything, so it leaves what it was over; the mouse stays
    // where it is.
    if (pointer.event.pointer != MousePointer) {
        Hover(pointer, nullptr);
    }
}

void PointerRouter::Hover(Pointer& pointer, Node* hit) {
    // Compares press targets, not the nodes hit, so moving between the children of one button
    // causes no exit and enter.
    Node* target = PressTarget(hit);
    Node* previous = std::exchange(pointer.hovered, target).Get();
    if (target != previous) {
        Tell(previous, &PointerHandler::OnPointerExit, pointer.event);
        Tell(target, &PointerHandler::OnPointerEnter, pointer.event);
    }
}

} // namespace solvarin
