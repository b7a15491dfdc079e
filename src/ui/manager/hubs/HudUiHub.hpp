#pragma once

#include "ui/manager/hubs/UiHubDeclarations.hpp"

namespace solvarin {

/// The HUD's events. The server's ticker line is markup. Part of `Ui().Hub()`.
class HudUiHub {
public:
    // clang-format off
    HUB_EVENT(AddHandleServerNotive, RemoveHandleServerNotive, CallUpDataServerNotive, (const std::string& note))
    HUB_EVENT(AddHandleArea, RemoveHandleArea, CallUpDataArea, (const ListAreaInfoPB&))
    HUB_EVENT(AddHandleReddotNotice, RemoveHandleReddotNotice, NotifyReddotNotice,
              (const std::vector<std::int32_t>& kinds))
    HUB_EVENT(AddHandleUpdatetopBossTg, RemoveHandleUpdatetopDameBossTg, NotifyTopDameBoss, (const ListPBLongString&))
    HUB_EVENT(AddHandlePhoBanPanel, RemoveHandlePhoBanPanel, CallPhoBanPanel, (const BattleStatePB&))
    HUB_EVENT(AddHandleDataGiaTocChienPanel, RemoveHandleDataGiaTocChienPanel, CallDataGiaTocChienPanel,
              (const PBListIntInt&))
    HUB_EVENT(AddHandleDataThapPanel, RemoveHandleDataThapPanel, CallDataThapPanel, (const PBInt&))
    // clang-format on
};

} // namespace solvarin
