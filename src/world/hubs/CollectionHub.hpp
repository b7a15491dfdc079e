#pragma once

#include "world/hubs/HubDeclarations.hpp"

namespace solvarin {

/// The events of VIP, collections, the bean tree and the referral commission. Part of `Game().Hub()`.
class CollectionHub {
public:
    // clang-format off
    HUB_EVENT(AddSub_InfoVIP, RemoveSub_InfoVIP, NotifyInfoVIP, (const VipDataPB&))
    HUB_EVENT(AddSub_SuuTam, RemoveSub_SuuTam, NotifySuuTam, (const std::vector<std::int32_t>& collected))
    HUB_EVENT(AddSub_UpdateInfoBSTSuPhu, RemoveSub_UpdateInfoBSTSuPhu, NotifyBSTSuPhu, (const GalleryPB&))
    HUB_EVENT(AddSub_UpdateInfoBSTDeTu, RemoveSub_UpdateInfoBSTDeTu, NotifyBSTDeTu, (const GalleryPB&))
    HUB_EVENT(AddSub_DauThan, RemoveSub_DauThan, NotifyDauThan, (const DauThanPB&))
    HUB_EVENT(AddSub_InfoDauThan, RemoveSub_InfoDauThan, NotifyLvDauThan, (std::int32_t level))
    HUB_EVENT(AddSub_UpdateDataHoaHong, RemoveSub_UpdateDataHoaHong, Call_UpdateHoaHongData, (const HoaHongDataPB&))
    HUB_EVENT(AddSub_UpdateCurHoaHong, RemoveSub_UpdateCurHoaHong, Call_UpdateCurHoaHong, (std::int64_t commission))
    // clang-format on
};

} // namespace solvarin
