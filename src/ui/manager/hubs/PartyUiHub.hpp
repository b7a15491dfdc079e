#pragma once

#include "ui/manager/hubs/UiHubDeclarations.hpp"

namespace solvarin {

/// The events of the party and the guild. Part of `Ui().Hub()`.
class PartyUiHub {
public:
    // clang-format off
    HUB_EVENT(AddHandleUpdateInfoOtherToDoi, RemoveHandleUpdateInfoOtherToDoi, CallHandleUpdateInfoOtherToDoi,
              (const ListToDoiShortPB&))
    HUB_EVENT(AddHandleDataPartyReq, RemoveHandleDataPartyReq, CallPartyReq, (const ListCharacterPB&))
    HUB_EVENT(AddHandleLockParty, RemoveHandleLockParty, CalleLockParty, (const PBBool&))
    HUB_EVENT(AddHandleUpdateChucvugiatoc, RemoveHandleUpdateChucvugiatoc, CallUpdateChucvugiatoc, (const PBIntLong&))
    // clang-format on
};

} // namespace solvarin
