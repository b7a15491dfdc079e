#include "progression/character/TabTinhNang.hpp"

#include "progression/character/UiCaiDat.hpp"

namespace solvarin {

void TabTinhNang::Init(UiManager& ui) {
    PopupBase::Init(ui);
    pages->SetTabs(listBtnHeader, {pages->Opener(FriendsPage), pages->Opener(FriendsPage), pages->Opener(PartyPage),
                                   pages->Opener(SettingsPage)});
}

void TabTinhNang::Show() {
    PopupBase::Show();
    ShowUIBanBe();
}

UiCaiDat* TabTinhNang::GetUiCaiDat() {
    return pages->Get<UiCaiDat>(SettingsPage);
}

} // namespace solvarin
