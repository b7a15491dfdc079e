/*
 * Asks the player for a quantity and turns the typed text into a number. Ask passes the raw text
 * to its callback, which can give it to Parse.
 */
#include "progression/forge/CountDialog.hpp"

#include "core/notices/CanvasNotice.hpp"

#include <charconv>

namespace solvarin::CountDialog {
namespace {

constexpr std::string_view ZeroWidthSpace = "\u200B";
// Five digits reach 99999 at most, which fits the 32-bit result of Parse.
constexpr int MostDigits = 5;
constexpr float AnswerSeconds = 15;

} // namespace

void Ask(std::int64_t most, Callback<std::string> yes) {
    CanvasNotice::Instance()->ShowNoticeInputFieldYesNo({.Tile = "Nhập số lượng",
                                                         .YesAction = std::move(yes),
                                                         .CharacterLimit = MostDigits,
                                                         .WaitingTime = AnswerSeconds,
                                                         .NeedBtnTangGiam = true,
                                                         .MaxValue = most,
                                                         .imgTitle = 1});
}

std::optional<std::int32_t> Parse(std::string_view text) {
    while (text.starts_with(ZeroWidthSpace)) {
        // Removes the whole encoded character, which takes three bytes in UTF-8, and not a single
        // byte.
        text.remove_prefix(ZeroWidthSpace.size());
    }
    while (text.ends_with(ZeroWidthSpace)) {
        text.remove_suffix(ZeroWidthSpace.size());
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over after the number fails, so "12a" gives no value, as do an empty text and one
    // too large for 32 bits. A minus sign is accepted, so the caller has to check the range.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace solvarin::CountDialog
