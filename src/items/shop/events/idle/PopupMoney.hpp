#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/TabHost.hpp"

namespace solvarin {

/// A window of its own for the top-up, from before the events window held it. Nothing in the game opens it.
class PopupMoney final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupMoney", "UI/Popup/Money/PopupMoney"};

    void Init(UiManager& ui) override;

    /// Lands on the top-up.
    void Show() override;

    TabHost& Pages() const { return *tabContent; }

protected:
    void OnOpen() override;

private:
    Bound<Button> btnCLose1{this, "btnCLose1"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Node> tabBar{this, "tabBar"};
    Bound<TabHost> tabContent{this, "tabContent"};
};

} // namespace solvarin
