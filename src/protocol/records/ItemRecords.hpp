#pragma once

#include "protocol/Record.hpp"

namespace solvarin {

/// One equipment item owned by a player.
struct EquipPB {
    int64_t PB_FIELD(1, Id);       ///< id of this item
    int64_t PB_FIELD(2, playerId); ///< owning player
    int32_t PB_FIELD(3, infoId);   ///< item id in the item and equipment catalogues
    int32_t PB_FIELD(4, Type);     ///< equipment type
    int32_t PB_FIELD(5, State);    ///< where the item is
    int32_t PB_FIELD(6, Level);    ///< enhancement level
    int32_t PB_FIELD(7, Star);     ///< stars
    int32_t PB_FIELD(8, Quality);  ///< quality grade
    /// Time left before the item expires (ms); 0: no running limit. The client turns a positive value into an expiry
    /// moment (now + value).
    int64_t PB_FIELD(9, timeRemain);
    std::vector<int64_t> PB_FIELD(10, listNgocKhams); ///< ids of the gems set in the item
    /// Main bonuses: bonus kind (an `ItemTypeBuff` value) to value.
    OrderedMap<int32_t, int32_t> PB_FIELD(11, propsMains);
    OrderedMap<int32_t, int32_t> PB_FIELD(12, propsSubs); ///< secondary bonuses: `ItemTypeBuff` value to value
    bool PB_FIELD(13, Expired);                           ///< the item has expired
    bool PB_FIELD(14, canTrade);                          ///< the item may be traded
    bool PB_FIELD(15, canGiaHan);                         ///< the item's time may be extended
    /// Length of a time limit that is not running yet (ms); with `timeRemain` 0, a non-zero value still marks the item
    /// as time-limited.
    int64_t PB_FIELD(16, timeRemainNoCount);
    /// Divine bonuses: `ItemTypeBuff` value to value.
    OrderedMap<int32_t, int32_t> PB_FIELD(17, propsThanThanhs);
};

/// One skin collection.
struct GalleryPB {
    int32_t PB_FIELD(1, Level); ///< collection level
    int32_t PB_FIELD(2, Start);
    std::vector<int64_t> PB_FIELD(3, listNgocKhams);          ///< gems set into the collection
    OrderedMap<int64_t, int64_t> PB_FIELD(4, mapSkins);       ///< the collection's skins, keyed by skin id
    OrderedMap<int32_t, int32_t> PB_FIELD(5, mapBuffs);       ///< bonuses: stat kind to value
    OrderedMap<int32_t, int32_t> PB_FIELD(6, propsNgocKhams); ///< bonuses of the set gems: stat kind to value
    int32_t PB_FIELD(7, typeGallery); ///< which collection (`TypeBST`: 1 the character's, 2 the disciple's)
};

/// The player's whole inventory.
struct BagPB {
    int64_t PB_FIELD(1, playerId);                       ///< owning player
    std::vector<EquipPB> PB_FIELD(2, Equips);            ///< every equipment item, filed by its `State`
    OrderedMap<int32_t, int64_t> PB_FIELD(3, Resources); ///< resources in the bag, currencies included
    /// Resources in the storage box; the client skips keys 1 and 2.
    OrderedMap<int32_t, int64_t> PB_FIELD(4, resourcesBoxs);
    int32_t PB_FIELD(5, maxSlotHanhTrang); ///< number of bag slots
    int32_t PB_FIELD(6, maxSlotRuongDo);   ///< number of storage slots
    /// Equipment-set tier reached; set bonuses unlock at tiers 8, 12, 14 and 16.
    int32_t PB_FIELD(7, kickBoType);
    std::vector<int32_t> PB_FIELD(8, listCollections); ///< ids of the collection entries owned
    /// The two collections: entry 0 the player's, entry 1 the disciples'; both are expected present.
    std::vector<GalleryPB> PB_FIELD(9, galleryInfoes);
};

/// A set of changed equipment items.
struct UpdateEquipPB {
    std::vector<EquipPB> PB_FIELD(2, Equips); ///< the items
};

/// New resource counts.
struct UpdateResourcePB {
    OrderedMap<int32_t, int64_t> PB_FIELD(1, Resources); ///< resources in the bag, currencies included
    /// Resources in the storage box (keys 1 and 2 are skipped).
    OrderedMap<int32_t, int64_t> PB_FIELD(2, resourcesBoxs);
};

/// An equipment definition.
struct EquipInfoPB {
    int32_t PB_FIELD(1, Id); ///< the equipment
    std::string PB_FIELD(2, Name);
    int32_t PB_FIELD(3, Type);         ///< kind
    int32_t PB_FIELD(4, levelRequire); ///< level needed
    int32_t PB_FIELD(5, Quality);
    int32_t PB_FIELD(6, Value);
};

/// Lists of item placements.
struct PlayerSetItemInMainPB {
    int64_t PB_FIELD(1, idItem); ///< item
    std::string PB_FIELD(2, listItemEquip);
    std::string PB_FIELD(3, listItemChar);
    std::string PB_FIELD(4, listItemBox);
};

/// A change of an item's state.
struct PlayerSetStateItemPB {
    int32_t PB_FIELD(1, Type);
    int64_t PB_FIELD(2, idItem); ///< item
    int32_t PB_FIELD(3, State);  ///< new state, an `ItemState` value
    int32_t PB_FIELD(4, Number); ///< count
};

} // namespace solvarin
