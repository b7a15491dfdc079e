/*
 * Fills the events window with nine pages and leaves the paging to a TabHost. Onclick_ShowTab
 * chooses a page by index, while the openers name it by its row. Show raises the open flag in the
 * settings and Close lowers it, so the close buttons and a failed load both go through Close. The
 * PopupCatalogue methods at the end open the window, look it up and then steer it to a page.
 */
#include "items/shop/events/PopupSuKien.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "items/shop/events/KhoBauPages.hpp"
#include "items/shop/events/NapTien.hpp"
#include "items/shop/events/SieuKhuyenMai.hpp"
#include "items/shop/events/VongQuay.hpp"
#include "items/welfare/PhucLoi.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/DisplaySettings.hpp"

namespace solvarin {

void PopupSuKien::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnCLose1->Clicked.Add(this, &PopupSuKien::Close);
    btnClose2->Clicked.Add(this, &PopupSuKien::Close);
    // In the order of the tab indexes; the last button opens the wheel that no index reaches.
    tabContent->SetPages(*tabBar, {
                                      {"Nạp tiền", NapTien::Row, {}, "@IconItem/IconItem/2"},
                                      {"Phúc lợi", PhucLoi::Row, {}, "Icons/Ui/gift"},
                                      {"Khuyến mãi", SieuKhuyenMai::Row, {}, "Icons/Ui/shop"},
                                      {"Bí thuật", KhoBauBiThuat::Row, {}, "Icons/Ui/chest"},
                                      {"Kho báu", CuaHangKhoBau::Row, {}, "@IconItem/IconItem/207"},
                                      {"Thiên phú", VongQuay::ThienPhuRow, {}, "Icons/Ui/star"},
                                      {"Địa bộc", VongQuay::DiaBocRow, {}, "@IconItem/IconItem/5"},
                                      {"Quái vật", VongQuay::QuaiVatRow, {}, "Icons/Ui/skull"},
                                      {"Phi lợi", VongQuay::PhiLoiRow, {}, "@IconItem/IconItem/65"},
                                  });
    tabContent->SetLoadFailed({this, &PopupSuKien::FailLoadBundle});
}

void PopupSuKien::Show() {
    // Raised before the base shows the window, so code that runs during the showing already reads
    // the flag as set.
    Game().Settings().SetToggleOpenSuKien(true);
    PopupBase::Show();
    uiManager->Hud().ShowPanelMoney(*this);
    ClickTab(NapTienTab);
}

void PopupSuKien::Close() {
    Game().Settings().SetToggleOpenSuKien(false);
    // The page inside stays as it is; the next opening closes it when it lands on the top-up page.
    PopupBase::Close();
}

void PopupSuKien::Onclick_ShowTab(int id) {
    // Indexes 0 to 7 open a page. Any other, such as -1 or the 8 of the last button, closes the
    // open page and opens none.
    if (id >= NapTienTab && id <= VongQuayQuaiVatTab) {
        tabContent->Open(id);
    } else {
        UnActiveAllTab();
    }
}

void PopupSuKien::UnActiveAllTab() {
    tabContent->CloseAll();
}

void PopupSuKien::ShowNapTien() {
    tabContent->Show(NapTien::Row);
}

void PopupSuKien::ShowPhucLoi() {
    tabContent->Show(PhucLoi::Row);
}

void PopupSuKien::ShowSieuKhuyenMai() {
    tabContent->Show(SieuKhuyenMai::Row);
}

void PopupSuKien::ShowKhoBauBiThuat() {
    tabContent->Show(KhoBauBiThuat::Row);
}

void PopupSuKien::ShowCuaHangKhoBau() {
    tabContent->Show(CuaHangKhoBau::Row);
}

void PopupSuKien::ShowVongQuayThienPhu() {
    tabContent->Show(VongQuay::ThienPhuRow);
}

void PopupSuKien::ShowVongQuayDiaBoc() {
    tabContent->Show(VongQuay::DiaBocRow);
}

// Goes by the row because Onclick_ShowTab does not accept this wheel's index.
void PopupSuKien::ShowVongQuayPhiLoi() {
    tabContent->Show(VongQuay::PhiLoiRow);
}

void PopupSuKien::ShowVongQuayQuaiVat() {
    tabContent->Show(VongQuay::QuaiVatRow);
}

// The cast gives null for a page that has not come as well as for one of another type, so callers
// must test the result.
VongQuay* PopupSuKien::GetVongQuayQuaiVat() {
    return dynamic_cast<VongQuay*>(tabContent->Fetch(VongQuay::QuaiVatRow));
}

void PopupSuKien::FailLoadBundle() {
    CanvasNotice::Instance()->CloseLoad();
    CanvasNotice::Instance()->ShowTextNotice("Lỗi tải dữ liệu");
    // The window's own Close, not the base's, so that the open flag in the settings is lowered
    // too.
    Close();
}

void PopupCatalogue::ShowPopupSieuKM() {
    ShowPopupSuKien();
    // The tab has to be chosen after the window's Show, which lands on the top-up page itself and
    // would replace an earlier choice.
    if (PopupSuKien* events = Find<PopupSuKien>()) {
        events->OnClickOpenSieuKM();
    }
}

void PopupCatalogue::ShowPopupGioiThieu() {
    ShowPopupSuKien();
    if (auto* events = dynamic_cast<PopupSuKien*>(Find("PopupSuKien")); events && events->IsShown()) {
        events->ShowPopupPhucLoi();
        // The introduction is asked for only if the welfare page is already there; otherwise the
        // window just stays on the welfare tab.
        if (PhucLoi* welfare = events->Pages().Find<PhucLoi>()) {
            welfare->ShowGioiThieu();
        }
    }
}

PopupBase* PopupCatalogue::GetPopupSuKien() {
    PopupBase* popup = Find("PopupSuKien");
    if (!popup) {
        ShowPopupSuKien();
    }
    return popup;
}

void PopupCatalogue::ResultVongQuayQuaiVat(std::int32_t id, std::int32_t value) {
    // Casting a null pointer gives null again, so this one test covers both a window that is
    // absent and a popup of another type.
    if (auto* events = dynamic_cast<PopupSuKien*>(GetPopupSuKien())) {
        if (VongQuay* wheel = events->GetVongQuayQuaiVat()) {
            wheel->StartQuay(id, value);
        }
    }
}

} // namespace solvarin
