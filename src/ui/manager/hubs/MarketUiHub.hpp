#pragma once

#include "ui/manager/hubs/UiHubDeclarations.hpp"

namespace solvarin {

/// The consignment market's events. Part of `Ui().Hub()`.
class MarketUiHub {
public:
    // clang-format off
    HUB_EVENT(AddHandle_GetKyGuiListBuy, RemoveHandle_GetKyGuiListBuy, CallKyGuiListBuy, (const InfoShopKiGuiPB&))
    HUB_EVENT(AddHandle_GetKyGuiListSale, RemoveHandle_GetKyGuiListSale, CallKyGuiListSale, (const InfoShopKiGuiPB&))
    HUB_EVENT(AddHandle_IDKyGuiBuyssuccess, RemoveHandle_IDKyGuiBuyssuccess, CallIDKyGuiBuyssuccess,
              (KyGuiState, std::int64_t offerId))
    HUB_EVENT(AddHandle_KyGuiItemSetup, RemoveHandle_KyGuiItemSetup, CallKyGuiItemSetup,
              (std::int64_t id, std::int32_t maxValue, const std::string& nameItem))
    HUB_EVENT(AddHandle_KyGuiEquipSetup, RemoveHandle_KyGuiEquipSetup, CallKyGuiEquipSetup,
              (std::int64_t id, std::int32_t maxValue, const std::string& nameItem))
    // clang-format on
};

} // namespace solvarin
