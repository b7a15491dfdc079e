#pragma once

#include "core/items/Struct_InfoItemSlot.hpp"
#include "protocol/OrderedMap.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace solvarin {

/// The two lists of a trade window: what may still be offered, and the offer. The first is always the bag's tradeable
/// items less the offer, so a piece can be offered once and a stack no further than it is held.
class TradeBasket {
public:
    using Slots = std::vector<Struct_InfoItemSlot>;

    explicit TradeBasket(std::size_t offerSlots) : _offerSlots(offerSlots) {}

    /// From the bag as the inventory holds it. What the bag no longer holds leaves the offer too.
    void Rebuild(const Slots& bag);

    /// `count` of a stack, or the piece of equipment when `count` is 0 (equipment and stack ids overlap). Nothing
    /// moves when the source list has no such entry, the offer is full, or the count is below 0.
    bool PutInBagToTrade(std::int64_t id, std::int64_t count);
    bool PutInTradeToBag(std::int64_t id, std::int64_t count);

    /// In the bag's order, each in the mode `TRADE_BAG`.
    const Slots& Bag() const { return _bag; }
    /// In the order of offering, each in the mode `TRADE_SLOT`; at most as many as the window has slots.
    const Slots& Offer() const { return _offer; }

    /// The ids of the offered equipment, in slot order.
    std::vector<std::int64_t> ListEquipTradeId() const;
    /// Gold as item 5 first when it is not 0, then every offered stack with its count.
    OrderedMap<std::int32_t, std::int64_t> ListItemTradeId(std::int64_t gold) const;

    void Clear();

private:
    void Refill();

    std::size_t _offerSlots;
    Slots _held;
    Slots _bag;
    Slots _offer;
};

/// The gold typed for an offer: a whole number from 0 to what is held, or none. 0 takes an earlier offer back.
std::optional<std::int32_t> ReadTradeGold(std::string_view typed, std::int64_t held);

} // namespace solvarin
