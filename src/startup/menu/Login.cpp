/*
 * Takes a name and a password and passes them to LoginServer. While an attempt runs, a loading
 * notice is open and the controls are locked. The lock ends by its timer, or earlier through
 * LoginFail.
 */
#include "startup/menu/Login.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "startup/account/LoginServer.hpp"
#include "startup/account/StoredAccount.hpp"
#include "startup/forms/Forms.hpp"
#include "startup/menu/StartMenuManager.hpp"

namespace solvarin {

void Login::OnCreate() {
    btnLogin->Clicked.Add(this, &Login::OnClickLogin);
    btnHome->Clicked.Add(this, [] { StartMenuManager::Instance()->BackToMain(); });
    userLogin->SetCharacterLimit(characterLimitUser);
    passLogin->SetCharacterLimit(characterLimitPass);
}

void Login::OnEnable() {
    // Without a LoginServer the fields are filled from the stored account instead.
    const LoginServer* server = LoginServer::Instance();
    userLogin->SetText(server ? server->username.value_or("") : UtilityCode::CacheUser());
    passLogin->SetText(server ? server->password : UtilityCode::CachePass());
    SetInteractable(true);
}

void Login::OnClickLogin() {
    // A timer left from an earlier attempt would close the notice and unlock the controls in the
    // middle of this one.
    StopAllRoutines();
    StartRoutine(DeactiveInput());
    if (userLogin->Text().empty() || passLogin->Text().empty()) {
        SetInteractable(true);
        return;
    }
    LoginServer::Instance()->LoginAPI(userLogin->Text(), passLogin->Text(), _toggleSaveAccount->IsOn());
}

Routine Login::DeactiveInput() {
    CanvasNotice::Instance()->OpenLoad();
    SetInteractable(false);
    co_await WaitRealSeconds(FormLockSeconds);
    CanvasNotice::Instance()->CloseLoad();
    SetInteractable(true);
}

void Login::LoginFail() {
    // The timer goes first, so that it cannot later close a notice that someone else has opened.
    StopAllRoutines();
    CanvasNotice::Instance()->CloseLoad();
    SetInteractable(true);
}

void Login::SetInteractable(bool interactable) {
    btnLogin->SetInteractable(interactable);
    userLogin->SetInteractable(interactable);
    passLogin->SetInteractable(interactable);
}

} // namespace solvarin
