#pragma once

#include "protocol/records/ItemRecords.hpp"
#include "sandbox/game/Game.hpp"

#include <optional>
#include <string>
#include <vector>

// What the consignment market holds, kept with the game's state.
namespace solvarin::sandbox {

enum Kind : int32_t { Equipment = 1, Goods = 2 };

/// One thing for sale. Its seller is 0 for the market's own stock.
struct Listing {
    void Persist(Archive& archive) {
        archive("id", id);
        archive("seller", seller);
        archive("sellerName", sellerName);
        archive("piece", piece);
        archive("itemType", itemType);
        archive("number", number);
        archive("price", price);
        archive("endsAt", endsAt);
    }

    Kind KindOf() const { return piece ? Equipment : Goods; }

    int64_t id = 0;
    int64_t seller = 0;
    std::string sellerName;
    std::optional<EquipPB> piece;
    int32_t itemType = 0;
    int32_t number = 1;
    int64_t price = 0;
    int64_t endsAt = 0;
};

struct Market {
    static constexpr std::string_view Name = "market";
    void Persist(Archive& archive) {
        archive("listings", listings);
        archive("stocked", stocked);
    }

    std::vector<Listing> listings; ///< oldest first
    bool stocked = false;
};

} // namespace solvarin::sandbox
