#pragma once

#include "engine/widgets/PointerHandler.hpp"

namespace solvarin {

/// Something in the world that a click selects, as does a press on the joystick's area above it.
class IClickSelect : public PointerHandler {
public:
    virtual void OnClickSelect() = 0;

    void OnPointerClick(const PointerEvent&) final { OnClickSelect(); }

protected:
    ~IClickSelect() = default;
};

} // namespace solvarin
