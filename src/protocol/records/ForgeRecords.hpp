#pragma once

#include "protocol/Record.hpp"
#include "protocol/records/ItemRecords.hpp"

namespace solvarin {

/// An enhancement or a breakthrough of an equipment item.
struct EquipUpgradePB {
    int64_t PB_FIELD(1, equipId); ///< the item
    bool PB_FIELD(2, Baohiem);    ///< a protection stone is used
    bool PB_FIELD(3, coMayMan);   ///< a luck charm is used
    int32_t PB_FIELD(4, Type);    ///< the paying currency's item type (1 silver, 5 gold)
};

/// The result of an equipment upgrade.
struct UpgradeEquipResponsePB {
    bool PB_FIELD(1, Success);                 ///< the upgrade succeeded
    std::optional<EquipPB> PB_FIELD(2, Equip); ///< the item after the attempt; absent: no change
};

/// The result of adding a star.
struct EquipUpstarResponsePB {
    bool PB_FIELD(1, Success);    ///< the star was added
    int64_t PB_FIELD(2, equipId); ///< the item
    int32_t PB_FIELD(3, Star);    ///< its stars
    int64_t PB_FIELD(4, Kimlang); ///< money
    int64_t PB_FIELD(5, Diamond); ///< diamonds
    int64_t PB_FIELD(6, phaLe);   ///< crystals
};

/// The gems of an item after gem setting.
struct KhamDaQuyToEquipResponsePB {
    int64_t PB_FIELD(1, equipId);                    ///< the item
    std::vector<int64_t> PB_FIELD(2, listNgocKhams); ///< ids of the gems now set in it
};

/// The result of separating an equipment item.
struct EquipSeparationResponsePB {
    std::optional<EquipPB> PB_FIELD(1, Equip); ///< the item
    int64_t PB_FIELD(2, numberPhaLe);          ///< number of crystals obtained
};

/// A request to raise the level of set gems.
struct InfoNangNgocKhamPB {
    std::vector<int64_t> PB_FIELD(1, listNgocKhams); ///< ids of the gems to upgrade
    int32_t PB_FIELD(2, typeMoney);                  ///< currency paid: 1 silver, 5 gold
    bool PB_FIELD(3, coMayMan);                      ///< a luck item (clover) is used
};

/// The result of merging a weapon.
struct MergeWaponePB {
    bool PB_FIELD(1, Success);       ///< the merge succeeded
    int32_t PB_FIELD(2, Wapone);     ///< the weapon
    int64_t PB_FIELD(3, Diamond);    ///< diamonds
    int32_t PB_FIELD(4, manhWapone); ///< weapon fragments
};

/// The upgrade row of a quality.
struct EquipUpgradeInfoPB {
    int32_t PB_FIELD(1, Quality);
    std::string PB_FIELD(2, goldUpgradeLose);    ///< gold cost text
    std::string PB_FIELD(3, diamondUpgradeLose); ///< diamond cost text
    std::string PB_FIELD(4, rateIncrease);       ///< success rate text
    std::string PB_FIELD(5, valueIncrease);      ///< bonus text
};

/// Stone rates of a kind.
struct EquipUpgradeDaRatePB {
    int32_t PB_FIELD(1, Type);       ///< the kind
    std::string PB_FIELD(2, Normal); ///< normal rates text
    std::string PB_FIELD(3, Vip);    ///< VIP rates text
};

/// Upgrade tables.
struct EquipUpgradeInfoPacketPB {
    std::vector<EquipUpgradeInfoPB> PB_FIELD(1, listEquipUpgradeInfos);     ///< one row per quality
    std::vector<EquipUpgradeDaRatePB> PB_FIELD(2, listEquipUpgradeDaRates); ///< stone rates by kind
};

/// The result of upgrading equipment stones.
struct UpgradeDaTrangBiResponsePB {
    bool PB_FIELD(1, Success);                           ///< succeeded
    OrderedMap<int32_t, int64_t> PB_FIELD(2, Resources); ///< resources: item type to count
};

} // namespace solvarin
