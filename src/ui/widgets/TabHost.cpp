/*
 * Lets a window switch between pages with a bar of tab buttons. A tap goes through Choose to Open,
 * which marks the button, closes the old page and hands the new one to Show; Show gets the page
 * from Fetch, either at once or after a bundle load that ends in Loaded or NotLoaded. Made pages
 * are kept by component name, and the awaited name decides whether a late page may still appear.
 * SetPages must run before a tab can be opened.
 */
#include "ui/widgets/TabHost.hpp"

#include "core/bundles/BundleUtility.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/base/Log.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/Element.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/widgets/Image.hpp"
#include "ui/manager/PopupRegistry.hpp"
#include "ui/manager/RedDotList.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/RedDotNotice.hpp"

#include <fmt/core.h>

namespace solvarin {
namespace {

constexpr std::string_view NoteTemplate = "UI/Popup/ComingSoon";
constexpr std::string_view NoticeDotTemplate = "Widgets/NoticeDot";

bool IsInBundle(const PopupRow& page) {
    return page.templatePath.starts_with('@');
}

} // namespace

void TabHost::Configure(const Element& element) {
    UiComponent::Configure(element);
    for (const Element& child : element.children) {
        if (child.tag == "tab" && !child.children.empty()) {
            // This points into the element tree, which must therefore live at least until SetPages
            // has made the buttons. If there are several filled tab children, the last one counts.
            _tabTemplate = &child.children.front();
        }
    }
}

void TabHost::SetPages(Node& bar, std::vector<TabPage> tabs, TabLook look) {
    if (!_tabTemplate) {
        throw TemplateError(fmt::format("{}: the tab host has no <tab> to make its buttons of", GetNode().Name()));
    }
    _tabs = std::move(tabs);
    _look = look;
    for (int tab = 0; tab < TabCount(); ++tab) {
        MakeButton(bar, _tabs[tab], tab);
    }
}

void TabHost::MakeButton(Node& bar, const TabPage& tab, int index) {
    Button& button = Templates::Instantiate<Button>(*_tabTemplate, &bar);
    button.SetText(tab.caption);
    if (!tab.icon.empty()) {
        // A tab template may hold its own child named "icon" for the picture; otherwise the
        // button's built-in icon takes the sprite.
        const Node* picture = button.GetNode().FindByName("icon");
        Image& icon = picture ? *picture->GetComponent<Image>() : button.Icon();
        icon.LoadSprite(tab.icon);
    }
    if (!tab.notices.empty()) {
        auto& dot = Templates::Instantiate<RedDotNotice>(NoticeDotTemplate, &button.GetNode());
        dot.SetKinds(tab.notices);
        dot.UpdateData(Ui().RedDots().listRedDoteNotice());
    }
    // The index is captured by value and matches the place in both the tab list and the button
    // list, so the two must keep the same order.
    button.Clicked.Add(this, [this, index] { Choose(index); });
    _buttons.emplace_back(button);
}

void TabHost::Open(int tab) {
    OnClickSelectBtn(tab);
    // CloseAll needs the old current tab to find its page and then resets it to NoTab, so the new
    // tab is stored only afterwards.
    CloseAll();
    _current = tab;
    const TabPage& opened = _tabs.at(tab);
    if (!opened.page.component.empty()) {
        Show(opened.page);
    }
    opened.then();
}

void TabHost::Open(const PopupRow& page) {
    for (int tab = 0; tab < TabCount(); ++tab) {
        // Pages are compared by component name, and the first match wins when tabs share a page.
        if (_tabs[tab].page.component == page.component) {
            Open(tab);
            return;
        }
    }
    Show(page);
}

void TabHost::Open(std::string_view caption) {
    const auto tab = std::ranges::find(_tabs, caption, &TabPage::caption);
    if (tab == _tabs.end()) {
        throw std::out_of_range(fmt::format("{} has no tab \"{}\"", GetNode().Name(), caption));
    }
    Open(static_cast<int>(tab - _tabs.begin()));
}

void TabHost::Choose(int tab) {
    if (tab == _current) {
        // A tap on the open tab only restores the button's mark; the page is not closed and shown
        // again, and the tab's extra action does not run.
        OnClickSelectBtn(tab);
    } else {
        Open(tab);
    }
}

void TabHost::OnClickSelectBtn(int tab) {
    ActiveAllBtnTab();
    if (tab < 0 || tab >= std::ssize(_buttons)) {
        return;
    }
    if (_look == TabLook::Selected) {
        _buttons[tab]->SetSelected(true);
    } else {
        _buttons[tab]->SetInteractable(false);
    }
}

void TabHost::ActiveAllBtnTab() {
    for (LastingRef<Button>& button : _buttons) {
        if (_look == TabLook::Selected) {
            button->SetSelected(false);
        } else {
            button->SetInteractable(true);
        }
    }
}

PopupBase* TabHost::Get(const PopupRow& page) {
    // This adds an empty entry for a new page, so a failed attempt leaves null and the next call
    // tries again. The reference stays valid if Init makes other pages, because inserting into a
    // std::map moves no entries.
    Ref<PopupBase>& made = _pages[page.component];
    if (!made) {
        Guarded(page.component, [&] {
            if (Node* node = Make(page)) {
                // The page is hidden before Init, so it does not appear until Show is called on
                // it.
                node->SetActive(false);
                made = node->GetComponent<PopupBase>();
                made->Init(Ui());
            }
        });
    }
    return made.Get();
}

PopupBase* TabHost::Find(const PopupRow& page) const {
    const auto made = _pages.find(page.component);
    return made == _pages.end() ? nullptr : made->second.Get();
}

PopupBase* TabHost::Fetch(const PopupRow& page) {
    if (PopupBase* made = Find(page); made || !IsInBundle(page)) {
        return made ? made : Get(page);
    }
    if (!Service<ComponentRegistry>().Find(page.component)) {
        Ui().Screens().ReportAbsent(page.component);
        return nullptr;
    }
    // The insert succeeds only for the first request, so each load opens the overlay once, and
    // Loaded or NotLoaded closes it once. The overlay opens before the load starts because the
    // load may finish within the call.
    if (_loading.insert(page.component).second) {
        CanvasNotice::Instance()->OpenLoad();
        // The queue runs the load at once when the bundle is mounted and nothing else is on its way.
        BundleUtility::LoadGameObjInBundle(page.templatePath, {this, [this, page] { Loaded(page); }},
                                           {this, [this, page] { NotLoaded(page); }});
    }
    // Gives the page if the load finished within this call, else null while it is on its way.
    return Find(page);
}

void TabHost::Loaded(const PopupRow& page) {
    _loading.erase(page.component);
    CanvasNotice::Instance()->CloseLoad();
    PopupBase* made = Get(page);
    // If A is loading and the user then opens B, the awaited name is no longer A's: A is made and
    // kept when it arrives, but stays hidden.
    if (made && _awaited == page.component) {
        _awaited = {};
        made->Show();
    }
}

void TabHost::NotLoaded(const PopupRow& page) {
    _loading.erase(page.component);
    if (_awaited == page.component) {
        _awaited = {};
    }
    CanvasNotice::Instance()->CloseLoad();
    _loadFailed();
}

Node* TabHost::Make(const PopupRow& page) {
    if (!Service<ComponentRegistry>().Find(page.component)) {
        Ui().Screens().ReportAbsent(page.component);
        return nullptr;
    }
    // A page already placed under the host is used before a new one is made from the template.
    Node* child = GetNode().Find(page.templatePath);
    return child ? child : &Templates::Instantiate(page.templatePath, &GetNode());
}

void TabHost::Show(const PopupRow& page) {
    // Set after the fetch, so that a page that comes within it is shown here, once.
    _awaited = {};
    if (PopupBase* shown = Fetch(page)) {
        shown->Show();
    } else if (IsLoading(page)) {
        _awaited = page.component;
    } else {
        ShowNote();
    }
}

void TabHost::ShowInstead(const PopupRow& page) {
    CloseAll();
    ActiveAllBtnTab();
    Show(page);
}

void TabHost::ShowNote() {
    if (!_note) {
        _note = Templates::Instantiate(NoteTemplate, &GetNode());
    }
    _note->SetActive(true);
}

void TabHost::Close(const PopupRow& page) {
    if (PopupBase* made = _pages[page.component].Get(); made && made->IsShown()) {
        made->Close();
    }
}

void TabHost::CloseAll() {
    if (_current != NoTab) {
        if (PopupBase* current = Find(_tabs[_current].page); current && !current->IsShown()) {
            current->Close();
        }
    }
    _current = NoTab;
    // This does not cancel a running load; it only keeps the page from showing itself on arrival.
    _awaited = {};
    if (_note) {
        _note->SetActive(false);
    }
    // By the children rather than by `_pages`: a page that two windows share belongs to the one that holds it now.
    for (PopupBase* page : GetNode().GetComponentsInChildren<PopupBase>()) {
        // The search also reaches popups nested deeper, inside the pages themselves. The parent
        // check leaves those to their own page.
        if (page->GetNode().Parent() == &GetNode() && page->IsShown()) {
            page->Close();
        }
    }
}

} // namespace solvarin
