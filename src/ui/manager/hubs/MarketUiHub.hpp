#pragma once

#include "ui/manager/hubs/UiHubDeclarations.hpp"

namespace solvarin {

/// The consignment market's events. Part of `Ui().Hub()`.
class MarketUiHub {
public:
    // clang-format off
    HUB_EVENT_AS(KyGuiListBuy, AddHandle_GetKyGuiListBuy, RemoveHandle_GetKyGuiListBuy, CallKyGuiListBuy,
                 (const InfoShopKiGuiPB&))
    HUB_EVENT_AS(KyGuiListSale, AddHandle_GetKyGuiListSale, RemoveHandle_GetKyGuiListSale, CallKyGuiListSale,
                 (const InfoShopKiGuiPB&))
    HUB_EVENT_AS(IDKyGuiBuyssuccess, AddHandle_IDKyGuiBuyssuccess, RemoveHandle_IDKyGuiBuyssuccess,
                 CallIDKyGuiBuyssuccess,
                 (KyGuiState, std::int64_t offerId))
    HUB_EVENT_AS(KyGuiItemSetup, AddHandle_KyGuiItemSetup, RemoveHandle_KyGuiItemSetup, CallKyGuiItemSetup,
                 (std::int64_t id, std::int32_t maxValue, const std::string& nameItem))
    HUB_EVENT_AS(KyGuiEquipSetup, AddHandle_KyGuiEquipSetup, RemoveHandle_KyGuiEquipSetup, CallKyGuiEquipSetup,
                 (std::int64_t id, std::int32_t maxValue, const std::string& nameItem))
    // clang-format on
};

} // namespace solvarin
