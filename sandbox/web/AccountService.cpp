#include "sandbox/web/AccountService.hpp"

#include "sandbox/game/Game.hpp"
#include "sandbox/store/Secrets.hpp"

#include <fmt/format.h>

#include <cstdlib>

namespace solvarin::sandbox {
namespace {

enum Code { LoggedIn = 0, Linked = 1, Refused = 2 };

// Every text in a reply is the sandbox's own, so none needs escaping.
std::string Reply(Code code, std::string_view message, std::string_view token = {}, std::string_view account = {}) {
    return fmt::format(R"({{"code":{},"message":"{}","token":"{}","lastServer":1,"tokenAccount":"{}"}})",
                       static_cast<int>(code), message, token, account);
}

std::string Welcome(Game& game, Account& account, std::string_view accountToken = {}) {
    return Reply(LoggedIn, "Đăng nhập thành công", game.accounts.IssueLoginToken(account), accountToken);
}

std::string WelcomeNew(Game& game, Account details) {
    Account& account = game.accounts.Create() = std::move(details);
    const std::string token = Accounts::IssueAccountToken(account);
    game.Save();
    return Welcome(game, account, token);
}

/// Two names for the one game, so that there is something to choose.
std::string ListServers(int gamePort) {
    const auto server = [gamePort](int id, std::string_view name, int isNew) {
        return fmt::format(R"({{"id":{},"serverName":"{}","ip":"127.0.0.1","port":{},)"
                           R"("totalAccount":0,"maxAccount":1000,"serverNew":{}}})",
                           id, name, gamePort, isNew);
    };
    return fmt::format(R"({{"code":0,"message":"","listServer":[{},{}]}})", server(1, "Bình Minh", 0),
                       server(2, "Hoàng Hôn", 1));
}

std::string Login(Game& game, const WebRequest& request) {
    Account* account = game.accounts.FindByName(request.Value("username"));
    if (!account || !MatchesHash(request.Value("password"), account->passwordHash)) {
        return Reply(Refused, "Sai tài khoản hoặc mật khẩu");
    }
    return Welcome(game, *account);
}

std::string Register(Game& game, const WebRequest& request) {
    Account account;
    const auto refusal = game.accounts.SetLogin(account, request.Value("username"), request.Value("password"));
    return refusal.empty() ? WelcomeNew(game, std::move(account)) : Reply(Refused, refusal);
}

std::string QuickPlay(Game& game, const WebRequest& request) {
    const std::string token = request.Value("token");
    Account* account = game.accounts.FindByAccountToken(token);
    return account ? Welcome(game, *account, token) : WelcomeNew(game, {});
}

std::string Link(Game& game, const WebRequest& request) {
    Account* account = game.accounts.FindByAccountToken(request.Value("token"));
    if (!account) {
        return Reply(Refused, "Không tìm thấy tài khoản chơi nhanh");
    }
    if (account->IsLinked()) {
        return Reply(Refused, "Tài khoản đã được liên kết");
    }
    const auto refusal = game.accounts.SetLogin(*account, request.Value("username"), request.Value("password"));
    if (!refusal.empty()) {
        return Reply(Refused, refusal);
    }
    game.Save();
    return Reply(Linked, "Liên kết tài khoản thành công");
}

std::string ForgetPassword(Game& game, const WebRequest& request) {
    return game.accounts.FindByName(request.Value("username")) ? "Máy chủ thử nghiệm không gửi thư khôi phục mật khẩu"
                                                               : "Tài khoản không tồn tại";
}

std::string ChangePassword(Game& game, const WebRequest& request) {
    Account* account = game.accounts.FindByCharacter(std::strtoll(request.Value("playerId").c_str(), nullptr, 10));
    if (!account) {
        return "Tài khoản không tồn tại";
    }
    const auto refusal = Accounts::ChangePassword(*account, request.Value("oldpass"), request.Value("newpass"));
    game.Save();
    return std::string(refusal.empty() ? "Đổi mật khẩu thành công" : refusal);
}

std::string VersionStatus(Game&, const WebRequest&) {
    return "1";
}

} // namespace

std::string WebRequest::Value(const std::string& key) const {
    const auto found = query.find(key);
    return found == query.end() ? std::string() : found->second;
}

std::optional<std::string> AnswerAccountRequest(Game& game, int gamePort, const WebRequest& request) {
    constexpr std::pair<std::string_view, std::string (*)(Game&, const WebRequest&)> Paths[] = {
        {"home/login", Login},
        {"home/register", Register},
        {"home/register-by-type", Register},
        {"home/choiNhanh", QuickPlay},
        {"home/link-account", Link},
        {"home/forgetPass", ForgetPassword},
        {"home/changepass", ChangePassword},
        {"home/version-status", VersionStatus},
    };
    if (request.path == "home/list-server") {
        return ListServers(gamePort);
    }
    for (const auto& [path, answer] : Paths) {
        if (path == request.path) {
            return answer(game, request);
        }
    }
    return std::nullopt;
}

} // namespace solvarin::sandbox
