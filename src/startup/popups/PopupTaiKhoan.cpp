/*
 * Shows the player's account and opens the popups that manage it. Init wires the buttons and
 * OnOpen subscribes SetAvatar to the player's properties, so the avatar, the names and the link
 * button are filled when that notice arrives, while Show sets the server's name itself. A text
 * dialog is a second way to set the second-level password: SetPassLv2 takes the input and
 * ChangePass passes it on for confirmation.
 */
#include "startup/popups/PopupTaiKhoan.hpp"

#include "core/items/Icons.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/text/Markup.hpp"
#include "startup/account/StoredAccount.hpp"
#include "startup/popups/PasswordPopups.hpp"
#include "startup/popups/Register.hpp"
#include "ui/manager/PopupRegistry.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {
namespace {

// Counted in characters, and the next limit in seconds, so the two can change apart.
constexpr int LongestPassword = 150;
constexpr float SecondsToType = 150;

} // namespace

void PopupTaiKhoan::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnDangXuat->Clicked.Add(&Game(), &GameManager::Logout);
    btnDoiMK->Clicked.Add(this, [] { Ui().Screens().Open<PopupDoiMk>(); });
    btnDoiMKLv2->Clicked.Add(this, [] { Ui().Screens().Open<PopupDoiMKLv2>(); });
    // The qualified name is needed, since inside this class SetPassLv2 means the method.
    btnSetPassLv2->Clicked.Add(this, [] { Ui().Screens().Open<solvarin::SetPassLv2>(); });
    btnXacThuc->Clicked.Add(this, [] { Ui().Screens().Open<solvarin::Register>(); });
    // These close this popup besides what they do above; the two buttons for the second-level
    // password are not among them.
    for (Button* button : {btnClose.Get(), btnClose2.Get(), btnDangXuat.Get(), btnDoiMK.Get(), btnXacThuc.Get()}) {
        button->Clicked.Add(this, &PopupTaiKhoan::Close);
    }
}

void PopupTaiKhoan::OnOpen() {
    Listen(Game().Hub().NotifyMyProperties, {this, &PopupTaiKhoan::SetAvatar});
}

void PopupTaiKhoan::Show() {
    PopupBase::Show();
    Game().Me().CallUpdateMyProperties();
    MayChu->SetPlainText("Máy chủ: " + Game().Me().GetNameServerCurrent());
    btnSetPassLv2->SetVisible(uiManager->GetCheckPassLv2());
}

void PopupTaiKhoan::SetAvatar(const PlayerProperties& playerProperties) {
    avatar->SetSprite(UtilityCode::GetIconCharacter(playerProperties.TypeCharacter));

    const bool isLinked = Game().Me().lienKetTaiKhoan;
    const std::string name = isLinked ? UtilityCode::CacheUser() : "Chưa đăng ký";
    TaiKhoan->SetText(Markup::Format("Tài khoản: <color=$accountName>{}</color>", name));
    TaiKhoan2->SetPlainText(name);
    btnXacThuc->SetVisible(!isLinked);
    if (isLinked) {
        fakeId->SetText(fmt::format("ID: {}", playerProperties.fakeIdPlayer));
    }
}

void PopupTaiKhoan::SetPassLv2() {
    Close();
    // The answer comes after Close, and its action is bound to this popup, so the object has to
    // outlive being closed.
    CanvasNotice::Instance()->ShowNoticeInputFieldStringYesNo({.Tile = "Nhập Mật Khẩu",
                                                               .YesAction = {this, &PopupTaiKhoan::ChangePass},
                                                               .CharacterLimit = LongestPassword,
                                                               .WaitingTime = SecondsToType});
}

void PopupTaiKhoan::ChangePass(const std::string& txt) {
    solvarin::SetPassLv2::Confirm(txt);
}

} // namespace solvarin
