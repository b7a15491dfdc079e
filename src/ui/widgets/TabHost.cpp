#include "ui/widgets/TabHost.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/Templates.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {
namespace {

constexpr std::string_view NoteTemplate = "UI/Popup/ComingSoon";

} // namespace

void TabHost::SetTabs(const BoundList<Button>& buttons, std::initializer_list<Callback<>> openers) {
    _openers = openers;
    for (int tab = 0; tab < std::ssize(_openers); ++tab) {
        _buttons.emplace_back(buttons[tab]);
        buttons[tab].Clicked.Add(this, [this, tab] { Choose(tab); });
    }
}

Callback<> TabHost::Opener(const PopupRow& page) {
    return {this, [this, page] { Show(page); }};
}

void TabHost::Open(int tab) {
    Mark(tab);
    CloseAll();
    _current = tab;
    _openers.at(tab)();
}

void TabHost::Choose(int tab) {
    if (tab == _current) {
        Mark(tab);
    } else {
        Open(tab);
    }
}

void TabHost::Mark(int tab) {
    for (int i = 0; i < std::ssize(_buttons); ++i) {
        _buttons[i]->SetSelected(i == tab);
    }
}

PopupBase* TabHost::Get(const PopupRow& page) {
    Ref<PopupBase>& made = _pages[page.component];
    if (!made) {
        Guarded(page.component, [&] {
            if (Node* node = Make(page)) {
                node->SetActive(false);
                made = node->GetComponent<PopupBase>();
                made->Init(Ui());
            }
        });
    }
    return made.Get();
}

Node* TabHost::Make(const PopupRow& page) {
    if (!Service<ComponentRegistry>().Find(page.component)) {
        Ui().Popups().ReportAbsent(page);
        return nullptr;
    }
    Node* child = GetNode().Find(page.templatePath);
    return child ? child : &Templates::Instantiate(page.templatePath, &GetNode());
}

void TabHost::Show(const PopupRow& page) {
    if (PopupBase* shown = Get(page)) {
        shown->Show();
    } else {
        ShowNote();
    }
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
    _current = NoTab;
    if (_note) {
        _note->SetActive(false);
    }
    // By the children rather than by `_pages`: a page that two windows share belongs to the one that holds it now.
    for (PopupBase* page : GetNode().GetComponentsInChildren<PopupBase>()) {
        if (page->GetNode().Parent() == &GetNode() && page->IsShown()) {
            page->Close();
        }
    }
}

} // namespace solvarin
