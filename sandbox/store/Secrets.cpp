#include "sandbox/store/Secrets.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace solvarin::sandbox {
namespace {

constexpr int HashRounds = 50'000;

std::string Hash(std::string_view password, std::string_view salt) {
    std::array<unsigned char, 32> digest;
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                           HashRounds, EVP_sha256(), digest.size(), digest.data())) {
        throw std::runtime_error("cannot hash a password");
    }
    return fmt::format("{}:{:02x}", salt, fmt::join(digest, ""));
}

} // namespace

std::string NewToken() {
    std::array<unsigned char, 16> bits;
    if (RAND_bytes(bits.data(), bits.size()) != 1) {
        throw std::runtime_error("no random numbers");
    }
    return fmt::format("{:02x}", fmt::join(bits, ""));
}

std::string HashPassword(std::string_view password) {
    return Hash(password, NewToken());
}

bool MatchesHash(std::string_view password, std::string_view hash) {
    return !hash.empty() && Hash(password, hash.substr(0, hash.find(':'))) == hash;
}

} // namespace solvarin::sandbox
