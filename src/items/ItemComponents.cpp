#include "items/ItemComponents.hpp"

#include "items/details/PopupShowInfoEquip.hpp"
#include "items/details/PopupShowInfoItem.hpp"
#include "items/exchange/ExchangeRows.hpp"
#include "items/guide/HuongDanClickableText.hpp"
#include "items/guide/HuongDanItem.hpp"
#include "items/market/KyGuiRows.hpp"

namespace solvarin {

void RegisterItemComponents(ComponentRegistry& registry) {
    RegisterScreen<PopupShowInfoEquip>(registry);
    RegisterScreen<PopupShowInfoItem>(registry);
    registry.Add<HuongDanClickableText>("HuongDanClickableText");
    registry.Add<HuongDanItem>("HuongDanItem");
    registry.Add<ItemPopupDoiHaoQuang>("ItemPopupDoiHaoQuang");
    registry.Add<ItemPopupDoiVp>("ItemPopupDoiVp");
    registry.Add<ItemKyGuiBuy>("ItemKyGuiBuy");
    registry.Add<KyGuiSaleItem>("KyGuiSaleItem");
    registry.Add<HanhTrangKyGuiItem>("HanhTrangKyGuiItem");
}

} // namespace solvarin
