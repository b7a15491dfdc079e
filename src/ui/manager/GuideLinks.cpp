/*
 * Maps each guide link to one action: the shop links open their popup at once, while the bean tree
 * asks first and moves the player only on yes.
 */
#include "ui/manager/GuideLinks.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/join/WorldEntry.hpp"

namespace solvarin {

void OpenHuongDanTab(Enum_HuongDanShowType link) {
    PopupCatalogue& popups = Ui().Popups();
    // There is no default branch, so a number outside the four named values does nothing.
    switch (link) {
        case Enum_HuongDanShowType::SHOP_VAT_PHAM_MOI:
            popups.ShowShopVatPhamMoi();
            break;
        case Enum_HuongDanShowType::CAY_DAU_THAN:
            CanvasNotice::Instance()->ShowNoticeYesNo("Bạn có muốn dịch chuyển đến Cây Đậu thần không?",
                                                      {&Ui(), [] { Game().Entry().SpawnPlayerFirstLogin(); }});
            break;
        case Enum_HuongDanShowType::SHOP_DIEM_NANG_DONG:
            popups.ShowShopDiemNangDong();
            break;
        case Enum_HuongDanShowType::SHOP_BUA:
            popups.ShowShopBua();
            break;
    }
}

} // namespace solvarin
