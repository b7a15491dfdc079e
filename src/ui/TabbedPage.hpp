#pragma once

#include "engine/scene/Bound.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/TabHost.hpp"

#include <vector>

namespace solvarin {

/// A page of a window that is a row of tabs over a host of pages: it puts its tabs up once and lands on one of them
/// each time it is shown. Template: `tabBar` holds the tab buttons, `pages` the host.
class TabbedPage : public PopupBase {
public:
    void Init(UiManager& ui) override;

    /// Lands on the page's own tab.
    void Show() override;

    /// Closes the tab that is open, shown or still waiting for its answer, and opens tab `id`; any other id does
    /// nothing.
    void Onclick_ShowTab(int id);

    TabHost& Pages() const { return *pages; }

protected:
    /// The tabs, in their order on the bar.
    virtual std::vector<TabPage> Tabs() const = 0;
    /// The tab that showing the page opens.
    virtual int LandingTab() const = 0;

    void OnOpen() override { GetNode().SetLocalPosition({}); }

private:
    Bound<Node> tabBar{this, "tabBar"};
    Bound<TabHost> pages{this, "pages"};
};

} // namespace solvarin
