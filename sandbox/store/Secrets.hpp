#pragma once

#include <string>
#include <string_view>

namespace solvarin::sandbox {

/// 128 random bits as hexadecimal digits.
std::string NewToken();

/// A salted, slow hash, for what a person chose.
std::string HashPassword(std::string_view password);

/// False for an empty hash.
bool MatchesHash(std::string_view password, std::string_view hash);

} // namespace solvarin::sandbox
