#pragma once

#include "engine/scene/Bound.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/TabHost.hpp"

namespace solvarin {

/// The top-up page of the events window: the new-year pack and the top-up with its VIP levels.
class NapTien final : public PopupBase {
public:
    static constexpr PopupRow Row{"NapTien", "@PopupSuKien/NapTien", PopupLayer::Page};

    static constexpr int GoiNapTetTab = 0;
    static constexpr int NapTheTab = 1;

    void Init(UiManager& ui) override;

    /// Always lands on the top-up.
    void Show() override;

    void Onclick_ShowTab(int id);

    TabHost& Pages() const { return *pages; }

protected:
    void OnOpen() override { GetNode().SetLocalPosition({}); }

private:
    Bound<Node> tabBar{this, "tabBar"};
    Bound<TabHost> pages{this, "pages"};
};

} // namespace solvarin
