#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/TabHost.hpp"

namespace solvarin {

class VongQuay;

/// The events window: top-up, welfare, promotions, the two treasure rolls and the lucky wheels, one page at a time.
/// Each page is fetched from the window's bundle the first time its tab is chosen, and kept.
///
/// A page of this window is a `PopupBase` with a row of the page layer whose template lies in the window's bundle,
/// `{"NapTien", "@PopupSuKien/NapTien", PopupLayer::Page}`, registered with `RegisterScreen` like any screen. It is
/// given its `Init` once when it comes, its `Show` each time its tab is chosen and its `Close` when another is.
class PopupSuKien final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupSuKien", "@PopupSuKien/PopupSuKIen"};

    static constexpr int NapTienTab = 0;
    static constexpr int PhucLoiTab = 1;
    static constexpr int SieuKhuyenMaiTab = 2;
    static constexpr int KhoBauBiThuatTab = 3;
    static constexpr int CuaHangKhoBauTab = 4;
    static constexpr int VongQuayThienPhuTab = 5;
    static constexpr int VongQuayDiaBocTab = 6;
    static constexpr int VongQuayQuaiVatTab = 7;
    /// The button of the wheel that no tab index reaches: it opens the page by its opener.
    static constexpr int VongQuayPhiLoiButton = 8;

    void Init(UiManager& ui) override;

    /// Always lands on the top-up page.
    void Show() override;
    void Close() override;

    /// Closes the page that is chosen, then opens tab `id`; an index of no tab opens nothing.
    void Onclick_ShowTab(int id);
    void UnActiveAllTab();

    void ShowNapTien();
    void ShowPhucLoi();
    void ShowSieuKhuyenMai();
    void ShowKhoBauBiThuat();
    void ShowCuaHangKhoBau();
    void ShowVongQuayThienPhu();
    void ShowVongQuayDiaBoc();
    void ShowVongQuayPhiLoi();
    /// A wheel that is still on its way shows when it comes, if its tab is still chosen.
    void ShowVongQuayQuaiVat();

    /// The monster wheel, made and given its `Init` if its bundle is at hand; null while it is on its way.
    VongQuay* GetVongQuayQuaiVat();

    void ShowPopupPhucLoi() { ClickTab(PhucLoiTab); }
    void OnClickOpenSieuKM() { ClickTab(SieuKhuyenMaiTab); }

    /// A page whose bundle cannot be had closes the window.
    void FailLoadBundle();

    TabHost& Pages() const { return *tabContent; }

private:
    void ClickTab(int id) { Onclick_ShowTab(id); }

    Bound<Button> btnCLose1{this, "btnCLose1"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Node> tabBar{this, "tabBar"};
    Bound<TabHost> tabContent{this, "tabContent"};
};

} // namespace solvarin
