#pragma once

#include "core/items/ShopCatalogue.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "engine/widgets/controls/Toggle.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace solvarin {

struct ItemInfo;
struct Struct_UpdateMoney;
class PopupShop;

/// The count of one purchase: what the dialog's field reads, clamped to what may be bought at once.
struct ShopCount {
    static constexpr std::int32_t Most = 1000;

    /// None for a text that is no whole number (zero-width spaces at either end are dropped).
    static std::optional<std::int32_t> Read(std::string_view typed);
    /// The currency's name by its item id; empty for one that the shop does not sell for.
    static std::string_view CurrencyName(std::int32_t priceType);
    /// The question that the dialog asks for `value` purchases of the offer.
    static std::string Notice(const ItemShopJson& offer, std::string_view itemName, std::int32_t value);
};

/// One offer on a shelf of the shop: the item, its count, the price and the currency.
class ItemShop final : public UiComponent {
public:
    /// `count` is the card's place in the grid, from 1; the first card of each row stands on a shelf.
    void Setup(PopupShop& _popupShop, const ItemShopJson& _itemShopJson, int count);
    void Dispose();

    const ItemShopJson& Offer() const { return itemShopJson; }

private:
    Ref<PopupShop> popupShop;
    ItemShopJson itemShopJson;
    Bound<Label> txtPrice{this, "txtPrice"};
    Bound<Label> txtName{this, "txtName"};
    Bound<Image> PriceType1{this, "PriceType1"};
    Bound<ItemSlotUI> itemSlotUI{this, "itemSlotUI"};
    Bound<Button> btnBuy{this, "btnBuy"};
    Bound<Widget> lader{this, "lader"};
};

/// How many of an offer to buy, with the total that it costs.
class PopupBuyInShop final : public PopupBase {
public:
    void Init(UiManager& ui) override;

    using PopupBase::Show;
    void Show(TypeShop _typeShop, int id, const ItemShopJson& _itemShopJson);

    void ChangeValue(const std::string& txt);
    void OnClick_ChangeValue(bool Isup);
    void Onclick_Buy();

    std::int32_t value = 1;
    TypeShop typeShop = TypeShop::VATPHAMMOI;
    const ItemInfo* itemInfo = nullptr;
    ItemShopJson itemShopJson;

private:
    Bound<Label> textNotice{this, "textNotice"};
    Bound<InputField> inputField{this, "inputField"};
    Bound<ItemSlotUI> itemSlotUI{this, "itemSlotUI"};
    Bound<Button> btnXacNhan{this, "btnXacNhan"};
    Bound<Button> btnDong{this, "btnDong"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Button> btnUpValue{this, "btnUpValue"};
    Bound<Button> btnDownValue{this, "btnDownValue"};
};

/// The shop: seven shelves, one for each kind of goods, each read from its own catalogue.
class PopupShop final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupShop", "UI/Popup/Shop/PopupShop"};
    static constexpr int TabCount = 7;

    void Init(UiManager& ui) override;
    /// Opens on the first shelf and holds the shop key's flag.
    void Show() override;
    /// Opens on that shelf; the shop key's flag stays as it was.
    void Show(TypeShop _typeShop);
    void Close() override;

    void ShowShopVatPhamMoi();
    void ShowShopDiemNangDong();
    void ShowShopBua();

    /// A kind, not a tab's place.
    void Onclick_ShowTab(std::int32_t id);
    void SetupShopTab();
    void ShowPopupBuyInShop(TypeShop _typeShop, int id, const ItemShopJson& _itemShopJson);

    TypeShop typeShop = TypeShop::VATPHAMMOI;

    /// The offers of the shelf on show.
    const std::vector<ItemShopJson>& Shown() const;

protected:
    void OnOpen() override;

private:
    /// As a tap on the tab does, also when it is the current one.
    void ClickTab(int tab);
    void UpdateDiemNangDong(const Struct_UpdateMoney& money);

    Bound<Button> btnCLose2{this, "btnClose2"};
    Bound<Button> btnClose{this, "btnClose"};
    Bound<ToggleGroup> tabBar{this, "tabBar"}; ///< keeps the current shelf's tab on
    Bound<Label> _txtDiemNangDong{this, "_txtDiemNangDong"};
    Bound<ListView> contentItem{this, "contentItem"};
    Bound<PopupBuyInShop> popupBuyInShop{this, "popupBuyInShop"};
    std::array<std::vector<ItemShopJson>, TabCount> _catalogues;
};

} // namespace solvarin
