/*
 * Sends the name typed by the player to the account service and shows the reply. The press starts
 * two independent things: a lock on the controls, which ends by its timer, and the request, which
 * ends in Result or in the notice that the service is unreachable.
 */
#include "startup/menu/ForgotPass.hpp"

#include "startup/account/ApiUtils.hpp"
#include "startup/forms/Forms.hpp"
#include "startup/menu/StartMenuManager.hpp"

namespace solvarin {

void ForgotPass::OnCreate() {
    btnAccept->Clicked.Add(this, &ForgotPass::OnClickAccept);
    btnHome->Clicked.Add(this, [] { StartMenuManager::Instance()->BackToMain(); });
}

void ForgotPass::OnEnable() {
    if_Email->SetText("");
    // Undoes a lock that was still on when the panel was last closed.
    SetInteractable(true);
}

void ForgotPass::OnClickAccept() {
    // An empty name is dropped without a message, before the form is locked.
    if (if_Email->Text().empty()) {
        return;
    }
    StartRoutine(DeactiveInput());
    // A task, so that the answer shows even when the panel has been closed.
    StartTask(this, ApiUtils::CallPostApi(ApiUtils::WithQuery("home/forgetPass", {{"username", if_Email->Text()}}),
                                          {this, &ForgotPass::Result}, {this, &ApiUtils::ShowUnreachable}));
}

void ForgotPass::Result(const std::string& response) {
    ApiUtils::ShowReply(response);
}

Routine ForgotPass::DeactiveInput() {
    SetInteractable(false);
    co_await WaitSeconds(FormLockSeconds);
    SetInteractable(true);
}

void ForgotPass::SetInteractable(bool interactable) {
    btnAccept->SetInteractable(interactable);
    if_Email->SetInteractable(interactable);
}

} // namespace solvarin
