#pragma once

#include "protocol/Record.hpp"
#include "protocol/records/DiscipleRecords.hpp"
#include "protocol/records/ItemRecords.hpp"

namespace solvarin {

/// One reward or bought item: an item id with a count.
struct GeneralItemPB {
    int32_t PB_FIELD(1, infoId); ///< item id
    int64_t PB_FIELD(2, Number); ///< count
    int64_t PB_FIELD(3, Time);
};

/// A list of rewards, shown in the reward popup.
struct ListGiftItemPB {
    std::vector<GeneralItemPB> PB_FIELD(1, listGifts); ///< the rewards, in display order
};

/// Items and disciples the player has just gained.
struct AddNewItemPB {
    std::vector<EquipPB> PB_FIELD(1, listEquips);           ///< equipment items gained
    OrderedMap<int32_t, int64_t> PB_FIELD(2, mapResources); ///< new resource counts in the bag
    /// The amounts gained, item id to amount (shown to the player).
    OrderedMap<int32_t, int64_t> PB_FIELD(3, resourceGifts);
    /// Why the items came, an `Enum_AddNewItems` value; 5 `COLLECT_ITEM` is a pick-up from the ground.
    int32_t PB_FIELD(4, Type);
    std::vector<DeTuPB> PB_FIELD(5, listDetus); ///< disciples gained
};

/// A list of rewards received.
struct ReceiveGiftPB {
    std::vector<GeneralItemPB> PB_FIELD(1, listGifts); ///< rewards
};

/// The result of several lucky-wheel spins.
struct ResultVongQuayPB {
    int32_t PB_FIELD(1, numberQuay);                   ///< number of spins
    int32_t PB_FIELD(2, numberNoHu);                   ///< number of jackpots
    std::vector<GeneralItemPB> PB_FIELD(3, listGifts); ///< rewards
};

} // namespace solvarin
