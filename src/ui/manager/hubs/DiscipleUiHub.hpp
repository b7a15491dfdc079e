#pragma once

#include "ui/manager/hubs/UiHubDeclarations.hpp"

namespace solvarin {

/// The disciples' events: the one that the screens show, the one in use, and all of them. An HP or mana of -1 is
/// unchanged. Part of `Ui().Hub()`.
class DiscipleUiHub {
public:
    // clang-format off
    HUB_EVENT(AddHandle_GetInfoDetu, RemoveHandle_GetInfoDetu, NotifyInfoDetu, (const DeTuData&))
    HUB_EVENT(AddHandle_GetInfoDetuUsed, RemoveHandle_GetInfoDetuUsed, NotifyInfoDetuUsed, (const DeTuData&))
    HUB_EVENT(AddHandle_GetInfoAllDetu, RemoveHandle_GetInfoAllDetu, NotifyInfoAllDetu,
              (const std::vector<DeTuData>&, std::int64_t idInUse))
    HUB_EVENT(AddHandle_UpdateIdDetuUsed, RemoveHandle_UpdateIdDetuUsed, Call_UpdateIdDetu, (std::int64_t idInUse))
    HUB_EVENT(AddHandle_UpdateCurentHpMPDetu, RemoveHandle_UpdateCurentHpMPDetu, Call_UpdateCurentHpMPDetu,
              (std::int64_t hp, std::int64_t mana))
    HUB_EVENT(AddHandle_UpdateCurentHpMPDetuUsed, RemoveHandle_UpdateCurentHpMPDetuUsed, Call_UpdateCurentHpMPDetuUsed,
              (std::int64_t hp, std::int64_t mana))
    HUB_EVENT(AddHandle_CallUpdateTimeItemDeTu, RemoveHandle_CallUpdateTimeItemDeTu, Call_CallUpdateTimeItemDeTu,
              (const RemainingTimes&))
    HUB_EVENT(AddHandle_CheckBoCuongHoa, RemoveHandle_CheckBoCuongHoa, NotifyCheckBoCuongHoa, ())
    // clang-format on
};

} // namespace solvarin
