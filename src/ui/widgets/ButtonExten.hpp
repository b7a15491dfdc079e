#pragma once

#include "engine/base/Callback.hpp"
#include "engine/widgets/PointerHandler.hpp"
#include "engine/widgets/UiComponent.hpp"

namespace solvarin {

/// Reports the press and the release of its widget, for something that lasts while it is held.
class ButtonExten : public UiComponent, public PointerHandler {
public:
    void SetAction(Callback<> up, Callback<> down) {
        actionup = std::move(up);
        actionDown = std::move(down);
    }

    void OnPointerDown(const PointerEvent&) override { actionDown(); }
    void OnPointerUp(const PointerEvent&) override { actionup(); }

private:
    Callback<> actionup;
    Callback<> actionDown;
};

} // namespace solvarin
