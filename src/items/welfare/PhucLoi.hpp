#pragma once

#include "ui/TabbedPage.hpp"

namespace solvarin {

/// The welfare page of the events window: achievements, online-time gifts, the daily check-in, gift codes and
/// referral, one tab each.
class PhucLoi final : public TabbedPage {
public:
    static constexpr PopupRow Row{"PhucLoi", "UI/Popup/PhucLoi/PhucLoi", PopupLayer::Page};

    static constexpr int AchievementsTab = 0;
    static constexpr int OnlineGiftsTab = 1;
    static constexpr int CheckInTab = 2;
    static constexpr int GiftCodeTab = 3;
    static constexpr int ReferralTab = 4;

    void ShowGioiThieu() { Onclick_ShowTab(ReferralTab); }

protected:
    std::vector<TabPage> Tabs() const override;
    /// Always the achievements.
    int LandingTab() const override { return AchievementsTab; }
};

} // namespace solvarin
