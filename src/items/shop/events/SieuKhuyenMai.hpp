#pragma once

#include "engine/scene/Bound.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/TabHost.hpp"

namespace solvarin {

/// The promotions page of the events window: eight tabs of packs for money, diamonds or gems.
class SieuKhuyenMai final : public PopupBase {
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

    void Init(UiManager& ui) override;

    /// Always lands on the soldier support packs.
    void Show() override;

    /// Closes the tab that is open, shown or still waiting, and opens tab `id`.
    void Onclick_ShowTab(int id);

    TabHost& Pages() const { return *pages; }

protected:
    void OnOpen() override { GetNode().SetLocalPosition({}); }

private:
    Bound<Node> tabBar{this, "tabBar"};
    Bound<TabHost> pages{this, "pages"};
};

} // namespace solvarin
