/*
 * Splits a bag between what is still free to offer and what is offered. _held is the tradeable bag
 * as last rebuilt, _offer is what the moves change, and _bag is derived from the two by Refill
 * after each change. The move methods report whether anything moved, and the list methods turn the
 * offer into ids and counts. Rebuild has to come first, since before it there is nothing to offer.
 */
#include "items/model/TradeBasket.hpp"

#include "core/text/TextFormat.hpp"

#include <algorithm>

namespace solvarin {
namespace {

using Slots = TradeBasket::Slots;

bool IsPiece(const Struct_InfoItemSlot& slot) {
    return slot.EquipData != nullptr;
}

/// Equipment when `count` is 0, a stack otherwise.
Slots::iterator Find(Slots& slots, std::int64_t id, std::int64_t count) {
    return std::ranges::find_if(
        slots, [&](const Struct_InfoItemSlot& slot) { return slot.Id() == id && IsPiece(slot) == (count == 0); });
}

Slots::const_iterator FindLike(const Slots& slots, const Struct_InfoItemSlot& like) {
    return std::ranges::find_if(slots, [&](const Struct_InfoItemSlot& slot) {
        return slot.Id() == like.Id() && IsPiece(slot) == IsPiece(like);
    });
}

} // namespace

void TradeBasket::Rebuild(const Slots& bag) {
    _held.clear();
    for (const Struct_InfoItemSlot& entry : bag) {
        if (entry.canTrade() && entry.Value > 0) {
            _held.push_back(entry);
        }
    }
    // The offer is cut down to the new bag before Refill: 5 offered with 3 now held becomes 3.
    std::erase_if(_offer, [this](Struct_InfoItemSlot& offered) {
        const auto held = FindLike(_held, offered);
        if (held == _held.end()) {
            return true;
        }
        offered.Value = std::min(offered.Value, held->Value);
        return false;
    });
    Refill();
}

void TradeBasket::Refill() {
    _bag.clear();
    for (const Struct_InfoItemSlot& entry : _held) {
        const auto offered = FindLike(_offer, entry);
        // 10 held and 4 offered leave 6; an entry offered in full drops out of the bag list.
        const std::int64_t left = entry.Value - (offered == _offer.end() ? 0 : offered->Value);
        if (left > 0) {
            _bag.push_back(entry);
            _bag.back().Value = left;
            _bag.back().itemState = ItemState::TRADE_BAG;
        }
    }
}

bool TradeBasket::PutInBagToTrade(std::int64_t id, std::int64_t count) {
    const auto source = Find(_bag, id, count);
    if (source == _bag.end() || count < 0) {
        return false;
    }
    // Find gives a stack for a count other than 0, so a 0 here means a piece, which moves as 1.
    // With 6 left of a stack, a count of 9 moves 6.
    const std::int64_t moved = IsPiece(*source) ? 1 : std::min(count, source->Value);
    const auto target = Find(_offer, id, count);
    // An entry already offered grows in place, so a full offer still takes more of it.
    if (target != _offer.end()) {
        target->Value += moved;
    } else if (_offer.size() < _offerSlots) {
        _offer.push_back(*source);
        _offer.back().Value = moved;
        _offer.back().itemState = ItemState::TRADE_SLOT;
    } else {
        return false;
    }
    // source points into _bag, which Refill clears, so it must not be used after this.
    Refill();
    return true;
}

bool TradeBasket::PutInTradeToBag(std::int64_t id, std::int64_t count) {
    const auto source = Find(_offer, id, count);
    if (source == _offer.end() || count < 0) {
        return false;
    }
    // Asking for as much as is offered, or more, removes the entry, so no stack stays in the offer
    // with a count of 0.
    if (IsPiece(*source) || count >= source->Value) {
        _offer.erase(source);
    } else {
        source->Value -= count;
    }
    Refill();
    return true;
}

std::vector<std::int64_t> TradeBasket::ListEquipTradeId() const {
    std::vector<std::int64_t> ids;
    for (const Struct_InfoItemSlot& offered : _offer) {
        if (IsPiece(offered)) {
            ids.push_back(offered.Id());
        }
    }
    return ids;
}

OrderedMap<std::int32_t, std::int64_t> TradeBasket::ListItemTradeId(std::int64_t gold) const {
    OrderedMap<std::int32_t, std::int64_t> items;
    if (gold != 0) {
        items[ItemId(ItemType::VANG)] = gold;
    }
    for (const Struct_InfoItemSlot& offered : _offer) {
        if (!IsPiece(offered)) {
            items[static_cast<std::int32_t>(offered.Id())] = offered.Value == 0 ? 1 : offered.Value;
        }
    }
    return items;
}

void TradeBasket::Clear() {
    _held.clear();
    _bag.clear();
    _offer.clear();
}

std::optional<std::int32_t> ReadTradeGold(std::string_view typed, std::int64_t held) {
    const std::optional<std::int32_t> gold = UtilityCode::ReadWholeNumber<std::int32_t>(typed);
    // A value out of range is refused, not clamped: with 500 held, 600 gives none.
    return gold && *gold >= 0 && *gold <= held ? gold : std::nullopt;
}

} // namespace solvarin
