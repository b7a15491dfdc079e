#pragma once

#include "world/hubs/HubDeclarations.hpp"

namespace solvarin {

/// The events of the party, trade and PK. Part of `Game().Hub()`.
class PartyHub {
public:
    // clang-format off
    HUB_EVENT(AddSub_InfoParty, RemoveSub_InfoParty, NotifyInfoParty, (const PartyInfo&, bool isMaster))
    HUB_EVENT(AddSub_InviteToParty, RemoveSub_InviteToParty, CallSub_InviteToParty,
              (std::int64_t inviterId, const std::string& inviterName))
    HUB_EVENT(AddSub_PlayerAcceptTrade, RemoveSub_PlayerAcceptTrade, NotifyAcceptTrade,
              (const PlayerProperties& me, const PlayerProperties& partner))
    HUB_EVENT(AddSub_PlayerLockItemTrade, RemoveSub_PlayerLockItemTrade, NotifyLockItemTrade,
              (const TradeOffer& mine, const TradeOffer& partners))
    HUB_EVENT(AddSub_FlagPlayer, RemoveSub_FlagPlayer, NotifyFlagPlayer, (std::int32_t myFlag))
    // clang-format on
};

} // namespace solvarin
