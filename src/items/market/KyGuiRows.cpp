/*
 * Rows of the consignment market copy a listing into their labels and keep that copy for the
 * questions they ask later. A click only asks; the request goes out on yes, and the row itself
 * changes when SetBuy, GiaHan or a new SetupData is called. Listings with Equip set are shown as a
 * single piece with its bonuses, the others as a number of goods.
 */
#include "items/market/KyGuiRows.hpp"

#include "core/Config.hpp"
#include "core/items/BuffTexts.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/text/Labels.hpp"
#include "core/text/NumberFormat.hpp"
#include "core/text/TextFormat.hpp"
#include "engine/text/Markup.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/widgets/Dialogs.hpp"

namespace solvarin {
namespace {

constexpr int LongestDescription = 50;
constexpr std::int64_t MsPerSecond = 1000;

// Adds the level of an upgraded piece: level 7 gives the name followed by "+7", level 0 the bare
// name.
std::string ShownName(const ItemKiGuiPB& data) {
    const std::string& name = UtilityCode::GetItemInfoOrPlaceholder(data.itemType).name;
    return data.Equip && data.Equip->Level > 0 ? fmt::format("{} +{}", name, data.Equip->Level) : name;
}

std::string CurrencyName(const ItemKiGuiPB& data) {
    return UtilityCode::GetItemInfoOrPlaceholder(data.priceType).name;
}

// Each bonus ends with a line break, the last one too, and no bonuses give an empty string.
std::string BonusLines(const OrderedMap<std::int32_t, std::int32_t>& bonuses) {
    std::string lines;
    for (const auto& [kind, value] : bonuses) {
        lines += UtilityCode::GetStringItemBuff(ItemTypeBuff{kind}, value) + "\n";
    }
    return lines;
}

} // namespace

void ItemKyGuiBuy::OnCreate() {
    btnBuy->Clicked.Add(this, &ItemKyGuiBuy::Onclick_Buys);
}

void ItemKyGuiBuy::SetupData(const ItemKiGuiPB& data) {
    itemKiGuiPB = data;
    id = data.Id;
    const ItemInfo& info = UtilityCode::GetItemInfoOrPlaceholder(data.itemType);
    // A row that SetBuy marked gets its buy button back with the next listing.
    btnBuyed->SetActive(false);
    btnBuy->SetVisible(true);
    itemName->SetPlainText(ShownName(data));
    if (data.Equip) {
        itemSlotUI->Init(*data.Equip, ItemState::JUST_Watch);
        quality->SetPlainText(UtilityCode::GetStringTinhAnh(data.Equip->Quality));
        number->SetPlainText("1");
        buff->SetPlainText(CoverChiSoChinh(*data.Equip));
        debuf->SetPlainText(CoverChiSoPhu(*data.Equip));
    } else {
        itemSlotUI->InitShowSmallInfo(data.itemType, data.Number);
        quality->SetPlainText(UtilityCode::TextQualityItem(Enum_ItemEquipQuality{info.quality}));
        number->SetPlainText(std::to_string(data.Number));
        buff->SetText(UtilityCode::FormatLongstring(info.description, LongestDescription));
        // Goods have no secondary bonuses to list.
        debuf->SetPlainText("????");
    }
    salerName->SetPlainText(data.Name);
    price->SetPlainText(UtilityCode::ParseNumberToString(data.Price));
}

std::string ItemKyGuiBuy::CoverChiSoChinh(const EquipPB& equip) {
    return BonusLines(equip.propsMains);
}

std::string ItemKyGuiBuy::CoverChiSoPhu(const EquipPB& equip) {
    return BonusLines(equip.propsSubs);
}

void ItemKyGuiBuy::Onclick_Buys() {
    const std::string question = Markup::Format(
        "Bạn có muốn mua <color=red>{}</color> với giá <color=red>{} {}</color> không", ShownName(itemKiGuiPB),
        UtilityCode::ParseNumberToString(itemKiGuiPB.Price), CurrencyName(itemKiGuiPB));
    // The id is copied into the callback, since the row may show another listing by the time the
    // question is answered.
    Dialogs::Confirm(question, [listing = id] { SendMsgUtils::PlayerBuyKyGuiItem(listing); });
}

void ItemKyGuiBuy::SetBuy() {
    btnBuyed->SetActive(true);
    btnBuy->SetVisible(false);
}

void KyGuiSaleItem::OnCreate() {
    btnSale->Clicked.Add(this, &KyGuiSaleItem::Onclick_ContinueSale);
    btnUnSale->Clicked.Add(this, &KyGuiSaleItem::Onclick_UnSale);
    // The countdown's end swaps the buttons without any message from the server.
    time->Ended.Add(this, &KyGuiSaleItem::UpdateTime);
}

// The time left is cut to whole seconds: 12345 ms starts the countdown at 12000, and anything
// under 1000 ms starts it at 0. ShowButtons must come after that start, because it reads the
// countdown and not the record.
void KyGuiSaleItem::SetupData(const ItemKiGuiPB& data) {
    itemKiGuiPB = data;
    id = data.Id;
    // Whole seconds, as the server counts them.
    time->Start(data.timeRemain / MsPerSecond * MsPerSecond);
    itemName->SetPlainText(ShownName(data));
    if (data.Equip) {
        itemSlotUI->Init(*data.Equip, ItemState::JUST_Watch);
        number->SetPlainText("1");
    } else {
        itemSlotUI->InitShowSmallInfo(data.itemType, data.Number);
        number->SetPlainText(std::to_string(data.Number));
    }
    price->SetPlainText(UtilityCode::ParseNumberToString(data.Price));
    ShowButtons();
}

// Restarts only the countdown; the copy in itemKiGuiPB keeps its old timeRemain, so the owner of
// the list has to update its own record.
void KyGuiSaleItem::GiaHan() {
    time->Start(Config::timeSaleItemKyGui);
    ShowButtons();
}

void KyGuiSaleItem::ShowButtons() {
    // Exactly one of the two buttons shows at a time.
    const bool isOver = time->RemainingMs() <= 0;
    btnSale->SetVisible(isOver);
    btnUnSale->SetVisible(!isOver);
}

void KyGuiSaleItem::Onclick_ContinueSale() {
    const std::string question = Markup::Format(
        "Bạn có muốn tiếp tục bán <color=red>{}</color> với giá <color=red>{} {}</color> không", ShownName(itemKiGuiPB),
        UtilityCode::ParseNumberToString(Config::priceSaleMarket), CurrencyName(itemKiGuiPB));
    Dialogs::Confirm(question, [listing = id] { SendMsgUtils::PlayerExtendSaleKyGui(listing); });
}

void KyGuiSaleItem::Onclick_UnSale() {
    const std::string question = Markup::Format(
        "Bạn có muốn gỡ vật phẩm <color=red>{}</color> khỏi gian hàng của bạn không không", ShownName(itemKiGuiPB));
    // The row stays as it is after a yes; the list drops it once the withdrawal is reported.
    Dialogs::Confirm(question, [listing = id] { SendMsgUtils::PlayerCancelSaleKyGui(listing); });
}

void HanhTrangKyGuiItem::LoadData(const std::vector<Struct_InfoItemSlot>& list, std::size_t startingIndex) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(itemSlotUis.Count()); ++i) {
        ItemSlotUI& slot = itemSlotUis[i];
        // Slots are reused as the list scrolls, so each is cleared before it is filled or hidden.
        slot.Dispose();
        // With 12 entries, 5 slots and a start at 10, slots 0 and 1 show entries 10 and 11 and the
        // other three are hidden.
        const bool exists = startingIndex + i < list.size();
        slot.SetVisible(exists);
        if (exists) {
            slot.Init(list[startingIndex + i]);
        }
    }
}

} // namespace solvarin
