#pragma once

#include "ui/manager/hubs/UiHubDeclarations.hpp"

namespace solvarin {

/// The events of wheels, welfare and packs. Part of `Ui().Hub()`.
class WelfareUiHub {
public:
    // clang-format off
    HUB_EVENT(AddHandleDataVongQuay, RemoveHandleDataVongQuay, CallUpdataDataVongQuay, (const VongQuayDataPB&))
    HUB_EVENT(AddHandleDiamondVongQuay, RemoveHandleDiamondVongQuay, CallUpdataDiamondVongQuay, (std::int64_t diamonds))
    HUB_EVENT(AddHandleListCode, RemoveHandleListCode, CallDataListCode, (const ListPBLongString&))
    HUB_EVENT(AddHandlePhucLoiOnl, RemoveHandlePhucLoiOnl, CallDataPhucLoiOnl, (const PhucLoiDataPB&))
    HUB_EVENT(AddHandleThanhTuuData, RemoveHandleThanhTuuData, CallDataThanhTuuData, (const ThanhTuuPB&))
    HUB_EVENT(AddHandleInfodiemdanh, RemoveHandleInfodiemdanh, CallDataInfodiemdanh, (const PBIntBool&))
    HUB_EVENT(AddHandleUpdateUiNapTuan, RemoveHandleUpdateUiNapTuan, CallUpdateUiNapTuan, (const PBListIntInt&))
    HUB_EVENT(AddHandleUpdateGoiHoTro, RemoveHandleUpdateGoiHoTro, CallUpdateGoiHoTro, (const PhucLoiDataPB&))
    HUB_EVENT(AddHandleUpdateKmTuan, RemoveHandleUpdateKmTuan, CallUpdateKmTuan, (const PhucLoiDataPB&))
    HUB_EVENT(AddHandleUpdateGoiNangDong, RemoveHandleUpdateGoiNangDong, CallUpdateGoiNangDong, (const PhucLoiDataPB&))
    HUB_EVENT(AddHandleUpdateGoiGoiNapTet, RemoveHandleUpdateGoiGoiNapTet, CallUpdateGoiNapTet, (const BattlePassPB&))
    HUB_EVENT(AddHandleUpdateGoiHoanTra, RemoveHandleUpdateGoiHoanTra, CallUpdateGoiHoanTra, (const PBIntInt&))
    // clang-format on
};

} // namespace solvarin
