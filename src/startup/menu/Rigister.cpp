/*
 * Links the registration form to the account service. Accepted input opens the loading notice and
 * is sent on; the notice closes when the form unlocks.
 */
#include "startup/menu/Rigister.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "startup/account/LoginServer.hpp"
#include "startup/menu/StartMenuManager.hpp"

namespace solvarin {

void Rigister::OnCreate() {
    form->Accepted.Add(this, &Rigister::Send);
    form->Unlocked.Add(this, [] { CanvasNotice::Instance()->CloseLoad(); });
    btnHome->Clicked.Add(this, [] { StartMenuManager::Instance()->BackToMain(); });
}

void Rigister::OnEnable() {
    if (checkSever2) {
        checkSever2->SetOn(true);
    }
}

void Rigister::Send(const std::string& email, const std::string& password) {
    CanvasNotice::Instance()->OpenLoad();
    // The type is 2 only when the toggle exists and is on; a template without it gives 1.
    const int type = checkSever2 && checkSever2->IsOn() ? 2 : 1;
    LoginServer::Instance()->RegisterAPI(email, password, type);
}

} // namespace solvarin
