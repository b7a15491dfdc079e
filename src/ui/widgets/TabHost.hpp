#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"
#include "ui/manager/PopupRegistry.hpp"

#include <initializer_list>
#include <map>
#include <vector>

namespace solvarin {

/// The place where a window shows one of its pages, and the tab buttons that choose among them.
/// A page is a `PopupBase` that is made and given its `Init` on first use, and then kept.
class TabHost : public UiComponent {
public:
    static constexpr int NoTab = -1;

    /// Gives each button its opener, which shows a page. Buttons beyond the openers are left alone.
    void SetTabs(const BoundList<Button>& buttons, std::initializer_list<Callback<>> openers);

    /// The opener of a tab that only shows its page.
    Callback<> Opener(const PopupRow& page);

    /// Marks the tab, closes what is open and runs the tab's opener, even if it is the current one.
    void Open(int tab);

    /// The same unless the tab is open already: what a tap on its button does.
    void Choose(int tab);

    /// Gives a button the selected look and opens nothing.
    void Mark(int tab);

    /// The tab that is open; `NoTab` after `CloseAll`.
    int Current() const { return _current; }

    /// The page, made if need be; null when this client lacks it or it is damaged.
    /// In place of a template, a row may name a child of the host.
    PopupBase* Get(const PopupRow& page);

    template <class Page>
    Page* Get(const PopupRow& page) {
        return dynamic_cast<Page*>(Get(page));
    }

    /// Shows the page or, when there is none, a note that it is yet to come.
    void Show(const PopupRow& page);
    void ShowNote();

    /// These make no page.
    void Close(const PopupRow& page);
    void CloseAll();

private:
    Node* Make(const PopupRow& page);

    std::vector<LastingRef<Button>> _buttons;
    std::vector<Callback<>> _openers;
    std::map<std::string_view, Ref<PopupBase>> _pages;
    Ref<Node> _note;
    int _current = NoTab;
};

} // namespace solvarin
