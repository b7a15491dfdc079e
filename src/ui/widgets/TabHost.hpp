#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"

#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace solvarin {

/// One tab of a `TabHost`: its button's caption, the page that it shows, and what else it does.
struct TabPage {
    std::string_view caption;
    /// The page, shown in the host. A tab without one only runs `then`.
    PopupRow page = {};
    /// Runs after the page is shown.
    Callback<> then = {};
    /// A sprite for the button's picture.
    std::string_view icon = {};
    /// The notices that light a red dot on the button, as `<NoticeDot kinds>`.
    std::vector<std::int32_t> notices = {};
};

/// How the current tab's button looks: selected, or not interactable (the look of a filter).
enum class TabLook { Selected, Locked };

/// The place where a window shows one of its pages, and the tab buttons that choose among them. Given its table, it
/// makes one button for each tab from its `<tab>` child, in the bar that the window names:
///
///     <Row name="tabBar" gap="3"/>
///     <TabHost name="pages" grow="1"><tab><Tab grow="1" fontSize="18"/></tab></TabHost>
///
/// A page is a `PopupBase` that is made and given its `Init` on first use, and then kept. A page whose template
/// lies in a bundle (`@Bundle/Page`) is fetched behind the loading overlay the first time it is asked for, once
/// however often it is asked for meanwhile, and shown when it comes only if it is still the page that was last asked
/// to show.
class TabHost : public UiComponent {
public:
    static constexpr int NoTab = -1;

    /// Makes the tab buttons. Call it once, from the window's `Init`.
    void SetPages(Node& bar, std::vector<TabPage> tabs, TabLook look = TabLook::Selected);

    /// Marks the tab, closes what is open and opens the tab, even if it is the current one.
    void Open(int tab);

    /// The tab that shows `page`; without one, only shows the page.
    void Open(const PopupRow& page);

    /// The tab by its caption, for two tabs that share a page.
    void Open(std::string_view caption);

    /// The same unless the tab is open already: what a tap on its button does.
    void Choose(int tab);

    /// Gives the tab's button the current look and every other button the look of a tab not chosen; opens nothing.
    void OnClickSelectBtn(int tab);

    /// Gives every tab's button the look of a tab not chosen.
    void ActiveAllBtnTab();

    /// The tab that is open; `NoTab` after `CloseAll`.
    int Current() const { return _current; }
    int TabCount() const { return static_cast<int>(_tabs.size()); }
    Button& TabButton(int tab) const { return *_buttons.at(tab); }

    /// The page, made if need be; null when this client lacks it or it is damaged.
    PopupBase* Get(const PopupRow& page);

    template <class Page>
    Page* Get() {
        return dynamic_cast<Page*>(Get(Page::Row));
    }

    /// The page if it has been made, else null.
    PopupBase* Find(const PopupRow& page) const;

    /// The page as `Get` gives it, except that one in a bundle that is not at hand yet starts its fetch (unless it
    /// is on its way already) and gives null until it has come.
    PopupBase* Fetch(const PopupRow& page);

    template <class Page>
    Page* Fetch() {
        return dynamic_cast<Page*>(Fetch(Page::Row));
    }

    /// Whether the page's bundle is on its way.
    bool IsLoading(const PopupRow& page) const { return _loading.contains(page.component); }

    /// Runs when a page's bundle cannot be had; the loading overlay is closed already.
    void SetLoadFailed(Callback<> failed) { _loadFailed = std::move(failed); }

    template <class Page>
    Page* Find() const {
        return dynamic_cast<Page*>(Find(Page::Row));
    }

    /// Shows the page, or, when there is none, a note that it is yet to come; a page that is still on its way shows
    /// when it comes unless another has been asked for, or all closed, meanwhile. Marks no button.
    void Show(const PopupRow& page);
    void ShowNote();

    /// Closes what is open, marks no tab and shows the page: the way to a page that has no tab of its own, which any
    /// tab leads back from.
    void ShowInstead(const PopupRow& page);

    /// These make no page. `CloseAll` also closes the current tab's page when it does not show, so that one which
    /// hid itself while it waited for something cannot come back over the next.
    void Close(const PopupRow& page);
    void CloseAll();

protected:
    void Configure(const Element& element) override;

private:
    Node* Make(const PopupRow& page);
    void MakeButton(Node& bar, const TabPage& tab, int index);
    void Loaded(const PopupRow& page);
    void NotLoaded(const PopupRow& page);

    const Element* _tabTemplate = nullptr;
    std::vector<TabPage> _tabs;
    std::vector<LastingRef<Button>> _buttons;
    std::map<std::string_view, Ref<PopupBase>> _pages;
    std::set<std::string_view> _loading;
    /// The page that the last `Show` asked for, while it may still come.
    std::string_view _awaited;
    Callback<> _loadFailed;
    Ref<Node> _note;
    TabLook _look = TabLook::Selected;
    int _current = NoTab;
};

} // namespace solvarin
