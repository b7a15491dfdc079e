#pragma once

#include "ui/TabbedPage.hpp"

namespace solvarin {

/// The top-up page of the events window: the new-year pack and the top-up with its VIP levels.
class NapTien final : public TabbedPage {
public:
    static constexpr PopupRow Row{"NapTien", "@PopupSuKien/NapTien", PopupLayer::Page};

    static constexpr int GoiNapTetTab = 0;
    static constexpr int NapTheTab = 1;

protected:
    std::vector<TabPage> Tabs() const override;
    /// Always the top-up.
    int LandingTab() const override { return NapTheTab; }
};

} // namespace solvarin
