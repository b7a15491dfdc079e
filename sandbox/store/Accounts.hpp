#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace solvarin::sandbox {

class Archive;

/// One player's login. A quick-play account has no name or password until it is linked.
struct Account {
    bool IsLinked() const { return !username.empty(); }
    void Persist(Archive& archive);

    std::string username;
    std::string passwordHash;
    std::string secondPasswordHash;
    std::string tokenDigest; ///< of the account token, which quick play logs in with
    int64_t characterId = 0; ///< 0 until one is created
};

/// Every account, and the login tokens handed out since the start. An account never moves or goes away.
class Accounts {
public:
    Account& Create();

    /// Names are compared without regard to case.
    Account* FindByName(std::string_view username);
    Account* FindByAccountToken(std::string_view token);
    Account* FindByLoginToken(const std::string& token);
    Account* FindByCharacter(int64_t characterId);

    /// Replaces the account's token.
    static std::string IssueAccountToken(Account& account);
    /// A token that the game server accepts for this account.
    std::string IssueLoginToken(Account& account);

    /// Gives the account a name and a password. This and the next return why they refused, or nothing.
    std::string_view SetLogin(Account& account, std::string_view username, std::string_view password);
    static std::string_view ChangePassword(Account& account, std::string_view oldPassword, std::string_view password);

    void Persist(Archive& archive);

private:
    std::deque<Account> _accounts;
    std::map<std::string, Account*> _loginTokens;
};

} // namespace solvarin::sandbox
