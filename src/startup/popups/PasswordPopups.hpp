#pragma once

#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "ui/PopupBase.hpp"

namespace solvarin {

/// A popup in which a new password is typed twice. Its button closes it, and sends only if the two agree.
class PasswordPopup : public PopupBase {
public:
    void Init(UiManager& ui) override;
    void Show() override;

    /// No password stays behind in a closed popup.
    void Dispose() override;

protected:
    /// The name of the field that `inputField_AcecpNewMk` repeats.
    explicit PasswordPopup(std::string_view newPasswordField) : _newPassword(this, newPasswordField) {}

    virtual void Send(const std::string& newPassword) = 0;

    Bound<InputField> inputField_MK{this, "inputField_MK"};

private:
    void Onclick_ChangeMk();

    Bound<InputField> _newPassword;
    Bound<InputField> inputField_AcecpNewMk{this, "inputField_AcecpNewMk"};
    Bound<Button> btnDoiMk{this, "btnDoiMk"};
    Bound<Button> btnClose{this, "btnClose"};
};

/// Changes the account's password, which takes the second-level password as well.
class PopupDoiMk : public PasswordPopup {
public:
    static constexpr PopupRow Row{"PopupDoiMk", "UI/Popup/PopupCharacter/PopupTaiKhoan/DoiMk"};

    PopupDoiMk() : PasswordPopup("inputField_NewMk") {}

private:
    void Send(const std::string& newPassword) override;

    Bound<InputField> inputField_MkLv2{this, "inputField_MkLv2"};
};

/// Changes the second-level password.
class PopupDoiMKLv2 : public PasswordPopup {
public:
    static constexpr PopupRow Row{"PopupDoiMKLv2", "UI/Popup/PopupCharacter/PopupTaiKhoan/PassWordLv2"};

    PopupDoiMKLv2() : PasswordPopup("inputField_NewMk") {}

private:
    void Send(const std::string& newPassword) override;
};

/// Sets the second-level password for the first time.
class SetPassLv2 : public PasswordPopup {
public:
    static constexpr PopupRow Row{"SetPassLv2", "UI/Popup/PopupCharacter/PopupTaiKhoan/SetPassWordLv2"};

    SetPassLv2() : PasswordPopup("inputField_MK") {}

    void Init(UiManager& ui) override;
    void Show() override;

    /// Asks first whether the player wants one at all.
    void ShowPopupLuaChon() { ShowChoice(true); }

    /// Has the player confirm, and then sends.
    static void Confirm(const std::string& password);

private:
    void Send(const std::string& newPassword) override { Confirm(newPassword); }
    void ShowChoice(bool choice);

    Bound<Button> btnDongY{this, "btnDongY"};
    Bound<Button> btnTuChoi{this, "btnTuChoi"};
    Bound<Node> objLuaChon{this, "objLuaChon"};
    Bound<Node> objDangKy{this, "objDangKy"};
};

} // namespace solvarin
