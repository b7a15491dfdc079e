/*
 * Passes the e-mail address and password that the form accepts to the account, then closes itself.
 */
#include "startup/popups/Register.hpp"

#include "startup/account/AccountLink.hpp"
#include "ui/manager/PopupRegistry.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"

namespace solvarin {

void Register::Init(UiManager& ui) {
    PopupBase::Init(ui);
    form->Accepted.Add(this, &Register::Send);
    btnHome->Clicked.Add(this, &Register::Close);
}

void Register::Show() {
    // Must come before the base Show: afterwards it would close this popup with the others.
    uiManager->Screens().CloseAllPopup();
    PopupBase::Show();
}

void Register::Send(const std::string& email, const std::string& password) {
    Game().Account().SenLienKetTaiKhoan(email, password);
    Close();
}

} // namespace solvarin
