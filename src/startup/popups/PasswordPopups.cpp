/*
 * Checks that a new password was typed the same twice and hands it to the subclass's Send, which
 * picks the request to the server. Show empties the fields before the popup appears. SetPassLv2
 * differs in that its Send asks for confirmation first, and the request goes out only on a yes.
 */
#include "startup/popups/PasswordPopups.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "core/text/TextFormat.hpp"
#include "net/SendMsgUtils.hpp"
#include "world/GameManager.hpp"

namespace solvarin {
namespace {

std::string Typed(const Bound<InputField>& field) {
    return UtilityCode::FormatInputFieldText(field->Text());
}

} // namespace

void PasswordPopup::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PasswordPopup::Close);
    btnDoiMk->Clicked.Add(this, &PasswordPopup::Onclick_ChangeMk);
}

void PasswordPopup::Show() {
    Dispose();
    PopupBase::Show();
}

void PasswordPopup::Dispose() {
    for (InputField* field : GetNode().GetComponentsInChildren<InputField>()) {
        field->SetText("");
    }
}

void PasswordPopup::Onclick_ChangeMk() {
    const std::string password = Typed(_newPassword);
    if (password == Typed(inputField_AcecpNewMk)) {
        // Send comes before Close, as overrides still read other fields, which Dispose empties.
        Send(password);
    } else {
        CanvasNotice::Instance()->ShowTextNotice("Mật Khẩu đã nhập không trùng khớp");
    }
    Close();
}

void PopupDoiMk::Send(const std::string& newPassword) {
    SendMsgUtils::ChangePassByPassLv2(Typed(inputField_MkLv2), Typed(inputField_MK), newPassword);
}

void PopupDoiMKLv2::Send(const std::string& newPassword) {
    SendMsgUtils::ChangePassLv2(Typed(inputField_MK), newPassword);
}

void SetPassLv2::Init(UiManager& ui) {
    PasswordPopup::Init(ui);
    btnDongY->Clicked.Add(this, [this] { ShowChoice(false); });
    btnTuChoi->Clicked.Add(this, &SetPassLv2::Close);
}

void SetPassLv2::Show() {
    PasswordPopup::Show();
    // Opens on the form, so ShowPopupLuaChon has a lasting effect only when called after Show.
    ShowChoice(false);
}

void SetPassLv2::ShowChoice(bool choice) {
    objLuaChon->SetActive(choice);
    objDangKy->SetActive(!choice);
}

void SetPassLv2::Confirm(const std::string& password) {
    // The password is captured by value and the action is tied to Game(), because the popup
    // closes, and its fields may be emptied, before the player answers.
    CanvasNotice::Instance()->ShowNoticeYesNo(
        "Sau khi đặt thành công, bạn nhận được 20m Bạc, các lần đổi mật khẩu sau này cần nhập chính xác mật khẩu cấp "
        "2\n Bạn có đồng ý không",
        {&Game(), [password] { SendMsgUtils::SetPassLv2(password); }});
}

} // namespace solvarin
