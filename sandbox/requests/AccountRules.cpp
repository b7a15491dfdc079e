/*
 * Handles the requests that set or change an account's second password and its login password. A
 * wrong second password is refused before anything changes. The handlers share their last steps:
 * both ways of setting the second password end in StoreSecondPassword, and the change by proof
 * ends in ChangePassword.
 */
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/store/Secrets.hpp"
#include "sandbox/world/Bag.hpp"

namespace solvarin::sandbox {
namespace {

constexpr std::string_view WrongSecondPassword = "Mật khẩu cấp 2 không đúng";
constexpr int64_t SecondPasswordReward = 20'000'000;

void StoreSecondPassword(Session& session, std::string_view password) {
    if (password.empty()) {
        return session.Notice("Mật khẩu cấp 2 không hợp lệ");
    }
    session.account->secondPasswordHash = HashPassword(password);
    session.game.Save();
    session.Notice("Đã lưu mật khẩu cấp 2");
}

void SetSecondPassword(Session& session, const PBString& password) {
    if (!session.account->secondPasswordHash.empty()) {
        return session.Notice("Tài khoản đã có mật khẩu cấp 2");
    }
    if (!password.Value.empty()) {
        // The reward comes before StoreSecondPassword so that its save covers the silver and the
        // new hash together. An empty password earns nothing, because the store refuses it.
        Bag::Give(session.game, session.Me(), {{Currency::Silver, SecondPasswordReward}}, Enum_AddNewItems::HE_THONG);
    }
    StoreSecondPassword(session, password.Value);
}

void ChangeSecondPassword(Session& session, const PBStringString& passwords) {
    if (!MatchesHash(passwords.Value1, session.account->secondPasswordHash)) {
        return session.Notice(WrongSecondPassword);
    }
    StoreSecondPassword(session, passwords.Value2);
}

void ChangePassword(Session& session, const PBStringString& passwords) {
    const auto refusal = Accounts::ChangePassword(*session.account, passwords.Value1, passwords.Value2);
    // An empty refusal means that the password was changed. The save runs in either case.
    session.game.Save();
    session.Notice(refusal.empty() ? "Đổi mật khẩu thành công" : refusal);
}

void ChangePasswordWithProof(Session& session, const PBStringStringString& passwords) {
    if (!MatchesHash(passwords.Value1, session.account->secondPasswordHash)) {
        return session.Notice(WrongSecondPassword);
    }
    // The proof is dropped and the other two values move down one place, to where ChangePassword
    // reads them.
    ChangePassword(session, {passwords.Value2, passwords.Value3});
}

} // namespace

void AddAccountRules(Rules& rules) {
    // The account service has done the linking already.
    rules.On(Request::LienKetTaiKhoanThanhCong, [](Session&) {});
    rules.On(Request::SetPassLv2, SetSecondPassword);
    rules.On(Request::ChangePassLv2, ChangeSecondPassword);
    rules.On(Request::ChangePassByPassLv2, ChangePasswordWithProof);
    rules.On(Request::DoiMatKhau, ChangePassword);
}

} // namespace solvarin::sandbox
