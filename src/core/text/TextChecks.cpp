#include "core/text/TextChecks.hpp"

#include "engine/text/Utf8.hpp"

#include <algorithm>

namespace solvarin::UtilityCode {
namespace {

bool IsLowerOrDigit(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9');
}

/// Whether there is a text, and it has only ASCII letters, digits and these signs.
bool IsMadeOf(std::string_view text, std::string_view signs) {
    return !text.empty() && std::ranges::all_of(text, [signs](char letter) {
        return IsLowerOrDigit(letter) || (letter >= 'A' && letter <= 'Z') || signs.find(letter) != signs.npos;
    });
}

} // namespace

bool CheckValidStringName(std::string_view input, int lengthMin, int lengthMax) {
    return CheckLengthString(input, lengthMin, lengthMax) && std::ranges::all_of(input, IsLowerOrDigit);
}

bool CheckValidStringPass(std::string_view input, int lengthMin, int lengthMax) {
    return CheckLengthString(input, lengthMin, lengthMax) && std::ranges::none_of(Utf8::Decode(input), Utf8::IsSpace);
}

bool CheckNameDisplay(std::string_view input, int lengthMin, int lengthMax) {
    // The bound also turns away the replacement character, which is what a broken byte reads as.
    const auto isShowable = [](char32_t code) { return code < Utf8::Replacement && Utf8::IsPrintable(code); };
    return CheckLengthString(input, lengthMin, lengthMax) && std::ranges::all_of(Utf8::Decode(input), isShowable);
}

bool CheckLengthString(std::string_view input, int lengthMin, int lengthMax) {
    const auto length = static_cast<std::ptrdiff_t>(Utf8::Length(input));
    return length >= lengthMin && length <= lengthMax;
}

bool IsValidEmail(std::string_view email) {
    const std::size_t at = email.find('@');
    return at != email.npos && IsMadeOf(email.substr(0, at), "._-") && IsMadeOf(email.substr(at + 1), ".-");
}

} // namespace solvarin::UtilityCode
