#pragma once

#include "protocol/Record.hpp"
#include "protocol/records/RewardRecords.hpp"

namespace solvarin {

/// A shop purchase.
struct BuyItemShopRequestPB {
    /// Shop, a `TypeShop` value: 1 `VATPHAMMOI`, 2 `TRANGBI`, 3 `BUA`, 4 `SKIN`, 5 `SUKIEN`, 6 `THUOCHA`, 7
    /// `DIEMNANGDONG`.
    int32_t PB_FIELD(1, shopType);
    int32_t PB_FIELD(2, Id);     ///< id of the shop entry
    int32_t PB_FIELD(3, Number); ///< count to buy
};

/// The result of a shop purchase.
struct BuyItemShopReponsePB {
    int32_t PB_FIELD(1, typeCoin);  ///< item id of the currency paid
    int64_t PB_FIELD(2, valueCoin); ///< the new total of that currency
    /// The item bought; its `Number` is added to the count of its `infoId` in the bag; expected present.
    std::optional<GeneralItemPB> PB_FIELD(3, Item);
};

/// A keyed set of shop values for the player.
struct InfoShopPlayerPB {
    OrderedMap<int32_t, int32_t> PB_FIELD(1, mapInfoes);
};

/// Times of three shop items.
struct TimeItemShopPB {
    int64_t PB_FIELD(1, timeDuiGaCaoCap);    ///< time of the high-grade chicken leg
    int64_t PB_FIELD(2, timeCocaCaoCap);     ///< time of the high-grade cola
    int64_t PB_FIELD(3, timeGiapBariCaoCap); ///< time of the high-grade barrier armour
};

/// The VIP state.
struct VipDataPB {
    int32_t PB_FIELD(1, Vip);                            ///< VIP level
    int64_t PB_FIELD(2, currentNap);                     ///< total topped up
    std::vector<int32_t> PB_FIELD(3, listTanThus);       ///< ids of newcomer packs
    std::vector<int32_t> PB_FIELD(4, listHoTroTanThus);  ///< ids of newcomer support packs
    std::vector<int32_t> PB_FIELD(5, listVeQuayTanThus); ///< ids of newcomer wheel-ticket packs
    std::vector<int32_t> PB_FIELD(6, listGoiUeThoes);    ///< ids of disciple packs
    std::vector<int32_t> PB_FIELD(7, listHoTroTanBinhs); ///< ids of recruit support packs
};

/// The state of a lucky wheel.
struct VongQuayDataPB {
    int64_t PB_FIELD(1, Number);                         ///< spins made
    std::vector<int32_t> PB_FIELD(2, listGiftReceiveds); ///< spin-count gifts already taken
    int32_t PB_FIELD(3, subData);
};

/// Welfare state.
struct PhucLoiDataPB {
    std::vector<int32_t> PB_FIELD(1, listGiftReceiveds);     ///< gifts taken
    std::vector<int32_t> PB_FIELD(2, listGiftReceivedVip1s); ///< gifts of the first VIP row taken
    std::vector<int32_t> PB_FIELD(3, listGiftReceivedVip2s); ///< gifts of the second VIP row taken
    bool PB_FIELD(4, unlockVip);                             ///< the VIP rows are unlocked
    int64_t PB_FIELD(5, timeOnline);                         ///< time online
};

/// The new-year top-up pack.
struct BattlePassPB {
    int32_t PB_FIELD(1, dayReceived); ///< days claimed
    bool PB_FIELD(2, unlockVip);      ///< the pack is bought
    bool PB_FIELD(3, Received);       ///< today's gift is taken
};

/// The player's achievements.
struct ThanhTuuPB {
    OrderedMap<int32_t, int32_t> PB_FIELD(1, Maps); ///< achievement id to the progress reached
    /// Ids of the achievements whose reward has been collected.
    std::vector<int32_t> PB_FIELD(2, listGiftReceiveds);
};

/// One referred player.
struct HoaHongChildPB {
    int64_t PB_FIELD(1, Id);           ///< player id
    std::string PB_FIELD(2, nameMain); ///< the player's name
    int64_t PB_FIELD(3, Value);        ///< commission from this player (hundredths)
};

/// The player's referral commission.
struct HoaHongDataPB {
    int64_t PB_FIELD(1, myMaGioiThieu);
    int64_t PB_FIELD(2, gioiThieuId);  ///< the referral code the player entered; 0: none entered yet
    int64_t PB_FIELD(3, currentValue); ///< commission available (hundredths)
    int64_t PB_FIELD(4, daNhanTrongNgay);
    int64_t PB_FIELD(5, allValue); ///< total commission earned (hundredths)
    /// The referred players; shown by `Value`, highest first.
    std::vector<HoaHongChildPB> PB_FIELD(6, listDatas);
};

} // namespace solvarin
