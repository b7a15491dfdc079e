#pragma once

#include "protocol/RecordsFwd.hpp"

#include <cstdint>

/// The handlers of messages that the protocol no longer has an id for. Most only note their coming in the log.
namespace solvarin::GameSocketHandler {

void GetGiftDaily(const ListGiftItemPB& pb);
void UpdateSkillEquipMain(const PBListInt& pb);
void CheckUpdateTarget(std::int64_t id);
void UpdateDanhHieu();
void GetInfoPhuBan(const PhuBanDataPB& pb);

// Revenge.
void TraThu();
void TraThuResult(const ResultThachDauPB& pb);

// The team arena.
void PlayerRequestDauTruongHaiTac();
void AcecptAcceptDauTruongHaiTac();
void IgnoreActionDauTruongHaiTac();
void PlayerAcceptDauTruongHaiTac(const PlayerGetAcceptPkPB& pb);
void DTHTRoomInfo(const DauTruongHaiTacRoomPB& pb);

// The Christmas wheel.
void ActiveNoel(const PBBool& pb);
void UpdateDiamondVongQuayNoel(const PBLong& pb);
void VongQuayNoelData(const VongQuayDataPB& pb);
void UpdateSoLuongHomNoel(const PBIntInt& pb);
void ResultVongQuayNoel(const ResultVongQuayPB& pb);

} // namespace solvarin::GameSocketHandler
