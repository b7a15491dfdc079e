/*
 * Hands a web address to the system's browser, or to a launcher if one is set, after checking its
 * form.
 */
#include "engine/platform/Browser.hpp"

#include "engine/assets/AssetPath.hpp"
#include "engine/base/Log.hpp"

#include <SDL_misc.h>

#include <algorithm>

namespace solvarin {
namespace {

bool IsWebAddress(std::string_view address) {
    constexpr std::size_t MaxLength = 8192;
    const std::string lower = AssetPath::Lower(address);
    // Unsigned, so that bytes above 0x7f do not turn negative and pass for control characters.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; };
    return (lower.starts_with("http://") || lower.starts_with("https://")) && address.size() <= MaxLength &&
           std::ranges::none_of(address, isBlankOrControl);
}

} // namespace

bool Browser::Open(std::string_view address) const {
    // The address stays out of the log: that of a payment page carries a token.
    if (!IsWebAddress(address)) {
        Log::Warning("Refused to open an address that is no web page");
        return false;
    }
    // A view need not end in a zero, as the C string for SDL must; SDL returns 0 on success.
    const std::string text(address);
    const bool opened = _launcher ? _launcher(text) : SDL_OpenURL(text.c_str()) == 0;
    if (!opened) {
        Log::Warning("The browser could not be opened");
    }
    return opened;
}

} // namespace solvarin
