#pragma once

#include "core/items/PackCatalogue.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace solvarin {

/// One pack on sale: its id, its prices, its gifts and whether the player holds it. Each price is one value that
/// gives both what its button reads and the currency that the purchase names, so that the two cannot differ.
struct PackOffer {
    /// What a purchase asks of the server.
    enum class Purchase { Pack, ActivityPack };

    /// An amount and what it is paid in (`PackCurrency`).
    struct Price {
        std::int64_t amount = 0;
        std::int32_t currency = 0;

        bool operator==(const Price&) const = default;
    };

    static PackOffer Of(const GoiSieuKmJson& pack);
    /// Activity packs are sold for diamonds alone, through a request of their own.
    static PackOffer Of(const GoiNangDongNgayJson& pack);

    /// A diamond pack's diamonds; else a money pack's money; none for a pack with neither.
    std::optional<Price> First() const;
    /// The gems beside a money price; none for any other pack, or for no gems.
    std::optional<Price> Second() const;

    /// The price as its button reads it: digits grouped by ",".
    static std::string Label(const std::optional<Price>& price);

    /// Sends the purchase at that price.
    void Buy(const Price& price) const;

    std::int32_t id = 0;
    std::int64_t money = 0;
    std::int64_t diamond = 0;
    std::int64_t gem = 0;
    std::vector<giftJson> gifts;
    Purchase purchase = Purchase::Pack;
    bool bought = false;
};

} // namespace solvarin
