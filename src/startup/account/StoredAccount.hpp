#pragma once

#include <string>
#include <string_view>

// What the device remembers of the account. An absent value is empty.
namespace solvarin::UtilityCode {

/// The user name and password, in the credential store.
std::string CacheUser();
void SetCacheUser(std::string_view name);
std::string CachePass();
void SetCachePass(std::string_view password);

std::string AccountToken();

/// Ignores an empty token: the stored one may be an account's only key.
void SetAccountToken(std::string_view token);

/// The identifier of this installation, which is made from the first user name that asks for it.
std::string ClientIdentifier(std::string_view userName);

} // namespace solvarin::UtilityCode
