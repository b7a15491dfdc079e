#pragma once

#include "ui/TabbedPage.hpp"

namespace solvarin {

/// The promotions page of the events window: eight tabs of packs for money, diamonds or gems.
class SieuKhuyenMai final : public TabbedPage {
public:
    static constexpr PopupRow Row{"SieuKhuyenMai", "@PopupSuKien/SieuKhuyenMai", PopupLayer::Page};

    static constexpr int HoTroNgayTab = 0;
    static constexpr int MuaNangDongTab = 1;
    static constexpr int NapTuanTab = 2;
    static constexpr int NapHoanTraTab = 3;
    static constexpr int KhuyenMaiTuanTab = 4;
    static constexpr int NapTanThuTab = 5;
    static constexpr int NapTanBinhTab = 6;
    static constexpr int NapDeTuTab = 7;

protected:
    std::vector<TabPage> Tabs() const override;
    /// Always the soldier support packs.
    int LandingTab() const override { return NapTanBinhTab; }
};

} // namespace solvarin
