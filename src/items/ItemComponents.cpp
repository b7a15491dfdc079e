/*
 * Fills a component registry with the screens and parts of the item area: details, guide,
 * exchange, market, trade, shop, events and welfare. Screens go through RegisterScreen, which is
 * given the type and, for classes that serve several popups, a row telling them apart. Smaller
 * parts go through Add with an explicit name. The one function here keeps no state of its own and
 * only writes to the registry it is given.
 */
#include "items/ItemComponents.hpp"

#include "items/details/PopupShowInfoEquip.hpp"
#include "items/details/PopupShowInfoItem.hpp"
#include "items/exchange/ExchangeRows.hpp"
#include "items/exchange/PopupDoiHaoQuang.hpp"
#include "items/gift/PopupSendKc.hpp"
#include "items/guide/HuongDanClickableText.hpp"
#include "items/guide/HuongDanItem.hpp"
#include "items/guide/PopupHuongDan.hpp"
#include "items/guide/PopupSearching.hpp"
#include "items/market/KyGuiRows.hpp"
#include "items/market/KyGuiTabSell.hpp"
#include "items/market/PopupKyGui.hpp"
#include "items/shop/PackBuyItem.hpp"
#include "items/shop/PopupChangeAtm.hpp"
#include "items/shop/PopupQuaTanThu.hpp"
#include "items/shop/PopupShop.hpp"
#include "items/shop/PopupTaoCode.hpp"
#include "items/shop/events/KhoBauPages.hpp"
#include "items/shop/events/NapTien.hpp"
#include "items/shop/events/PopupSuKien.hpp"
#include "items/shop/events/SieuKhuyenMai.hpp"
#include "items/shop/events/TabGoiNapTet.hpp"
#include "items/shop/events/TabNapHoanTra.hpp"
#include "items/shop/events/TabNapThe.hpp"
#include "items/shop/events/TabNapTuan.hpp"
#include "items/shop/events/TabPackList.hpp"
#include "items/shop/events/VongQuay.hpp"
#include "items/shop/events/idle/PopupMoney.hpp"
#include "items/trade/PopupTrade.hpp"
#include "items/welfare/DiemDanh.hpp"
#include "items/welfare/PhucLoi.hpp"
#include "items/welfare/PhucLoiOnl.hpp"
#include "items/welfare/TabGifcode.hpp"
#include "items/welfare/TabGioiThieu.hpp"
#include "items/welfare/ThanhTuu.hpp"
#include "ui/widgets/SlotRunner.hpp"

namespace solvarin {

void RegisterItemComponents(ComponentRegistry& registry) {
    RegisterScreen<PopupShowInfoEquip>(registry);
    RegisterScreen<PopupShowInfoItem>(registry);
    RegisterScreen<PopupSearching>(registry);
    RegisterScreen<PopupHuongDan>(registry);
    RegisterScreen<PopupDoiHaoQuang>(registry);
    RegisterScreen<PopupDoiVp>(registry);
    RegisterScreen<popupSendKc>(registry);
    // The name given to Add is a plain string that equals the class name in each call here. The
    // compiler does not link the two, so renaming a class leaves its string as it was, and a
    // mistyped string still compiles.
    registry.Add<HuongDanClickableText>("HuongDanClickableText");
    registry.Add<HuongDanItem>("HuongDanItem");
    registry.Add<ItemPopupDoiHaoQuang>("ItemPopupDoiHaoQuang");
    registry.Add<ItemPopupDoiVp>("ItemPopupDoiVp");
    registry.Add<ItemKyGuiBuy>("ItemKyGuiBuy");
    registry.Add<KyGuiSaleItem>("KyGuiSaleItem");
    registry.Add<HanhTrangKyGuiItem>("HanhTrangKyGuiItem");
    RegisterScreen<PopupKyGui>(registry);
    RegisterScreen<PopupTrade>(registry);
    RegisterScreen<KyGuiTabBuy>(registry);
    RegisterScreen<KyGuiTabSell>(registry);
    registry.Add<KyGuiBoLoc>("KyGuiBoLoc");
    registry.Add<SaleItemSetup>("SaleItemSetup");
    registry.Add<SaleEquipSetup>("SaleEquipSetup");
    registry.Add<HanhTrangKyGuiScroller>("HanhTrangKyGuiScroller");
    RegisterScreen<PopupShop>(registry);
    registry.Add<ItemShop>("ItemShop");
    // Added by name like the row items around it, and not as a screen, although its name starts
    // like those of the popups.
    registry.Add<PopupBuyInShop>("PopupBuyInShop");
    RegisterScreen<PopupQuaTanThu>(registry);
    RegisterScreen<popupChangeAtm>(registry);
    RegisterScreen<PopupTaoCode>(registry);
    registry.Add<ItemTaoCode>("ItemTaoCode");
    RegisterScreen<PhucLoi>(registry);
    RegisterScreen<DiemDanh>(registry);
    registry.Add<ItemDiemDanh>("ItemDiemDanh");
    RegisterScreen<TabGifcode>(registry);
    RegisterScreen<ThanhTuu>(registry);
    registry.Add<ItemThanhTuu>("ItemThanhTuu");
    RegisterScreen<PhucLoiOnl>(registry);
    registry.Add<ItemPhucLoiOnl>("ItemPhucLoiOnl");
    RegisterScreen<TabGioiThieu>(registry);
    RegisterScreen<PopupSuKien>(registry);
    // One class serves four wheels, so it is registered four times, each time with another row.
    // The braced list holds copies of the rows that last until the loop ends, so a pointer to
    // `wheel` must not be kept beyond it.
    for (const PopupRow& wheel :
         {VongQuay::ThienPhuRow, VongQuay::DiaBocRow, VongQuay::QuaiVatRow, VongQuay::PhiLoiRow}) {
        RegisterScreen<VongQuay>(registry, wheel);
    }
    // Stands outside the loop above, which would otherwise add the same name four times.
    registry.Add<SlotRunner>("SlotRunner");
    RegisterScreen<KhoBauBiThuat>(registry);
    RegisterScreen<CuaHangKhoBau>(registry);
    RegisterScreen<SieuKhuyenMai>(registry);
    // The tabs come from the class's own table: with three kinds this registers three screens, and
    // a new entry in Kinds needs no change here.
    for (const TabPackList::Kind& kind : TabPackList::Kinds) {
        RegisterScreen<TabPackList>(registry, kind.row);
    }
    RegisterScreen<TabNapTuan>(registry);
    RegisterScreen<TabNapHoanTra>(registry);
    registry.Add<PackBuyItem>("PackBuyItem");
    RegisterScreen<NapTien>(registry);
    RegisterScreen<PopupMoney>(registry);
    RegisterScreen<TabNapThe>(registry);
    registry.Add<PackNapThe>("PackNapThe");
    RegisterScreen<TabGoiNapTet>(registry);
    registry.Add<GoiNapTetItem>("GoiNapTetItem");
}

} // namespace solvarin
