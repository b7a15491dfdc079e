#pragma once

#include "engine/base/Event.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Node.hpp"
#include "engine/widgets/PointerHandler.hpp"

namespace solvarin {

/// Makes something in the world answer to taps. It brings its own box, which takes `size` and `offset`.
class ClickAction : public Component, public PointerHandler {
public:
    /// Raised by the press and again by the click, so a listener must bear being told twice.
    Event<> call;

    void OnPointerDown(const PointerEvent&) override { call(); }
    void OnPointerClick(const PointerEvent&) override { call(); }
    void OnPointerClick2() { call(); }

protected:
    void OnAttach() override { GetNode().GetOrAddComponent<BoxCollider>(); }
    void OnCreate() override { GetNode().GetComponent<BoxCollider>()->SetTrigger(true); }
};

} // namespace solvarin
