/*
 * Sends the account requests that are made from inside the game world, to link an account or
 * change its password. A link request carries the stored account token, and an accepted reply sets
 * the local flag, stores the user name, sends a message through SendMsgUtils and closes the
 * registration popup.
 */
#include "startup/account/AccountLink.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "net/SendMsgUtils.hpp"
#include "startup/account/AccountRecords.hpp"
#include "startup/account/ApiUtils.hpp"
#include "startup/account/StoredAccount.hpp"
#include "startup/popups/Register.hpp"
#include "ui/manager/PopupRegistry.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

AccountLink& GameManager::Account() {
    return Part<AccountLink>();
}

void AccountLink::SenLienKetTaiKhoan(std::string_view userName, std::string_view pass) {
    const std::string url = ApiUtils::WithQuery(
        "home/link-account", {{"username", userName}, {"password", pass}, {"token", UtilityCode::AccountToken()}});
    // The callback holds its own copy of the name, because the view passed in may no longer be
    // valid when the reply comes.
    const auto answered = [this, name = std::string(userName)](const std::string& response) {
        LienKetTaiKhoanResult(name, response);
    };
    StartTask(this, ApiUtils::CallPostApi(url, {this, answered}, {this, &ApiUtils::ShowUnreachable}));
}

void AccountLink::LienKetTaiKhoanResult(const std::string& userName, const std::string& response) {
    const auto reply = TryParseJson<LoginResponse>(response);
    if (!reply) {
        return;
    }
    // The service's message is shown for a refusal as well; only a linked reply goes on to change
    // anything.
    ApiUtils::ShowReply(reply->message);
    if (!reply->IsLinked()) {
        return;
    }
    _game.Me().lienKetTaiKhoan = true;
    UtilityCode::SetCacheUser(userName);
    SendMsgUtils::LienKetTaiKhoanThanhCong();
    _game.uiManager().Screens().Close<Register>();
    CanvasNotice::Instance()->ShowNoticeYesNo(
        "Sau khi đăng ký tài khoản, bạn sẽ phải đăng nhập lại tài khoản mật khẩu để có thể vào lại nick này!", {});
}

bool AccountLink::ChecLienKetTaiKhoan() const {
    return _game.Me().lienKetTaiKhoan;
}

void AccountLink::DoiMatKhau(std::string_view oldMk, std::string_view newMk) {
    const std::string url = ApiUtils::WithQuery(
        "home/changepass",
        {{"playerId", std::to_string(_game.Me().GetMyId())}, {"oldpass", oldMk}, {"newpass", newMk}});
    // The body of the reply goes to ShowReply as it is, without being parsed.
    StartTask(this, ApiUtils::CallGetApi(url, {this, &ApiUtils::ShowReply}));
}

} // namespace solvarin
