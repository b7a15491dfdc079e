/*
 * Keeps accounts in a deque and finds them by name, token digest or character through one linear
 * search. Adding at the end of a deque leaves earlier elements in place, so the login token map
 * can hold plain pointers to them. Names are stored in lower case and account tokens as digests,
 * so a lookup converts its argument the same way first. Login tokens are not saved and end with
 * the process.
 */
#include "sandbox/store/Accounts.hpp"

#include "core/text/TextChecks.hpp"
#include "engine/assets/AssetPath.hpp"
#include "engine/assets/BundleFormat.hpp"
#include "sandbox/store/Archive.hpp"
#include "sandbox/store/Secrets.hpp"

#include <algorithm>

namespace solvarin::sandbox {
namespace {

constexpr int MaxLoginLength = 100;
constexpr std::string_view InvalidPassword = "Mật khẩu không hợp lệ";

// A key equal to its type's default finds nothing: looking up character id 0 must not return the
// first account that has no character yet.
template <class Key, class Member>
Account* Find(std::deque<Account>& accounts, const Key& key, Member member) {
    const auto found = std::ranges::find(accounts, key, member);
    return key == Key{} || found == accounts.end() ? nullptr : &*found;
}

bool IsValid(std::string_view text) {
    return UtilityCode::CheckValidStringPass(text, 1, MaxLoginLength);
}

} // namespace

void Account::Persist(Archive& archive) {
    archive("username", username);
    archive("passwordHash", passwordHash);
    archive("secondPasswordHash", secondPasswordHash);
    archive("tokenDigest", tokenDigest);
    archive("characterId", characterId);
}

Account& Accounts::Create() {
    return _accounts.emplace_back();
}

Account* Accounts::FindByName(std::string_view username) {
    return Find(_accounts, AssetPath::Lower(username), &Account::username);
}

Account* Accounts::FindByAccountToken(std::string_view token) {
    return Find(_accounts, BundleFormat::Digest(token), &Account::tokenDigest);
}

Account* Accounts::FindByLoginToken(const std::string& token) {
    const auto found = _loginTokens.find(token);
    return found == _loginTokens.end() ? nullptr : found->second;
}

Account* Accounts::FindByCharacter(int64_t characterId) {
    return Find(_accounts, characterId, &Account::characterId);
}

std::string Accounts::IssueAccountToken(Account& account) {
    std::string token = NewToken();
    // Only the digest is kept, so the plain token can be handed out just here; overwriting it
    // stops the previous token from matching.
    account.tokenDigest = BundleFormat::Digest(token);
    return token;
}

std::string Accounts::IssueLoginToken(Account& account) {
    return _loginTokens.emplace(NewToken(), &account).first->first;
}

std::string_view Accounts::SetLogin(Account& account, std::string_view username, std::string_view password) {
    if (!IsValid(username)) {
        return "Tên tài khoản không hợp lệ";
    }
    if (!IsValid(password)) {
        return InvalidPassword;
    }
    // The search covers this account too, so setting the name it already has is also refused.
    if (FindByName(username)) {
        return "Tài khoản đã tồn tại";
    }
    account.username = AssetPath::Lower(username);
    account.passwordHash = HashPassword(password);
    return {};
}

std::string_view Accounts::ChangePassword(Account& account, std::string_view oldPassword, std::string_view password) {
    if (!MatchesHash(oldPassword, account.passwordHash)) {
        return "Mật khẩu cũ không đúng";
    }
    if (!IsValid(password)) {
        return InvalidPassword;
    }
    account.passwordHash = HashPassword(password);
    return {};
}

void Accounts::Persist(Archive& archive) {
    archive.Transfer(_accounts);
}

} // namespace solvarin::sandbox
