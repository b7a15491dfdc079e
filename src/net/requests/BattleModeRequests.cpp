/*
 * Turns battle mode actions into network requests: each function packs its arguments into the
 * record that belongs to its request id and passes both to `SendMessage`. The id's type fixes the
 * record type, so the braces need no type name, and the one-argument form serves ids without a
 * record. Designated initialisers must follow the field order of the record, and the braces reject
 * a narrowing conversion at compile time. Nothing is returned, so a caller cannot learn the
 * outcome here.
 */
#include "net/SendMsgUtils.hpp"
#include "net/requests/SendMessage.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"

namespace solvarin::SendMsgUtils {

// Shares its name with the overload that takes a state but sends another id,
// `GetInfoPhoBanDefault`, without a payload.
void GetInfoPhoBan() {
    SendMessage(Request::GetInfoPhoBanDefault);
}

void StartPhoBan(int32_t type) {
    SendMessage(Request::StartPhoBan, {.Value = type});
}

void JoinChienDich() {
    SendMessage(Request::JoinChienDich);
}

void JoinPhoBan() {
    SendMessage(Request::JoinPhoBan);
}

void ChangeMapTongBoHaiQuan() {
    SendMessage(Request::ChangeMapTongBoHaiQuan);
}

void ChangeMapChienDich() {
    // Opens the overlay before sending, while `JoinDaiChienMorvath` does so after. In both cases
    // the request goes out even if there is no notice canvas to show the overlay on.
    OpenLoadingOverlay();
    SendMessage(Request::ChangeMapChienDich);
}

void GetInfoArenaPhoBanDaiChien() {
    SendMessage(Request::GetInfoArenaPhoBanDaiChien);
}

void JoinDaiChienMorvath(int32_t area) {
    SendMessage(Request::JoinDaiChienMorvath, {.Value = area});
    OpenLoadingOverlay();
}

void SendBuffDaiChienMorvath(int32_t buff) {
    SendMessage(Request::SendBuffDaiChienMorvath, {.Value = buff});
}

// The amount is 64 bits wide, unlike the 32-bit room ids used by the functions below.
void CreateRoomDauTruongHaiTac(int64_t mucCuoc) {
    SendMessage(Request::CreateRoomDauTruongHaiTac, {.Value = mucCuoc});
}

// The room id travels as `Key` when a second value goes with it, and as `Value` when it is alone,
// as in `DauTruongHaiTacOut`. The view is copied into a string of its own for the record.
void JoinDauTruongHaiTac(int32_t roomid, std::string_view pass) {
    SendMessage(Request::JoinDauTruongHaiTac, {.Key = roomid, .Value = std::string(pass)});
}

void DauTruongHaiTacChangeTeam(int32_t roomId, int32_t teamId) {
    SendMessage(Request::DauTruongHaiTacChangeTeam, {.Key = roomId, .Value = teamId});
}

void DauTruongHaiTacOut(int32_t roomid) {
    SendMessage(Request::DauTruongHaiTacOut, {.Value = roomid});
}

// The room is the `Key` and the player the `Value`; as both are plain integers, swapped arguments
// would still compile.
void DauTruongHaiTacKick(int32_t roomid, int64_t playerKick) {
    SendMessage(Request::DauTruongHaiTacKick, {.Key = roomid, .Value = playerKick});
}

void DauTruongHaiTacReady(int32_t roomId) {
    SendMessage(Request::DauTruongHaiTacReady, {.Value = roomId});
}

void DauTruongHaiTacListRoom() {
    SendMessage(Request::DauTruongHaiTacListRoom);
}

void GetInfoPhoBan(EnumValue phoBanActionState) {
    SendMessage(Request::GetInfoPhoBan, {.Value = phoBanActionState});
}

void JoinDauTruongMorvath(int32_t area) {
    SendMessage(Request::JoinDauTruongMorvath, {.Value = area});
}

void RegisterDaiHoiVoThuat() {
    SendMessage(Request::RegisterDaiHoiVoThuat);
}

void GetInfoGiaTocChien() {
    SendMessage(Request::GetInfoGiaTocChien);
}

void JoinDaiChienGiaToc(int32_t area) {
    SendMessage(Request::JoinDaiChienGiaToc, {.Value = area});
}

void JoinTieuDoiChien() {
    SendMessage(Request::JoinTieuDoiChien);
}

void JoinMapThuThach(int32_t area) {
    SendMessage(Request::JoinMapThuThach, {.Value = area});
}

void JoinPhuBan(int32_t level) {
    SendMessage(Request::JoinPhuBan, {.Value = level});
}

void JoinDauTruongSucManh() {
    SendMessage(Request::JoinDauTruongSucManh);
}

// Switching on and switching off use the same request; only the value tells them apart.
void PlayerActiveAutoAttack(bool active) {
    SendMessage(Request::PlayerActiveAutoAttack, {.Value = active});
}

void ChonPhuPhepSaoDen(int32_t id) {
    SendMessage(Request::ChonPhuPhepSaoDen, {.Value = id});
}

void GetInfoThapThuThach() {
    SendMessage(Request::GetInfoThapThuThach);
}

void JoinSanBossOmega() {
    SendMessage(Request::JoinSanBossOmega);
}

void PhuBanGetGift() {
    SendMessage(Request::PhuBanGetGift);
}

void JoinSanBossRong7Sao() {
    SendMessage(Request::JoinSanBossRong7Sao);
}

void JoinDtacmong() {
    SendMessage(Request::JoinDtacmong);
}

void JoinSanBossFide() {
    SendMessage(Request::JoinSanBossFide);
}

void JoinSanBossADR() {
    SendMessage(Request::JoinSanBossADR);
}

void RegisterDaiHoiVoThuat_NhiDong() {
    SendMessage(Request::RegisterDaiHoiVoThuat_NhiDong);
}

// The record's order is the reverse of the parameters': a call with (42, 3) sends `Key` 3 and
// `Value` 42.
void RequestDauTruongHaiTac(int64_t targetId, int32_t indexCuoc) {
    SendMessage(Request::RequestDauTruongHaiTac, {.Key = indexCuoc, .Value = targetId});
}

void RegisterDaiHoiVoThuat_NgoaiHang() {
    SendMessage(Request::RegisterDaiHoiVoThuat_NgoaiHang);
}

// A refusal is sent as well, with `Accept` false. The two player ids have the same type, so the
// compiler cannot notice if a caller swaps them.
void AcceptDauTruongHaiTac(bool accept, int64_t idPlayer1, int64_t idPlayer2) {
    SendMessage(Request::AcceptDauTruongHaiTac, {.Accept = accept, .Player1 = idPlayer1, .Player2 = idPlayer2});
}

void SendPk(int32_t Ryo, int64_t id) {
    SendMessage(Request::SendPk, {.Key = Ryo, .Value = id});
}

// Takes its arguments in the opposite order to `SendPk`, though both fill the record alike:
// `SendPk(500, 42)` and `PlayerThachDau(42, 500)` each give `Key` 500 and `Value` 42.
void PlayerThachDau(int64_t targetId, int32_t ryo) {
    SendMessage(Request::PlayerThachDau, {.Key = ryo, .Value = targetId});
}

void SendAccecpPk(int64_t targetId) {
    SendMessage(Request::SendAccecpPk, {.Value = targetId});
}

void PlayerDongYThachDau(int64_t targetId) {
    SendMessage(Request::PlayerDongYThachDau, {.Value = targetId});
}

void SenInfoBoss(int32_t value) {
    SendMessage(Request::SenInfoBoss, {.Value = value});
}

void PlayerJoinSpecialByIdBoss(int32_t value) {
    SendMessage(Request::PlayerJoinSpecialByIdBoss, {.Value = value});
}

void JoinSonThuyPk() {
    SendMessage(Request::JoinSonThuyPk);
}

void ChonPhuSTPK() {
    // The value is fixed here, so callers cannot choose another, unlike in `ChonPhuPhepSaoDen`,
    // which takes an id.
    constexpr int32_t Blessing = 30;
    SendMessage(Request::ChonPhuSTPK, {.Value = Blessing});
}

void OutPhoBan() {
    SendMessage(Request::OutPhoBan);
}

void JoinMapThapSuKien() {
    SendMessage(Request::JoinMapThapSuKien);
}

void GiaoTrungRanThan() {
    SendMessage(Request::GiaoTrungRanThan);
}

} // namespace solvarin::SendMsgUtils
