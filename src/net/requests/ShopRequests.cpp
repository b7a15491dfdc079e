/*
 * Sends the requests for the shop, gift, wheel, top-up and ranking screens, one `SendMessage` call
 * for each function. Queries without arguments send an id alone, while the others fill a small
 * record, usually with the type or id as `Key` and the amount as `Value`. `SendJoinVongQuay` is
 * the exception, as it sends a bare number. Replies do not come back through these functions.
 */
#include "net/SendMsgUtils.hpp"
#include "net/requests/SendMessage.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "protocol/records/ValueRecords.hpp"

namespace solvarin::SendMsgUtils {

void SendJoinVongQuay(EnumValue type) {
    // Sent bare so that type 0 is still written out; a record with a zero field would not
    // guarantee that.
    SendBareInt(Request::SendJoinVongQuay, type);
}

void SendStartVongQuay(EnumValue type, int32_t value) {
    SendMessage(Request::SendStartVongQuay, {.Key = type, .Value = value});
}

void SendReciveGifVonghQuayByNumber(EnumValue type, int32_t number) {
    SendMessage(Request::SendReciveGifVonghQuayByNumber, {.Key = type, .Value = number});
}

void SendPlayerExitVongQuay(int32_t value) {
    SendMessage(Request::SendPlayerExitVongQuay, {.Value = value});
}

void PhucLoiData() {
    SendMessage(Request::PhucLoiData);
}

void CollectPhucLoiOnl(int32_t Time) {
    SendMessage(Request::CollectPhucLoiOnl, {.Value = Time});
}

// Claims one gift by level and type, both 32-bit, so swapped arguments would go unnoticed.
// `ReceiveGiftPhucLoiAll` needs neither and has no payload.
void ReceiveGiftPhucLoi(int32_t level, int32_t type) {
    SendMessage(Request::ReceiveGiftPhucLoi, {.Key = level, .Value = type});
}

void ReceiveGiftPhucLoiAll() {
    SendMessage(Request::ReceiveGiftPhucLoiAll);
}

void VipData() {
    SendMessage(Request::VipData);
}

void BuyPremium() {
    SendMessage(Request::BuyPremium);
}

// The pack is the `Key` and the payment type the `Value`; the request carries no price.
void RequestGoiNap(int32_t packId, int32_t typeThanhToan) {
    SendMessage(Request::RequestGoiNap, {.Key = packId, .Value = typeThanhToan});
}

void BuyGoiNangDong(int32_t id) {
    SendMessage(Request::BuyGoiNangDong, {.Value = id});
}

void GetInfoNapTuan() {
    SendMessage(Request::GetInfoNapTuan);
}

void GetInfoGoiHoTro() {
    SendMessage(Request::GetInfoGoiHoTro);
}

void GetInfoNangDong() {
    SendMessage(Request::GetInfoNangDong);
}

void GetInfoGoiKmTuan() {
    SendMessage(Request::GetInfoGoiKmTuan);
}

void GetInfoGoiNapTet() {
    SendMessage(Request::GetInfoGoiNapTet);
}

void NhanGoiNapTet(int32_t Ngay) {
    SendMessage(Request::NhanGoiNapTet, {.Value = Ngay});
}

void GetLinkInfo(int32_t type) {
    SendMessage(Request::GetLinkInfo, {.Value = type});
}

void ThanhTuuData() {
    SendMessage(Request::ThanhTuuData);
}

void NhanThanhTuu(int32_t number) {
    SendMessage(Request::NhanThanhTuu, {.Value = number});
}

void GetInfoHoanTra() {
    SendMessage(Request::GetInfoHoanTra);
}

void GetInfoGiftCode() {
    SendMessage(Request::GetInfoGiftCode);
}

void GetDataVongQuayQuaiVat(EnumValue type) {
    SendMessage(Request::GetDataVongQuayQuaiVat, {.Value = type});
}

// Has the same payload as `GetDataVongQuayQuaiVat`; only the request id separates starting from
// asking for data.
void StartVongQuayQuaiVat(EnumValue type) {
    SendMessage(Request::StartVongQuayQuaiVat, {.Value = type});
}

// States the shop, the item and the number but no price. The number is passed on as given, so a
// zero or negative one is not stopped here.
void SendBuyItem(EnumValue idShop, int32_t idItem, int32_t number) {
    SendMessage(Request::SendBuyItem, {.shopType = idShop, .Id = idItem, .Number = number});
}

void SendGetTimeShopItem() {
    SendMessage(Request::SendGetTimeShopItem);
}

// The code is copied exactly as typed; spaces and letter case are not adjusted.
void UseGiftCode(std::string_view giftcode) {
    SendMessage(Request::UseGiftCode, {.Value = std::string(giftcode)});
}

// `lastTimeCall` is 64 bits wide and comes from the caller, as nothing here remembers when a
// ranking was last requested.
void GetRankInfo(EnumValue type, int64_t lastTimeCall) {
    SendMessage(Request::GetRankInfo, {.Key = type, .Value = lastTimeCall});
}

// The old password is `Value1` and the new one `Value2`. Both parameters have the same type, so
// their order at the call decides which is which.
void DoiMatKhau(std::string_view oldPass, std::string_view newPass) {
    SendMessage(Request::DoiMatKhau, {.Value1 = std::string(oldPass), .Value2 = std::string(newPass)});
}

void SuDungSkin3Day(int64_t id) {
    SendMessage(Request::SuDungSkin3Day, {.Value = id});
}

} // namespace solvarin::SendMsgUtils
