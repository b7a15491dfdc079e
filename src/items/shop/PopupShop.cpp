/*
 * Runs a shop window with seven tabs, its offer cards and its quantity dialog. Init stores each
 * tab's offers; choosing a tab sets the kind on show, and the list then reloads and binds cards
 * from that kind's offers. A card's button hands its offer to the dialog, which turns typed text
 * into a clamped count, words the question and sends the purchase. Kinds count from 1 and tabs
 * from 0, so each crossing between them shifts by one.
 */
#include "items/shop/PopupShop.hpp"

#include "core/items/Icons.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/text/Markup.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/model/MyInventory.hpp"
#include "world/state/DisplaySettings.hpp"
#include "world/state/InventoryState.hpp"

#include <charconv>

namespace solvarin {
namespace {

/// The cards of a shelf; the first card of each row carries the shelf.
constexpr int CardsInRow = 7;
constexpr std::string_view ZeroWidthSpace = "\u200B";

constexpr int FirstTab = 0, BuaTab = 2, DiemNangDongTab = 6;

int TabOf(TypeShop shop) {
    return static_cast<int>(shop) - 1;
}

// Strips whole three-byte UTF-8 sequences, so no part of another character is cut.
std::string_view TrimZeroWidth(std::string_view text) {
    while (text.starts_with(ZeroWidthSpace)) {
        text.remove_prefix(ZeroWidthSpace.size());
    }
    while (text.ends_with(ZeroWidthSpace)) {
        text.remove_suffix(ZeroWidthSpace.size());
    }
    return text;
}

} // namespace

// The count of a purchase.

std::optional<std::int32_t> ShopCount::Read(std::string_view typed) {
    const std::string_view text = TrimZeroWidth(typed);
    // Reads into 64 bits so that 3000000000 is clamped to 1000 instead of failing. "5000" gives
    // 1000, "0" and "-4" give 1; "12a" stops before the end and gives none, as does a number past
    // 64 bits.
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(number, 1, Most));
}

std::string_view ShopCount::CurrencyName(std::int32_t priceType) {
    switch (priceType) {
        case 1:
            return "Bạc";
        case 5:
            return "Vàng";
        case 72:
            return "Điểm năng động";
        case 2:
            return "Kim Cương";
        default:
            return "";
    }
}

std::string ShopCount::Notice(const ItemShopJson& offer, std::string_view itemName, std::int32_t value) {
    // In 64 bits: a thousand purchases of a dear offer pass the 32-bit range.
    const std::int64_t items = std::int64_t{value} * offer.number;
    // Three purchases of an offer of 10 items at 200 ask about 30 items for 600: the price is for
    // the whole offer, not for one item.
    const std::int64_t price = std::int64_t{value} * offer.price;
    return Markup::Format("Bạn có muốn mua <color=#FF1919>{} {}</color> với giá<color=#FF1919> {} {}</color>", items,
                          itemName, UtilityCode::ParseNumberToString(price), CurrencyName(offer.priceType));
}

// A card.

void ItemShop::Setup(PopupShop& _popupShop, const ItemShopJson& _itemShopJson, int count) {
    GetNode().SetActive(true);
    popupShop = _popupShop;
    itemShopJson = _itemShopJson;
    txtPrice->SetPlainText(UtilityCode::ParseNumberToString(itemShopJson.price));
    PriceType1->SetSprite(UtilityCode::GetIconItem(itemShopJson.priceType));
    itemSlotUI->InitShowSmallInfo(itemShopJson.infoId, itemShopJson.number);
    txtName->SetPlainText(UtilityCode::GetItemInfoOrPlaceholder(itemShopJson.infoId).name);
    // Cards 1, 8 and 15 start rows: (8 - 1) % 7 = 0.
    lader->GetNode().SetActive(count == 1 || (count - 1) % CardsInRow == 0);
    // A card can be set up again for another offer; without this, one tap would run an older
    // handler as well.
    btnBuy->Clicked.RemoveAll(this);
    btnBuy->Clicked.Add(this, [this] {
        // The shop's kind is read at the tap, and an empty reference makes the tap do nothing.
        if (PopupShop* owner = popupShop.Get()) {
            owner->ShowPopupBuyInShop(owner->typeShop, itemShopJson.id, itemShopJson);
        }
    });
}

void ItemShop::Dispose() {
    GetNode().SetActive(false);
    itemSlotUI->Dispose();
}

// The quantity dialog.

void PopupBuyInShop::Init(UiManager& ui) {
    PopupBase::Init(ui);
    inputField->TextChanged.Add(this, &PopupBuyInShop::ChangeValue);
    btnUpValue->Clicked.Add(this, [this] { OnClick_ChangeValue(true); });
    btnDownValue->Clicked.Add(this, [this] { OnClick_ChangeValue(false); });
    btnDong->Clicked.Add(this, &PopupBuyInShop::Close);
    btnClose2->Clicked.Add(this, &PopupBuyInShop::Close);
    btnXacNhan->Clicked.Add(this, &PopupBuyInShop::Onclick_Buy);
}

void PopupBuyInShop::Show(TypeShop _typeShop, int, const ItemShopJson& _itemShopJson) {
    PopupBase::Show();
    // The offer and its info come before ChangeValue below, which builds the question from them.
    itemShopJson = _itemShopJson;
    itemInfo = UtilityCode::GetItemInfoJson(itemShopJson.infoId);
    typeShop = _typeShop;
    itemSlotUI->InitShowSmallInfo(itemShopJson.infoId, itemShopJson.number);
    // Set silently, then read back by hand, so the count and question are refreshed once.
    inputField->SetTextSilently("1");
    ChangeValue(inputField->Text());
}

void PopupBuyInShop::ChangeValue(const std::string& txt) {
    const std::optional<std::int32_t> typed = ShopCount::Read(txt);
    // Text that is no number, such as an emptied field, keeps the last count and question: after
    // 12 and then nothing, a purchase still sends 12.
    if (!typed) {
        return;
    }
    value = *typed;
    // Shows the clamped number; a silent write does not call this method again.
    inputField->SetTextSilently(std::to_string(value));
    const std::string name =
        itemInfo ? itemInfo->name : UtilityCode::GetItemInfoOrPlaceholder(itemShopJson.infoId).name;
    textNotice->SetText(ShopCount::Notice(itemShopJson, name, value));
}

void PopupBuyInShop::OnClick_ChangeValue(bool Isup) {
    // Through the field, whose change clamps and rewrites the question: down from 1 comes back to 1.
    if (Isup && value < ShopCount::Most) {
        inputField->SetText(std::to_string(value + 1));
    } else if (!Isup && value > 0) {
        inputField->SetText(std::to_string(value - 1));
    }
}

void PopupBuyInShop::Onclick_Buy() {
    // ChangeValue keeps the count within 1 to 1000; the test covers a value written from outside,
    // as the field is public.
    if (value < 0 || value > ShopCount::Most) {
        CanvasNotice::Instance()->ShowTextNotice(
            fmt::format("Bạn chỉ có thể nhập số lượng tối đa là {}", ShopCount::Most));
        return;
    }
    // The count is of purchases, not items: 3 of an offer of 10 sends 3.
    SendMsgUtils::SendBuyItem(typeShop, itemShopJson.id, value);
    Close();
}

// The window.

void PopupShop::Init(UiManager& ui) {
    PopupBase::Init(ui);
    tabBar->Selected.Add(this, [this](int tab) { Onclick_ShowTab(tab + 1); });
    btnClose->Clicked.Add(this, &PopupShop::Close);
    btnCLose2->Clicked.Add(this, &PopupShop::Close);
    for (int tab = 0; tab < TabCount; ++tab) {
        _catalogues[static_cast<std::size_t>(tab)] = ui.Catalogues().ShopOffers(TypeShop{tab + 1});
    }
    // The list counts from 0, the card's place from 1.
    contentItem->Bind<ItemShop>(this, [this](ItemShop& card, int index) {
        card.Setup(*this, Shown().at(static_cast<std::size_t>(index)), index + 1);
    });
    popupBuyInShop->Init(ui);
}

void PopupShop::OnOpen() {
    uiManager->Hud().ShowPanelMoney(*this);
    // Subscribed before the call below, so an update that it raises reaches the label.
    Listen(Game().Hub().NotifyMoney, {this, &PopupShop::UpdateDiemNangDong});
    Game().Inventory().GetMyInventory().CallSub_UpdateMoney();
}

void PopupShop::UpdateDiemNangDong(const Struct_UpdateMoney& money) {
    _txtDiemNangDong->SetPlainText(UtilityCode::ParseNumberToString(money.Operation));
}

void PopupShop::Show() {
    Game().Settings().SetToggleOpenCuaHang(true);
    PopupBase::Show();
    ClickTab(FirstTab);
}

void PopupShop::Show(TypeShop _typeShop) {
    PopupBase::Show();
    ClickTab(TabOf(_typeShop));
}

void PopupShop::Close() {
    Game().Settings().SetToggleOpenCuaHang(false);
    // The dialog is a popup of its own, so it is closed here before the window.
    if (popupBuyInShop->IsShown()) {
        popupBuyInShop->Close();
    }
    PopupBase::Close();
}

void PopupShop::ShowShopVatPhamMoi() {
    Show();
    ClickTab(FirstTab);
}

void PopupShop::ShowShopDiemNangDong() {
    // Show picks the first tab; the click after it replaces that choice.
    Show();
    ClickTab(DiemNangDongTab);
}

void PopupShop::ShowShopBua() {
    Show();
    ClickTab(BuaTab);
}

void PopupShop::ClickTab(int tab) {
    tabBar->Select(tab);
}

void PopupShop::Onclick_ShowTab(std::int32_t id) {
    typeShop = TypeShop{id};
    SetupShopTab();
}

const std::vector<ItemShopJson>& PopupShop::Shown() const {
    static const std::vector<ItemShopJson> none;
    // Kind 0 gives tab -1, which the cast turns into a huge number, so one test rejects both ends.
    // The empty list is static because the method returns a reference.
    const auto tab = static_cast<std::size_t>(TabOf(typeShop));
    return tab < _catalogues.size() ? _catalogues[tab] : none;
}

void PopupShop::SetupShopTab() {
    // Only the exchange of activity points says how many the player has; the currency bar lacks them.
    _txtDiemNangDong->GetNode().Parent()->SetActive(typeShop == TypeShop::DIEMNANGDONG);
    contentItem->Reload(Shown().size());
}

void PopupShop::ShowPopupBuyInShop(TypeShop _typeShop, int id, const ItemShopJson& _itemShopJson) {
    popupBuyInShop->Show(_typeShop, id, _itemShopJson);
}

void PopupCatalogue::ShowPopupShop(TypeShop typeShop) {
    Open<PopupShop>(typeShop);
}

void PopupCatalogue::ShowShopVatPhamMoi() {
    // With no window to be had, nothing opens.
    if (PopupShop* shop = Get<PopupShop>()) {
        shop->ShowShopVatPhamMoi();
    }
}

void PopupCatalogue::ShowShopDiemNangDong() {
    if (PopupShop* shop = Get<PopupShop>()) {
        shop->ShowShopDiemNangDong();
    }
}

void PopupCatalogue::ShowShopBua() {
    if (PopupShop* shop = Get<PopupShop>()) {
        shop->ShowShopBua();
    }
}

} // namespace solvarin
