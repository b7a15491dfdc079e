#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/TabHost.hpp"

namespace solvarin {

/// The welfare page of the events window: achievements, online-time gifts, the daily check-in, gift codes and
/// referral, one tab each.
class PhucLoi final : public PopupBase {
public:
    static constexpr PopupRow Row{"PhucLoi", "UI/Popup/PhucLoi/PhucLoi", PopupLayer::Page};

    static constexpr int AchievementsTab = 0;
    static constexpr int OnlineGiftsTab = 1;
    static constexpr int CheckInTab = 2;
    static constexpr int GiftCodeTab = 3;
    static constexpr int ReferralTab = 4;

    void Init(UiManager& ui) override;

    /// Always lands on the achievements.
    void Show() override;

    /// The tab of the page, which closes the one that was open, shown or still waiting for its answer.
    void Onclick_ShowTab(int id);
    void ShowGioiThieu() { Onclick_ShowTab(ReferralTab); }

    TabHost& Pages() const { return *pages; }

protected:
    void OnOpen() override { GetNode().SetLocalPosition({}); }

private:
    Bound<Node> tabBar{this, "tabBar"};
    Bound<TabHost> pages{this, "pages"};
};

} // namespace solvarin
