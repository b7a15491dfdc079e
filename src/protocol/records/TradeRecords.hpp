#pragma once

#include "protocol/Record.hpp"
#include "protocol/records/ItemRecords.hpp"

namespace solvarin {

/// The own locked trade offer.
struct LockTradeDataPB {
    std::vector<int64_t> PB_FIELD(1, listEquips);          ///< equipment item ids offered
    OrderedMap<int32_t, int64_t> PB_FIELD(2, mapVatPhams); ///< items offered: item type to count
};

/// Both offers of a running trade.
struct TradeDataPB {
    int64_t PB_FIELD(1, Player1);                           ///< the first trader
    int64_t PB_FIELD(2, Player2);                           ///< the second trader
    std::vector<EquipPB> PB_FIELD(3, listEquip1s);          ///< equipment offered by the first
    std::vector<EquipPB> PB_FIELD(4, listEquip2s);          ///< equipment offered by the second
    OrderedMap<int32_t, int64_t> PB_FIELD(5, mapVatPham1s); ///< items offered by the first: item type to count
    OrderedMap<int32_t, int64_t> PB_FIELD(6, mapVatPham2s); ///< items offered by the second: item type to count
    bool PB_FIELD(7, player1Lock);                          ///< the first has locked the offer
    bool PB_FIELD(8, player2Lock);                          ///< the second has locked the offer
};

/// The end of a trade for this player.
struct TradeDataCompletedPB {
    std::vector<EquipPB> PB_FIELD(1, listEquipAdds);             ///< equipment received
    std::vector<int64_t> PB_FIELD(2, listEquipRemoves);          ///< ids of the equipment given away
    OrderedMap<int32_t, int64_t> PB_FIELD(3, mapVatPhamUpdates); ///< item counts to apply: item type to value
};

/// One consignment listing.
struct ItemKiGuiPB {
    int64_t PB_FIELD(1, Id); ///< listing id (used to buy, withdraw or extend it)
    /// The equipment item for sale; absent when a stackable item is sold.
    std::optional<EquipPB> PB_FIELD(2, Equip);
    int32_t PB_FIELD(3, itemType); ///< item id of what is sold
    int32_t PB_FIELD(4, Number);   ///< count sold; an equipment listing is shown as one item
    int64_t PB_FIELD(5, Price);
    /// Item id of the currency of the price (its name is shown in the confirmation).
    int32_t PB_FIELD(6, priceType);
    int64_t PB_FIELD(7, timeRemain); ///< time left on sale (ms)
    std::string PB_FIELD(8, Name);   ///< seller's name
};

/// One page of consignment listings.
struct InfoShopKiGuiPB {
    std::vector<ItemKiGuiPB> PB_FIELD(1, itemKiGues); ///< the listings of the page
    int32_t PB_FIELD(2, pageNumber);                  ///< page number
    int32_t PB_FIELD(3, typeShop);
};

/// A consignment order.
struct KyGuiShopPB {
    int32_t PB_FIELD(1, kyGuiType);
    int32_t PB_FIELD(2, timeKyGuiType);
    int32_t PB_FIELD(3, itemType); ///< item id
    int64_t PB_FIELD(4, Id);
    int32_t PB_FIELD(5, typePrice); ///< currency of the price
    int32_t PB_FIELD(6, Price);
};

} // namespace solvarin
