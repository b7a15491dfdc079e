#pragma once

#include "engine/scene/Node.hpp"
#include "engine/widgets/PointerHandler.hpp"

#include <vector>

namespace solvarin {

class UiSystem;

/// Follows the mouse and each finger, and turns their raw events into the calls of `PointerHandler`.
class PointerRouter {
public:
    explicit PointerRouter(UiSystem& ui) : _ui(ui) {}

    void Handle(const InputEvent& input);

    /// The node itself or its nearest ancestor that wants presses; null when there is none.
    static Node* PressTarget(Node* node);

private:
    struct Pointer {
        PointerEvent event;
        bool isDown = false;
        LastingRef<Node> hit; ///< What the press landed on.
        LastingRef<Node> pressed;
        LastingRef<Node> dragged;
        LastingRef<Node> hovered;
    };

    Pointer& Track(const InputEvent& input);
    void Press(Pointer& pointer, Node* hit, const InputEvent& input);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer, Node* hit);
    void Hover(Pointer& pointer, Node* hit);

    UiSystem& _ui;
    std::vector<Pointer> _pointers;
};

} // namespace solvarin
