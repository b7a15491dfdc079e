#include "progression/character/TabTinhNang.hpp"

#include "progression/character/UiCaiDat.hpp"

namespace solvarin {

void TabTinhNang::Init(UiManager& ui) {
    PopupBase::Init(ui);
    pages->SetPages(*tabBar,
                    {
                        {.caption = FriendsTab, .page = FriendsPage, .icon = "Icons/Ui/friends", .notices = {6}},
                        {.caption = EnemiesTab, .page = FriendsPage, .icon = "Icons/Ui/skull"},
                        {.caption = "Tổ đội", .page = PartyPage, .icon = "Icons/Ui/party", .notices = {7}},
                        {.caption = "Cài đặt", .page = UiCaiDat::Row, .icon = "Icons/Ui/settings"},
                    });
}

UiCaiDat* TabTinhNang::GetUiCaiDat() {
    return pages->Get<UiCaiDat>();
}

} // namespace solvarin
