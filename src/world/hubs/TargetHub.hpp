#pragma once

#include "world/hubs/HubDeclarations.hpp"

namespace solvarin {

/// The events of the target and auto-play. Part of `Game().Hub()`.
class TargetHub {
public:
    // clang-format off
    HUB_EVENT(AddSubSelectTarget, RemoveSubSelectTarget, NotifySelectTarget, (const TargetUIInfo&))
    HUB_EVENT(AddSubOffTarget, RemoveSubOffTarget, NotifyOffTarget, ())
    HUB_EVENT(AddSub_StopAuto, RemoveSub_StopAuto, CallSub_StopAuto, (bool isOn))
    // clang-format on
};

} // namespace solvarin
