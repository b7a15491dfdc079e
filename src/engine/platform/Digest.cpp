/*
 * Hashes a byte string with OpenSSL's one-call digest.
 */
#include "engine/platform/Digest.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace solvarin {

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    // The width of two keeps leading zeros: 0x0a gives "0a", so 16 bytes give 32 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace solvarin
