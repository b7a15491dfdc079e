#pragma once

#include "battlemodes/model/PhoBanPanelData.hpp"
#include "core/catalogues/TypeBattle.hpp"
#include "engine/scene/Bound.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/TabHost.hpp"

#include <vector>

namespace solvarin {

/// A battle mode's tab in the hub, built like the hub on a smaller scale: a row of sub-tabs over its pages, of which
/// the first is the info page. That page asks for the mode's state when it shows, and the answers that the hub routes
/// to the tab reach it through `SetupThongTin`. A tab's template is a widget with the tab's class on its root, a bar
/// `subBar` and a host `pages`, whose `huongDan` child is the guide (`UI/Popup/PhoBan/SonThuyPhanTranh`).
class PhoBanTab : public PopupBase {
public:
    /// Makes the sub-tabs from `SubTabs`. A tab that serves one mode sets `mode` before calling this.
    void Init(UiManager& ui) override;

    /// Opens the first sub-tab, even when it is open already, so that the state is asked for again.
    void Show() override;
    /// For the tabs that serve several modes (the world bosses, the two towers): keeps the mode, then shows.
    virtual void Show(TypeBattle battle);
    /// Closes the page that is open too, so that no board of a hidden tab goes on listening.
    void Close() override;

    /// A state from the hub, whether the tab shows or not. The info page, made if need be, takes the battle's
    /// record; the challenge tower's two numbers are for no tab.
    virtual void SetupThongTin(const PhoBanPanelData& payload);

    TypeBattle Mode() const { return mode; }
    TabHost& Pages() const { return *pages; }

protected:
    /// The sub-tabs in order; the first shows the info page, whose class derives from `PhoBanInfoPage`.
    virtual std::vector<TabPage> SubTabs() = 0;

    TypeBattle mode{};

private:
    Bound<Node> subBar{this, "subBar"};
    Bound<TabHost> pages{this, "pages"};
    PopupRow infoPage;
};

/// The info page of a tab: the state of its mode, and the button that joins it.
class PhoBanInfoPage : public PopupBase {
public:
    /// The battle's record, as the server sent it for this page's mode.
    virtual void Setup(const InfoPhoBanPB& info) = 0;

protected:
    /// The mode of the tab that holds the page.
    TypeBattle Mode() const;
    /// The join buttons that take the player to the mode's map close the hub.
    void CloseHub() const;
};

/// The guide of a tab: its text lies in the tab's template, as the child `huongDan` of the tab's host.
class PhoBanGuide final : public PopupBase {
public:
    static constexpr PopupRow Row{"PhoBanGuide", "huongDan", PopupLayer::Page};
};

} // namespace solvarin
