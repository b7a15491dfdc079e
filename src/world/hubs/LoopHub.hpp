#pragma once

#include "world/hubs/HubDeclarations.hpp"

namespace solvarin {

/// The loop's events: every 20 ms, in the order of subscription, and after each frame. Part of `Game().Hub()`.
class LoopHub {
public:
    // clang-format off
    HUB_EVENT(AddSub_FixUpdate, RemoveSub_FixUpdate, NotifyFixUpdate, ())
    HUB_EVENT(AddUpdatePlayerHandleLogic, RemoveUpdatePlayerHandleLogic, CallUpdatePlayerHandleLogic, ())
    HUB_EVENT(AddUpdatePlayerApplyMovement, RemoveUpdatePlayerApplyMovement, CallUpdatePlayerApplyMovement, ())
    // clang-format on
};

} // namespace solvarin
