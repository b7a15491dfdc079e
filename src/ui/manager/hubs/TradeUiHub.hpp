#pragma once

#include "ui/manager/hubs/UiHubDeclarations.hpp"

namespace solvarin {

/// The events of items, trade and the forge. Part of `Ui().Hub()`.
class TradeUiHub {
public:
    // clang-format off
    HUB_EVENT(AddHandleUpdateUiSoLuongVp, RemoveHandleUpdateUiSoLuongVp, CallUpdateUiSoLuongVp, ())
    HUB_EVENT(AddHandleActionTrade, RemoveHandleActionTrade, HandleActionTrade, (TradeStep))
    HUB_EVENT(AddHandleActionItemInTrade, RemoveHandleActionItemInTrade, CallHandleActionItemInTrade,
              (bool toBag, std::int64_t id, std::int64_t count))
    HUB_EVENT(AddHandlePushBagToSlot, RemoveHandlePushBagToSlot, CallUpdataPushBagToSlot,
              (std::int64_t id, std::int64_t count))
    HUB_EVENT(AddHandlePushSlotToBag, RemoveHandlePushSlotToBag, CallUpdataPushSlotToBag,
              (std::int64_t id, std::int64_t count))
    HUB_EVENT(AddHandleUpgradeResporn, RemoveHandleUpgradeResporn, CallUpdataUpgradeResporn, (bool success))
    // clang-format on
};

} // namespace solvarin
