/*
 * Puts the tabs up in Init and opens the landing tab on every Show, even when already shown.
 */
#include "ui/TabbedPage.hpp"

namespace solvarin {

void TabbedPage::Init(UiManager& ui) {
    PopupBase::Init(ui);
    pages->SetPages(*tabBar, Tabs());
}

void TabbedPage::Show() {
    PopupBase::Show();
    Onclick_ShowTab(LandingTab());
}

void TabbedPage::Onclick_ShowTab(int id) {
    if (id >= 0 && id < pages->TabCount()) {
        pages->Open(id);
    }
}

} // namespace solvarin
