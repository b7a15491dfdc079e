/*
 * Keeps the account's name, password and token in the credential store with a copy in memory, and
 * the installation's identifier in the preferences. The three credentials share one service
 * object, so a non-empty value that one function sets is what the matching getter returns next.
 * The identifier stands apart: it is made once and then only read.
 */
#include "startup/account/StoredAccount.hpp"

#include "core/Config.hpp"
#include "core/text/TextFormat.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/Credentials.hpp"
#include "engine/platform/Digest.hpp"
#include "engine/platform/Preferences.hpp"

namespace solvarin::UtilityCode {
namespace {

constexpr std::string_view TokenKey = "token_login";
constexpr std::string_view IdentifierKey = "username_pass";
constexpr int SaltLength = 20;
constexpr std::size_t RepeatedDigits = 20;

/// A credential that is kept in memory too, since the store may be slow or refuse to write.
class CachedCredential {
public:
    explicit CachedCredential(std::string_view key) : _key(key) {}

    // An empty copy counts as not read yet, so the store is asked on each call until it yields
    // something.
    const std::string& Get() {
        if (_value.empty()) {
            _value = Service<Credentials>().Get(_key);
        }
        return _value;
    }

    void Set(std::string_view value) {
        Service<Credentials>().Set(_key, value);
        _value = value;
    }

private:
    // Only a view: the key's text must outlive this object.
    std::string_view _key;
    std::string _value;
};

struct RememberedAccount {
    CachedCredential user{Config::keyUser};
    CachedCredential password{Config::keyPass};
    CachedCredential token{TokenKey};
};

} // namespace

std::string CacheUser() {
    return Service<RememberedAccount>().user.Get();
}

void SetCacheUser(std::string_view name) {
    Service<RememberedAccount>().user.Set(name);
}

std::string CachePass() {
    return Service<RememberedAccount>().password.Get();
}

void SetCachePass(std::string_view password) {
    Service<RememberedAccount>().password.Set(password);
}

std::string AccountToken() {
    return Service<RememberedAccount>().token.Get();
}

void SetAccountToken(std::string_view token) {
    if (!token.empty()) {
        Service<RememberedAccount>().token.Set(token);
    }
}

std::string ClientIdentifier(std::string_view userName) {
    auto& preferences = Service<Preferences>();
    if (!preferences.HasKey(IdentifierKey)) {
        // An MD5 in hex has 32 digits; with the first 20 repeated, the identifier has 52. The
        // random salt lets two installations with the same first user name differ.
        const std::string digits = Md5Hex(std::string(userName) + GenerateRandomString(SaltLength));
        preferences.SetString(IdentifierKey, digits + digits.substr(0, RepeatedDigits));
    }
    return preferences.GetString(IdentifierKey);
}

} // namespace solvarin::UtilityCode
