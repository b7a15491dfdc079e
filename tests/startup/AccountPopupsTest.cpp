/*
 * Drives the account popups of a running client against the test server, tapping nodes by name and
 * reading back their text. One journey links a quick-play account, then logs out and in with its
 * password; the other sets a second password and uses it to change the first. Each step relies on
 * the state left by the one before, so their order matters.
 */
#include "protocol/records/ValueRecords.hpp"
#include "startup/account/AccountLink.hpp"
#include "tests/startup/StartupJourney.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"

namespace solvarin {
namespace {

class AccountPopups : public StartupJourney {
protected:
    void OpenAccount() {
        Ui().Screens().CloseAllPopup();
        Ui().Popups().ShowPopupTaiKhoan();
    }

    // Expects the form to be open already. btnDoiMk submits it, whereas btnDoiMK, which differs
    // only in case, opens the form for the first password.
    void SubmitNewPassword(std::string_view old, std::string_view password, std::string_view repetition) {
        Type("inputField_MK", old);
        Type("inputField_NewMk", password);
        Type("inputField_AcecpNewMk", repetition);
        Tap("btnDoiMk");
    }
};

TEST_F(AccountPopups, AQuickPlayAccountIsLinkedAndThenLogsInWithItsPassword) {
    EnterWorld();
    OpenAccount();
    EXPECT_EQ(TextOf("TaiKhoan"), "Tài khoản: Chưa đăng ký");
    EXPECT_EQ(TextOf("MayChu"), "Máy chủ: Bình Minh");
    EXPECT_FALSE(Shows("btnSetPassLv2"));

    Server().OverrideReply("home/link-account", sandbox::WebReply{R"({"code":0,"message":"Chưa được"})"});
    Tap("btnXacThuc");
    FillRegistration();
    WaitFor(Text("Chưa được"));
    EXPECT_FALSE(Game().Account().ChecLienKetTaiKhoan());

    // Passing nullopt drops the canned refusal, so the same form can now succeed. The server's
    // command brings the form up without a tap.
    Server().OverrideReply("home/link-account", std::nullopt);
    Server().Send(CMDClient::REQUIRE_DANG_KI_TAI_KHOAN);
    FillRegistration();
    WaitFor(Text("bạn sẽ phải đăng nhập lại"));
    Tap("yesBtn");
    EXPECT_EQ(Server().RequestBodies(Request::LienKetTaiKhoanThanhCong).size(), 1u);
    // With the account linked, the same command must leave the form closed; the wait gives it time
    // to appear.
    Server().Send(CMDClient::REQUIRE_DANG_KI_TAI_KHOAN);
    Wait(100ms);
    EXPECT_FALSE(Shows("userReg"));

    OpenAccount();
    EXPECT_EQ(TextOf("TaiKhoan2"), Email);
    Tap("btnDangXuat");
    Tap("btnLogin");
    SubmitLogin(Password);
    WaitForScene("Gameplay");
    OpenAccount();
    EXPECT_THAT(TextOf("fakeId"), testing::StartsWith("ID: "));
    EXPECT_FALSE(Shows("btnXacThuc"));
}

TEST_F(AccountPopups, TheSecondPasswordIsOfferedSetChangedAndThenProvesAChangeOfTheFirst) {
    StartToMenu();
    RegisterAccount();
    PlayCharacterCreation(*this, "Tester", 1);
    Tap("SetPassLv2/btnDongY");
    Type("inputField_MK", "hai");
    Type("inputField_AcecpNewMk", "hai");
    Tap("btnDoiMk");
    Tap("yesBtn");
    WaitFor(Text("Đã lưu mật khẩu cấp 2"));

    OpenAccount();
    Tap("btnDoiMKLv2");
    // "ba" and "Ba" differ only in case: the mismatch must be caught in the client, before a
    // request is sent.
    SubmitNewPassword("hai", "ba", "Ba");
    WaitFor(Text("Mật Khẩu đã nhập không trùng khớp"));
    EXPECT_THAT(Server().Requests(Request::ChangePassLv2), testing::IsEmpty());
    Tap("btnDoiMKLv2");
    SubmitNewPassword("hai", "ba", "ba");

    Tap("btnDoiMK");
    Type("inputField_MkLv2", "ba");
    SubmitNewPassword(Password, "moi123", "moi123");
    WaitFor(Text("Đổi mật khẩu thành công"));
    // The next change reports the same text, so a message still on screen would satisfy that wait
    // too early.
    WaitUntilGone(Text("Đổi mật khẩu thành công"));

    Game().Account().DoiMatKhau("moi123", "moi456");
    WaitFor(Text("Đổi mật khẩu thành công"));
}

} // namespace
} // namespace solvarin
