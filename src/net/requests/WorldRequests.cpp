/*
 * Turns each game action into one message: a function packs its arguments into the record that
 * goes with its Request value and hands both to SendMessage, or hands over the Request alone when
 * there is nothing to add. The functions return nothing and keep no state between calls, so an
 * answer has to reach the game by another path. Only the way points of SendDataMove pass through
 * an encoder; other coordinates go out as the integers they come in as. Key and Value do not
 * always follow the parameter order, so go by the field names when changing a call.
 */
#include "net/SendMsgUtils.hpp"
#include "net/requests/SendMessage.hpp"
#include "protocol/records/CharacterRecords.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "protocol/records/ValueRecords.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace solvarin::SendMsgUtils {
namespace {

/// World units x 1000, truncated and saturating. The server expects +infinity as the lowest number.
int32_t EncodeWayPoint(float coordinate) {
    using Limits = std::numeric_limits<int32_t>;
    // The product is a float: 1.5 gives 1500, and 12.3456 gives about 12345.6, which the final
    // cast cuts to 12345. Truncation is toward zero, so -12.3456 ends as -12345.
    const float scaled = coordinate * 1000.0f;
    // NaN has to leave before the clamp. Its comparisons are all false, so std::clamp would hand
    // it through, and casting NaN to an integer is undefined.
    if (std::isnan(scaled)) {
        return 0;
    }
    // The test looks at the product, so both infinities land here, and so does a finite coordinate
    // such as 1e36, whose product exceeds the float range. All of them become -2147483648, while a
    // large product that is still finite is clamped by its sign.
    if (std::isinf(scaled)) {
        return Limits::min();
    }
    // Clamping happens in double because 2147483647 has no exact float; it would round up to
    // 2147483648, and the cast would then overflow. A coordinate of 3000000 scales to 3000000000
    // and comes out as 2147483647.
    return static_cast<int32_t>(std::clamp<double>(scaled, Limits::min(), Limits::max()));
}

} // namespace

// The loading overlay goes up before the request leaves, so it already covers the screen while the
// answer is pending. Nothing here takes it down again.
void SendJoinRoom(int32_t idMap, int32_t area, EnumValue typeMap) {
    OpenLoadingOverlay();
    SendMessage(Request::SendJoinRoom, {.Value1 = idMap, .Value2 = area, .Value3 = typeMap});
}

// Unlike SendJoinRoom, this raises no loading overlay. The three numbers keep their order.
void SendJoinRoomCaptchaSuccess(int32_t value1, int32_t value2, int32_t value3) {
    SendMessage(Request::SendJoinRoomCaptchaSuccess, {.Value1 = value1, .Value2 = value2, .Value3 = value3});
}

void SendGetInfoArea(EnumValue typeMap) {
    SendMessage(Request::SendGetInfoArea, {.Value = typeMap});
}

// Sends the whole path as one message, with the points in list order. A point at (1.5, -2) is
// stored as Cx 1500 and Cy -2000, while its time and type are copied unchanged. An empty list
// still sends a message, with no points in it.
void SendDataMove(const std::vector<ToTarget>& listData) {
    DataMovePB path;
    for (const ToTarget& point : listData) {
        path.Datas.push_back({.Cx = EncodeWayPoint(point.LocationX),
                              .Cy = EncodeWayPoint(point.LocationY),
                              .Time = point.ArrivalTime,
                              .Type = point.Type});
    }
    SendMessage(Request::SendDataMove, path);
}

// A string_view does not convert to std::string by itself, so the text is copied explicitly. The
// same holds for the other functions that take text, and the view need not end in a null
// character.
void MayDichChuyenThuong(std::string_view target) {
    SendMessage(Request::MayDichChuyenThuong, {.Value = std::string(target)});
}

void MayDichChuyenVip(std::string_view target) {
    SendMessage(Request::MayDichChuyenVip, {.Value = std::string(target)});
}

void AdminTP(int32_t idMap, int32_t area) {
    SendMessage(Request::AdminTP, {.Key = idMap, .Value = area});
}

void UpdateMove(int32_t state) {
    SendMessage(Request::UpdateMove, {.Value = state});
}

// The coordinates are already integers and are not multiplied by 1000, unlike those of
// SendDataMove. The state comes last in the parameters but ahead of the coordinates in the record.
void UpdatePositionIdle(int64_t playerId, int32_t x, int32_t y, int32_t state) {
    SendMessage(Request::UpdatePositionIdle, {.playerId = playerId, .State = state, .Cx = x, .Cy = y});
}

// A plain pair record carries the position: x travels in Key and y in Value, as in PlayerTelePos.
void UpdatePosStatic(int32_t x, int32_t y) {
    SendMessage(Request::UpdatePosStatic, {.Key = x, .Value = y});
}

void PlayerTelePos(int32_t x, int32_t y) {
    SendMessage(Request::PlayerTelePos, {.Key = x, .Value = y});
}

void BatTatFly(bool turnOn) {
    SendMessage(Request::BatTatFly, {.Value = turnOn});
}

void GetInfoOtherPlayer(int64_t idTarget) {
    SendMessage(Request::GetInfoOtherPlayer, {.Value = idTarget});
}

// The pair is turned round: the index goes into Key and the 64-bit target id into Value.
// ThachDau(9001, 2) sends Key 2 and Value 9001.
void ThachDau(int64_t targetId, int32_t indexCuoc) {
    SendMessage(Request::ThachDau, {.Key = indexCuoc, .Value = targetId});
}

// The map goes out whole, as the caller built it; nothing here merges it with one sent earlier.
// PlayerSetIndexSkill sends the same shape under its own Request.
void PlayerSetIndexBiThuat(const OrderedMap<int32_t, int32_t>& mapVlue) {
    SendMessage(Request::PlayerSetIndexBiThuat, {.Maps = mapVlue});
}

void TraThu(int64_t keThuId) {
    SendMessage(Request::TraThu, {.Value = keThuId});
}

void UpgradeSkill(int32_t idSkill, int32_t type) {
    SendMessage(Request::UpgradeSkill, {.Key = idSkill, .Value = type});
}

void PlayerSetIndexSkill(const OrderedMap<int32_t, int32_t>& mapVlue) {
    SendMessage(Request::PlayerSetIndexSkill, {.Maps = mapVlue});
}

// These values are matched to the record by position, not by field name, so their order must stay
// that of the record's fields. The last two ids share a type, and swapping them would still
// compile.
void SendInfoCreateBullet(int64_t myId, int32_t idSkill, int32_t enemyTarget, int64_t characterTarget,
                          int64_t deTuTarget) {
    SendMessage(Request::SendInfoCreateBullet, {myId, idSkill, enemyTarget, characterTarget, deTuTarget});
}

// Filled by position as well. The enemy list holds 32-bit ids and the two others 64-bit ones, so
// the compiler cannot tell listCharacter from listDetuTarget if they are exchanged. Empty lists
// are sent as empty lists.
void SendInfoAttackSuccess(int32_t idSkill, int64_t mainTarget, const std::vector<int32_t>& listEnemy,
                           const std::vector<int64_t>& listCharacter, const std::vector<int64_t>& listDetuTarget) {
    SendMessage(Request::SendInfoAttackSuccess, {idSkill, mainTarget, listEnemy, listCharacter, listDetuTarget});
}

// Takes the same five values in the same order as SendInfoCreateBullet; only the Request value
// tells the two messages apart. Keep both argument lists in step when one of them changes.
void SendInfoCreateBulletBiThuat(int64_t myId, int32_t idSkill, int32_t enemyTarget, int64_t characterTarget,
                                 int64_t deTuTarget) {
    SendMessage(Request::SendInfoCreateBulletBiThuat, {myId, idSkill, enemyTarget, characterTarget, deTuTarget});
}

void SendInfoAttackSuccessBiThuat(int32_t idSkill, int64_t mainTarget, const std::vector<int32_t>& listEnemy,
                                  const std::vector<int64_t>& listCharacter,
                                  const std::vector<int64_t>& listDetuTarget) {
    SendMessage(Request::SendInfoAttackSuccessBiThuat, {idSkill, mainTarget, listEnemy, listCharacter, listDetuTarget});
}

// No record is passed: the Request value alone is the message.
void PlayerRevival() {
    SendMessage(Request::PlayerRevival);
}

void SendUseSachBiThuat(int32_t id) {
    SendMessage(Request::SendUseSachBiThuat, {.Value = id});
}

void SendUpgradeBiThuat(int32_t id) {
    SendMessage(Request::SendUpgradeBiThuat, {.Value = id});
}

void SendGhepSachMoBiThuat(int32_t id) {
    SendMessage(Request::SendGhepSachMoBiThuat, {.Value = id});
}

void SendGhepSachNangBiThuat(int32_t id) {
    SendMessage(Request::SendGhepSachNangBiThuat, {.Value = id});
}

void SendTachSachMoBiThuat(int32_t id, int32_t number) {
    SendMessage(Request::SendTachSachMoBiThuat, {.Key = id, .Value = number});
}

void SendTachManhSachMoBiThuat(int32_t id, int32_t number) {
    SendMessage(Request::SendTachManhSachMoBiThuat, {.Key = id, .Value = number});
}

void UseItemResources(int32_t item, int32_t number) {
    SendMessage(Request::UseItemResources, {.Key = item, .Value = number});
}

void DoiQuaSk(int32_t id, int32_t value) {
    SendMessage(Request::DoiQuaSk, {.Key = id, .Value = value});
}

void PlayerChatNpc(int32_t npcId) {
    SendMessage(Request::PlayerChatNpc, {.Value = npcId});
}

void TraLoiQuestionAction(int32_t index) {
    SendMessage(Request::TraLoiQuestionAction, {.Value = index});
}

void PlayerQuayCuaHangKhoBau(int32_t idKhoBau, int32_t SlQuay) {
    SendMessage(Request::PlayerQuayCuaHangKhoBau, {.Key = idKhoBau, .Value = SlQuay});
}

void TraLoiQuestionActionNpcToDoi(int32_t index) {
    SendMessage(Request::TraLoiQuestionActionNpcToDoi, {.Value = index});
}

void PlayerChatNpcToDoi(int32_t npcId) {
    SendMessage(Request::PlayerChatNpcToDoi, {.Value = npcId});
}

// The number goes into Key and the 64-bit player id into Value, against the parameter order:
// donateNgoc(7001, 3) sends Key 3 and Value 7001. TangKimCuong does the same.
void donateNgoc(int64_t idPlayer, int32_t soVeTang) {
    SendMessage(Request::donateNgoc, {.Key = soVeTang, .Value = idPlayer});
}

// Names the receiver by text where TangKimCuong takes an id, so Value is a string here. The number
// is still in Key.
void TangVeKimCuong(std::string_view name, int32_t soVeTang) {
    SendMessage(Request::TangVeKimCuong, {.Key = soVeTang, .Value = std::string(name)});
}

void TangKimCuong(int64_t idPlayer, int32_t soVeTang) {
    SendMessage(Request::TangKimCuong, {.Key = soVeTang, .Value = idPlayer});
}

void PlayerGetItem(int64_t idItem) {
    SendMessage(Request::PlayerGetItem, {.Value = idItem});
}

void PlayerDropItem(int32_t itemType, int64_t number) {
    SendMessage(Request::PlayerDropItem, {.Key = itemType, .Value = number});
}

// Key holds the new state and Value the item id, the reverse of the parameters. The id is 64 bits
// wide and must not end up in a narrower field.
void PlayerSetStateItem(int64_t idItem, EnumValue state) {
    SendMessage(Request::PlayerSetStateItem, {.Key = state, .Value = idItem});
}

// The parameters put chakra before hp, but the record declares hp first, and designated
// initialisers must follow the declaration. SetPointLevelUp(1, 2, 3, 4) therefore sends damage 1,
// hp 3, chakra 2 and thanPhap 4.
void SetPointLevelUp(int32_t attack, int32_t chakra, int32_t hp, int32_t thanPhap) {
    SendMessage(Request::SetPointLevelUp,
                {.pointDamage = attack, .pointHp = hp, .pointChakra = chakra, .pointThanPhap = thanPhap});
}

void PlayerSetFlagId(int32_t idFlag) {
    SendMessage(Request::PlayerSetFlagId, {.Value = idFlag});
}

void PlayerInviteToDoi(int64_t idTarget) {
    SendMessage(Request::PlayerInviteToDoi, {.Value = idTarget});
}

void PlayerAcceptJoinToDoi(int64_t idTarget) {
    SendMessage(Request::PlayerAcceptJoinToDoi, {.Value = idTarget});
}

void PlayerQuitToDoi() {
    SendMessage(Request::PlayerQuitToDoi);
}

// Looks the target up by name, while the invite and accept requests above use a 64-bit id.
void PlayerGetInfoTargetToDoi(std::string_view nameMaster) {
    SendMessage(Request::PlayerGetInfoTargetToDoi, {.Value = std::string(nameMaster)});
}

void PlayerCreateToDoi() {
    SendMessage(Request::PlayerCreateToDoi);
}

void PlayerXinVaoToDoi(int64_t toDoiId) {
    SendMessage(Request::PlayerXinVaoToDoi, {.Value = toDoiId});
}

void PlayerDuyetDonXinToDoi(int64_t targetId) {
    SendMessage(Request::PlayerDuyetDonXinToDoi, {.Value = targetId});
}

void PlayerLockToDoi(bool isLock) {
    SendMessage(Request::PlayerLockToDoi, {.Value = isLock});
}

void PlayerGetAllDonXin() {
    SendMessage(Request::PlayerGetAllDonXin);
}

void PlayerDenyDonXin(int64_t targetId) {
    SendMessage(Request::PlayerDenyDonXin, {.Value = targetId});
}

void ExchangeGift(int32_t type, int32_t value) {
    SendMessage(Request::ExchangeGift, {.Key = type, .Value = value});
}

void PlayerGetInfoDiemDanh() {
    SendMessage(Request::PlayerGetInfoDiemDanh);
}

void PlayerGetGiftDiemDanh() {
    SendMessage(Request::PlayerGetGiftDiemDanh);
}

void PlayerGetInfoCooldownAll() {
    SendMessage(Request::PlayerGetInfoCooldownAll);
}

void PlayerRemoveNotice(int32_t type) {
    SendMessage(Request::PlayerRemoveNotice, {.Value = type});
}

// The first parameter becomes the last field, and the others move up by one. Arguments (1, 2, 3,
// 4, 5) go out as Value1 2, Value2 3, Value3 4, Value4 5 and Value5 1.
void PlayerGetKyGuiEquipList(int32_t type, int32_t levelsort, int32_t qualitysort, int32_t typeSort, int32_t page) {
    SendMessage(Request::PlayerGetKyGuiEquipList,
                {.Value1 = levelsort, .Value2 = qualitysort, .Value3 = typeSort, .Value4 = page, .Value5 = type});
}

// The id and the price are both 64-bit integers, so a call that mixes them up still compiles.
void PlayerSaleKyGui(int32_t value, int64_t id, int64_t price) {
    SendMessage(Request::PlayerSaleKyGui, {.Value1 = value, .Value2 = id, .Value3 = price});
}

void PlayerBuyKyGuiItem(int64_t id) {
    SendMessage(Request::PlayerBuyKyGuiItem, {.Value = id});
}

void PlayerCancelSaleKyGui(int64_t id) {
    SendMessage(Request::PlayerCancelSaleKyGui, {.Value = id});
}

void PlayerExtendSaleKyGui(int64_t id) {
    SendMessage(Request::PlayerExtendSaleKyGui, {.Value = id});
}

// The page is the Key and the type the Value: PlayerListSaleKyGui(1, 2) sends Key 2 and Value 1.
// ExchangeGift, by contrast, puts its type into Key.
void PlayerListSaleKyGui(int32_t type, int32_t page) {
    SendMessage(Request::PlayerListSaleKyGui, {.Key = page, .Value = type});
}

void MergeSvo(int32_t infoId, int32_t number) {
    SendMessage(Request::MergeSvo, {.Key = infoId, .Value = number});
}

void PlayerFreeRev() {
    SendMessage(Request::PlayerFreeRev);
}

void ChonDieuUoc(int32_t id, int32_t type) {
    SendMessage(Request::ChonDieuUoc, {.Key = id, .Value = type});
}

void TeleByRadarNamek(int32_t idSV) {
    SendMessage(Request::TeleByRadarNamek, {.Value = idSV});
}

void ThuHoachDauThan(int32_t id) {
    SendMessage(Request::ThuHoachDauThan, {.Value = id});
}

// The flag travels as a second value beside the id, so one Request serves both forms of the
// upgrade.
void UpgradeCayDauThan(int32_t id, bool x2) {
    SendMessage(Request::UpgradeCayDauThan, {.Value1 = id, .Value2 = x2});
}

void PlayerTuongTacVeTinh(int64_t veTinhId, bool goIn) {
    SendMessage(Request::PlayerTuongTacVeTinh, {.Value1 = veTinhId, .Value2 = goIn});
}

void ChangeEquipToCollection(int64_t Id) {
    SendMessage(Request::ChangeEquipToCollection, {.Value = Id});
}

void ChangeItemToCollection(int64_t Id) {
    SendMessage(Request::ChangeItemToCollection, {.Value = static_cast<int32_t>(Id)});
}

void GetInfoSuuTam() {
    SendMessage(Request::GetInfoSuuTam);
}

void CheckFakeIdPlayer(int64_t id) {
    SendMessage(Request::CheckFakeIdPlayer, {.Value = id});
}

void SendCaptchaSuccess(int32_t value) {
    SendMessage(Request::SendCaptchaSuccess, {.Value = value});
}

void NhapMaGioiThieu(int64_t value) {
    SendMessage(Request::NhapMaGioiThieu, {.Value = value});
}

void GetDataHoaHong() {
    SendMessage(Request::GetDataHoaHong);
}

void PlayerGetInfoCooldownSkillByEquip() {
    SendMessage(Request::PlayerGetInfoCooldownSkillByEquip);
}

void GetNgocFromHoaHong() {
    SendMessage(Request::GetNgocFromHoaHong);
}

void DoiTen(std::string_view NewName) {
    SendMessage(Request::DoiTen, {.Value = std::string(NewName)});
}

// The skin id comes first and typeBST last, while AddSkinVaoBST, XoaSkin and UseSkinInBST lead
// with typeBST.
void ActiveSkin(int64_t idSkin, bool active, EnumValue typeBST) {
    SendMessage(Request::ActiveSkin, {.Value1 = idSkin, .Value2 = active, .Value3 = typeBST});
}

void AddSkinVaoBST(EnumValue typeBST, int64_t idSkin) {
    SendMessage(Request::AddSkinVaoBST, {.Key = typeBST, .Value = idSkin});
}

void DucLoBST(EnumValue typeBST, int32_t typeTien, bool CoMM) {
    SendMessage(Request::DucLoBST, {.Value1 = typeBST, .Value2 = typeTien, .Value3 = CoMM});
}

void KhamNgocBST(EnumValue typeBST, int64_t idNgoc, int32_t typeTien) {
    SendMessage(Request::KhamNgocBST, {.Value1 = typeBST, .Value2 = idNgoc, .Value3 = typeTien});
}

// Both ids are 64-bit integers: the skin belongs in Value2 and idDetu in Value3.
void UseSkinInBST(EnumValue typeBST, int64_t idSKin, int64_t idDetu) {
    SendMessage(Request::UseSkinInBST, {.Value1 = typeBST, .Value2 = idSKin, .Value3 = idDetu});
}

void GoNgocKhamBST(EnumValue typeBST) {
    SendMessage(Request::GoNgocKhamBST, {.Value = typeBST});
}

void XoaSkin(EnumValue typeBST, int64_t idSkin) {
    SendMessage(Request::XoaSkin, {.Key = typeBST, .Value = idSkin});
}

void UseChiSoDBSkin(int64_t id) {
    SendMessage(Request::UseChiSoDBSkin, {.Value = id});
}

void ResetSkin(int64_t id) {
    SendMessage(Request::ResetSkin, {.Value = id});
}

void SetPassLv2(std::string_view txt) {
    SendMessage(Request::SetPassLv2, {.Value = std::string(txt)});
}

// The old password is Value1 and the new one Value2. Both are text, so the compiler will not
// notice a swap.
void ChangePassLv2(std::string_view oldPass, std::string_view newPass) {
    SendMessage(Request::ChangePassLv2, {.Value1 = std::string(oldPass), .Value2 = std::string(newPass)});
}

// Three texts of one type, told apart only by position: passLv2 first, then the old password, then
// the new one.
void ChangePassByPassLv2(std::string_view passLv2, std::string_view oldPass, std::string_view newPass) {
    SendMessage(Request::ChangePassByPassLv2,
                {.Value1 = std::string(passLv2), .Value2 = std::string(oldPass), .Value3 = std::string(newPass)});
}

// This request and the two after it carry no data, so the receiver learns only which of the three
// was asked for.
void NhanRuongVanChuyen() {
    SendMessage(Request::NhanRuongVanChuyen);
}

void TraRuongVanChuyen() {
    SendMessage(Request::TraRuongVanChuyen);
}

void DoiRuongVanChuyen() {
    SendMessage(Request::DoiRuongVanChuyen);
}

} // namespace solvarin::SendMsgUtils
