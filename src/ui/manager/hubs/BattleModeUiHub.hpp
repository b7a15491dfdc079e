#pragma once

#include "ui/manager/hubs/UiHubDeclarations.hpp"

namespace solvarin {

/// The events of battle modes and rankings. Part of `Ui().Hub()`.
class BattleModeUiHub {
public:
    // clang-format off
    HUB_EVENT(AddHandlePhoBan, RemoveHandlePhoBan, CallUpDataPhoBan, (const PhoBanPanelData&))
    HUB_EVENT(AddHandleUpgradeRanking, RemoveHandleUpgradeRanking, CallUpdataUpgradeRanking, (const LeaderBoardPB&))
    HUB_EVENT(AddHandleInfoBossData, RemoveHandleInfoBossData, CallDataInfoBossData, (const BossWordlInfoPB&))
    HUB_EVENT(AddHandleSoLuongPLayerVoDai, RemoveHandleSoLuongPLayerVoDai, CallDataInfoSoLuongPLayerVoDai,
              (const PBInt&))
    HUB_EVENT(AddHandleSoLuongPLayerGiaTocChien, RemoveHandleSoLuongPLayerGiaTocChien,
              CallDataInfoSoLuongPLayerGiaTocChien, (const PBInt&))
    // clang-format on
};

} // namespace solvarin
