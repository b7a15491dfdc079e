/*
 * Handles a set of server messages, nearly all of which end as one log line. Handlers that get a
 * record mostly pass it to Note, which turns it into text behind the handler's name, while those
 * without one log a fixed string. Two reach further: the daily gift opens a reward popup before it
 * is logged, and the main skill update goes to the disciples and leaves no line here.
 */
#include "handlers/idle/RetiredHandlers.hpp"

#include "characters/disciples/DiscipleControl.hpp"
#include "engine/base/Log.hpp"
#include "protocol/Codec.hpp"
#include "protocol/Records.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"

namespace solvarin::GameSocketHandler {
namespace {

// A template, so that one body serves each record type; Codec::ToText has to accept the type, or
// the call does not compile.
template <class Record>
void Note(std::string_view handler, const Record& pb) {
    Log::Info("{} {}", handler, Codec::ToText(pb));
}

} // namespace

void GetGiftDaily(const ListGiftItemPB& pb) {
    Ui().Popups().ShowPopupReward(pb);
    Note("GetGiftDaily", pb);
}

void UpdateSkillEquipMain(const PBListInt& pb) {
    Game().Disciples().UpdateSkillEquipMain(pb);
}

void CheckUpdateTarget(std::int64_t id) {
    Log::Info("CheckUpdateTarget {}", id);
}

void UpdateDanhHieu() {
    Log::Info("UpdateDanhHieu");
}

void GetInfoPhuBan(const PhuBanDataPB& pb) {
    Note("GetInfoPhuBan", pb);
}

void TraThu() {
    Log::Info("nhan ve de nguoi choi biet la chuyen ve trang thai ke thu");
}

void TraThuResult(const ResultThachDauPB& pb) {
    Note("TraThuResult", pb);
}

void PlayerRequestDauTruongHaiTac() {
    Log::Info("PlayerRequestDauTruongHaiTac");
}

void AcecptAcceptDauTruongHaiTac() {
    Log::Info("accept dau truong");
}

void IgnoreActionDauTruongHaiTac() {
    Log::Info("tu choi dau truong");
}

void PlayerAcceptDauTruongHaiTac(const PlayerGetAcceptPkPB& pb) {
    Note("PlayerAcceptDauTruongHaiTac", pb);
}

void DTHTRoomInfo(const DauTruongHaiTacRoomPB& pb) {
    Note("DTHTRoomInfo", pb);
}

void ActiveNoel(const PBBool& pb) {
    Note("ActiveNoel", pb);
}

void UpdateDiamondVongQuayNoel(const PBLong& pb) {
    Note("UpdateDiamondVongQuayNoel", pb);
}

void VongQuayNoelData(const VongQuayDataPB& pb) {
    Note("VongQuayNoelData", pb);
}

void UpdateSoLuongHomNoel(const PBIntInt& pb) {
    Note("UpdateSoLuongHomNoel", pb);
}

// A result without gifts is dropped silently, so a missing log line does not prove that no message
// came.
void ResultVongQuayNoel(const ResultVongQuayPB& pb) {
    if (!pb.listGifts.empty()) {
        Note("ResultVongQuayNoel", pb);
    }
}

} // namespace solvarin::GameSocketHandler
