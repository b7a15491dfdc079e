#pragma once

#include "world/hubs/HubDeclarations.hpp"

namespace solvarin {

/// The events of the display settings. Part of `Game().Hub()`.
class DisplayHub {
public:
    // clang-format off
    HUB_EVENT(AddSub_ShowPetGlobal, RemoveSub_ShowPetGlobal, NotifyShowPet, (bool shown))
    HUB_EVENT(AddSub_ShowBieuTuongGiaToc, RemoveSub_ShowBieuTuongGiaToc, NotifyShowBieuTuongGiaToc, (bool shown))
    HUB_EVENT(AddSub_ShowBangTen, RemoveSub_ShowBangTen, NotifyShowBangTen, (bool shown))
    HUB_EVENT(AddSub_ShowAura, RemoveSub_ShowAura, NotifyShowAura, (bool shown))
    // clang-format on
};

} // namespace solvarin
