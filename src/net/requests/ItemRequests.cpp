/*
 * Packs item, equipment and trade actions into records and sends each as one request. Single
 * pieces of equipment are mostly named by a 64-bit id, while stackable things go by a 32-bit type
 * or id together with a number. The trade functions are separate requests, and no trade state is
 * kept here between them.
 */
#include "net/SendMsgUtils.hpp"
#include "net/requests/SendMessage.hpp"
#include "protocol/records/ForgeRecords.hpp"
#include "protocol/records/TradeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"

namespace solvarin::SendMsgUtils {

// The two flags are neighbours of the same type, so a caller can swap them unnoticed; inside, the
// field names keep them apart. `DotPhaEquip` fills the same fields under another id.
void UpgradeEquip(int64_t equipId, bool baoHiem, bool coMayMan, EnumValue type) {
    SendMessage(Request::UpgradeEquip, {.equipId = equipId, .Baohiem = baoHiem, .coMayMan = coMayMan, .Type = type});
}

void EquipSeparation(int64_t equipId) {
    SendMessage(Request::EquipSeparation, {.Value = equipId});
}

// The id, flag and type keep their parameter order here and in `OtherUpgrade`, but not in
// `AttachDaQuyToEquip`.
void EquipUpStar(int64_t equipId, bool coMayMan, EnumValue type) {
    SendMessage(Request::EquipUpStar, {.Value1 = equipId, .Value2 = coMayMan, .Value3 = type});
}

void OtherUpgrade(int64_t otherId, bool coMayMan, EnumValue type) {
    SendMessage(Request::OtherUpgrade, {.Value1 = otherId, .Value2 = coMayMan, .Value3 = type});
}

// The type moves to the front of the record: (90, 15, 2) becomes `Value1` 2, `Value2` 90, `Value3`
// 15.
void AttachDaQuyToEquip(int64_t equipId, int64_t ngocKhamId, EnumValue type) {
    SendMessage(Request::AttachDaQuyToEquip, {.Value1 = type, .Value2 = equipId, .Value3 = ngocKhamId});
}

void RemoveDaQuyFromEquip(int64_t equipId) {
    SendMessage(Request::RemoveDaQuyFromEquip, {.Value = equipId});
}

void TaiCheEquip(int64_t Id) {
    SendMessage(Request::TaiCheEquip, {.Value = Id});
}

void TaiCheItem(int32_t itemType, int32_t number) {
    SendMessage(Request::TaiCheItem, {.Key = itemType, .Value = number});
}

void GiaHanVatPham(int64_t equipId) {
    SendMessage(Request::GiaHanVatPham, {.Value = equipId});
}

// Takes 32 bits where the other functions with an `equipId` take 64, so a larger id would be cut
// at the call.
void DoiManhPet(int32_t equipId) {
    SendMessage(Request::DoiManhPet, {.Value = equipId});
}

// The old piece is the `Key` and the new one the `Value`. Both are 64-bit ids, so only the order
// of the arguments tells the two roles apart.
void ChuyenHoa(int64_t equipOld, int64_t equipNew) {
    SendMessage(Request::ChuyenHoa, {.Key = equipOld, .Value = equipNew});
}

void BienDoiVatPhamDeTu(int64_t equipId) {
    SendMessage(Request::BienDoiVatPhamDeTu, {.Value = equipId});
}

// The list is passed on as it is, even when empty.
void NangCapLevelNgoc(const std::vector<int64_t>& listNgocId, EnumValue typeMoney, bool coMayMan) {
    SendMessage(Request::NangCapLevelNgoc, {.listNgocKhams = listNgocId, .typeMoney = typeMoney, .coMayMan = coMayMan});
}

void DotPhaEquip(int64_t equipId, bool baoHiem, bool coMayMan, EnumValue type) {
    SendMessage(Request::DotPhaEquip, {.equipId = equipId, .Baohiem = baoHiem, .coMayMan = coMayMan, .Type = type});
}

void SetSlotSkill() {
    // The empty braces pick the two-argument form, and the record type tied to the id decides what
    // they create.
    SendMessage(Request::SetSlotSkill, {});
}

void SuDungVatPham(int32_t id, int32_t number) {
    SendMessage(Request::SuDungVatPham, {.Key = id, .Value = number});
}

void SellVatPhamToServer(int32_t type, int32_t number) {
    SendMessage(Request::SellVatPhamToServer, {.Key = type, .Value = number});
}

void SellEquipToServer(int64_t equipId) {
    SendMessage(Request::SellEquipToServer, {.Value = equipId});
}

void AskTradeItem(int64_t id) {
    SendMessage(Request::AskTradeItem, {.Value = id});
}

void AcceptTradeItem(int64_t id) {
    SendMessage(Request::AcceptTradeItem, {.Value = id});
}

// Offers equipment by id and other items as a map from a 32-bit key to a 64-bit value. The payload
// does not name the trade or the partner; only `AskTradeItem` and `AcceptTradeItem` carry an id.
void LockListItemTrade(const std::vector<int64_t>& listEquip, const OrderedMap<int32_t, int64_t>& mapVatPham) {
    SendMessage(Request::LockListItemTrade, {.listEquips = listEquip, .mapVatPhams = mapVatPham});
}

void ConfirmTradeItem() {
    SendMessage(Request::ConfirmTradeItem);
}

void CancelTradeItem() {
    SendMessage(Request::CancelTradeItem);
}

// A request of its own, distinct from `CancelTradeItem`; both have an empty payload, so the id is
// the only difference.
void HuyConfirmTradeItem() {
    SendMessage(Request::HuyConfirmTradeItem);
}

} // namespace solvarin::SendMsgUtils
