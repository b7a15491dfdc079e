/*
 * Turns raw bytes into lowercase hex text, two digits a byte, and such text back into bytes.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace solvarin {

inline std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) {
        // Without the cast a byte above 0x7f could be a negative char and print a minus sign.
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return hex;
}

/// Spaces between bytes are skipped.
inline std::string FromHex(std::string hex) {
    std::erase(hex, ' ');
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

} // namespace solvarin
