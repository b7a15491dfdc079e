/*
 * Runs a tab's sub-pages: Init builds them from SubTabs and remembers the first as the info page,
 * Show opens that first one, and SetupThongTin passes battle records to it. The info page in turn
 * finds its mode by climbing to the tab above it.
 */
#include "battlemodes/hub/PhoBanTab.hpp"

#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {

void PhoBanTab::Init(UiManager& ui) {
    PopupBase::Init(ui);
    std::vector<TabPage> tabs = SubTabs();
    // The first page is copied before the move below, which leaves the vector's contents
    // unspecified.
    infoPage = tabs.empty() ? PopupRow{} : tabs.front().page;
    pages->SetPages(*subBar, std::move(tabs));
}

void PhoBanTab::Show() {
    PopupBase::Show();
    GetNode().SetLocalPosition({});
    if (pages->TabCount() > 0) {
        pages->Open(0);
    }
}

void PhoBanTab::Show(TypeBattle battle) {
    mode = battle;
    Show();
}

void PhoBanTab::Close() {
    pages->CloseAll();
    PopupBase::Close();
}

void PhoBanTab::SetupThongTin(const PhoBanPanelData& payload) {
    const auto* info = std::get_if<InfoPhoBanPB>(&payload.standing);
    if (!info || infoPage.component.empty()) {
        return;
    }
    if (auto* page = dynamic_cast<PhoBanInfoPage*>(pages->Get(infoPage))) {
        page->Setup(*info);
    }
}

TypeBattle PhoBanInfoPage::Mode() const {
    const Node* parent = GetNode().Parent();
    const PhoBanTab* tab = parent ? parent->GetComponentInParent<PhoBanTab>() : nullptr;
    // A page outside a tab gets the zero mode.
    return tab ? tab->Mode() : TypeBattle{};
}

void PhoBanInfoPage::CloseHub() const {
    uiManager->Popups().closePopupPhoBan();
}

} // namespace solvarin
