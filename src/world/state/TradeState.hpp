#pragma once

#include "core/items/Struct_InfoItemSlot.hpp"
#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

enum class TradeStep : std::int32_t {
    OffersChanged = 1,
    PartnerConfirmed = 2,
    ConfirmationWithdrawn = 3,
    Cancelled = 4,
    TimedOut = 5,
    Done = 6,
};

/// What one side of a trade puts on the table.
struct TradeOffer {
    std::vector<Struct_InfoItemSlot> items;
    std::int64_t gold = 0;
    bool isLocked = false;
};

/// The trade in progress; reached as `Game().Trade()`.
class TradeState : public WorldPart {
public:
    using WorldPart::WorldPart;

    /// As last received; a cancelled trade empties it.
    const TradeOffer& PartnersOffer() const { return _partnersOffer; }

    /// From the server's word that both have agreed to trade until its word that the trade is over. Offers and
    /// results outside it are a server's mistake, or an attack, and are not looked at.
    bool IsOpen() const { return _partner != 0; }

    // What the server says.
    void PlayerAcceptTrade(const PBLong& partner);
    void PlayerLockItemTrade(const TradeDataPB& pb);
    void UpdateActionTrade(TradeStep step);

private:
    TradeOffer _partnersOffer;
    std::int64_t _partner = 0;
};

} // namespace solvarin
