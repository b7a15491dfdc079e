/*
 * Checks a new account's address and password, and passes them on through Accepted when no rule is
 * broken. A press of the button runs the check, shows its message and, on success, locks the form
 * for FormLockSeconds. Unlocked then tells the owner that the form can be used again.
 */
#include "startup/forms/RegistrationForm.hpp"

#include "core/text/TextChecks.hpp"
#include "startup/forms/Forms.hpp"

namespace solvarin {
namespace {

constexpr int ShortestPassword = 3;
constexpr int LongestPassword = 32;

} // namespace

// The first broken rule gives the message, so the emptiness test comes before those on the form of
// the text. The messages are string literals, so the view that is returned stays valid.
std::string_view CheckRegistration(std::string_view email, std::string_view password, std::string_view repetition) {
    if (email.empty() || password.empty() || repetition.empty()) {
        return "Vui lòng không để trống tên tài khoản và mật khẩu";
    }
    if (!UtilityCode::IsValidEmail(email)) {
        return "Tên tài khoản không phải là email hợp lệ";
    }
    if (!UtilityCode::CheckLengthString(password, ShortestPassword, LongestPassword)) {
        return "Độ dài mật khẩu nằm trong khoảng 3-32 ký tự";
    }
    if (!UtilityCode::CheckValidStringName(password, ShortestPassword, LongestPassword)) {
        return "Mật khẩu không đúng định dạng";
    }
    return password == repetition ? "" : "Mật khẩu đã nhập không trùng khớp";
}

void RegistrationForm::OnCreate() {
    btnReg->Clicked.Add(this, &RegistrationForm::OnClickReg);
    userReg->SetCharacterLimit(characterLimitUser);
    passReg->SetCharacterLimit(characterLimitPass);
    passReg2->SetCharacterLimit(characterLimitPass);
}

void RegistrationForm::OnEnable() {
    _txtStatus->SetText("");
    userReg->SetText("");
    passReg->SetText("");
    passReg2->SetText("");
    // Opening gives the controls back, whatever state an earlier lock left them in.
    SetInteractable(true);
}

void RegistrationForm::OnClickReg() {
    const std::string_view problem = CheckRegistration(userReg->Text(), passReg->Text(), passReg2->Text());
    // Set on success too, when the empty text wipes the message of the attempt before.
    _txtStatus->SetText(problem);
    if (problem.empty()) {
        StartRoutine(DeactiveInput());
        // Listeners get strings of their own, not views of the fields' text.
        Accepted(std::string(userReg->Text()), std::string(passReg->Text()));
    }
}

Routine RegistrationForm::DeactiveInput() {
    SetInteractable(false);
    co_await WaitSeconds(FormLockSeconds);
    SetInteractable(true);
    Unlocked();
}

void RegistrationForm::SetInteractable(bool interactable) {
    btnReg->SetInteractable(interactable);
    userReg->SetInteractable(interactable);
    passReg->SetInteractable(interactable);
    passReg2->SetInteractable(interactable);
}

} // namespace solvarin
