/*
 * Sets up a tab host with friends, enemies, party and settings. Friends and enemies share one
 * page, so they are opened by caption rather than by page row, and the enemies' header relies on a
 * callback to switch that page's mode.
 */
#include "progression/character/TabTinhNang.hpp"

#include "progression/character/UiCaiDat.hpp"
#include "social/friends/UiBanBe.hpp"

namespace solvarin {

void TabTinhNang::Init(UiManager& ui) {
    PopupBase::Init(ui);
    pages->SetPages(*tabBar,
                    {
                        {.caption = FriendsTab, .page = FriendsPage, .icon = "Icons/Ui/friends", .notices = {6}},
                        {.caption = EnemiesTab, .then = {this, &TabTinhNang::OpenEnemies}, .icon = "Icons/Ui/skull"},
                        {.caption = "Tổ đội", .page = PartyPage, .icon = "Icons/Ui/party", .notices = {7}},
                        {.caption = "Cài đặt", .page = UiCaiDat::Row, .icon = "Icons/Ui/settings"},
                    });
}

void TabTinhNang::OpenEnemies() {
    // The list of enemies is the friend page in its other mode.
    if (auto* page = dynamic_cast<UiBanBe*>(pages->Get(FriendsPage))) {
        page->ShowKeThu();
    }
}

UiCaiDat* TabTinhNang::GetUiCaiDat() {
    return pages->Get<UiCaiDat>();
}

} // namespace solvarin
