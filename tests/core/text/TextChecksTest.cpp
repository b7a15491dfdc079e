/*
 * Checks the rules for names, passwords and emails, and the helpers that cut, trim and fill in
 * texts. Vietnamese letters, emoji, zero-width spaces and broken bytes are mixed in because
 * lengths are counted in characters of the text, not in bytes. Each check takes inclusive bounds
 * and answers true or false, while the strict formatter throws on a bad pattern.
 */
#include "core/text/TextChecks.hpp"

#include "core/text/TextFormat.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace solvarin::UtilityCode {
namespace {

TEST(TextChecks, NamesAreCheckedToTheirLastUnit) {
    EXPECT_TRUE(CheckValidStringName("abc123", 6, 6));
    // Refused for a capital, a space, a trailing newline, a letter outside ASCII, three characters
    // where four are needed, and nine where eight are allowed.
    for (const char* name : {"Abc123", "abc 123", "abc123\n", "abcđ12", "abc", "abcdefghi"}) {
        EXPECT_FALSE(CheckValidStringName(name, 4, 8)) << name;
    }

    // Twelve characters although far more bytes, and exactly at both bounds. Spaces, accents, the
    // underscore and the star are accepted here, unlike in the login name above.
    EXPECT_TRUE(CheckNameDisplay("Nguyễn Đạt_★", 12, 12));
    for (const char* name : {"Hùng\u200B", "Hùng\n", "Hù\tng", "Hùng😀", "Hùng\xFF", "Đạt"}) {
        EXPECT_FALSE(CheckNameDisplay(name, 4, 15)) << name;
    }

    EXPECT_TRUE(CheckValidStringPass("mật-khẩu!", 9, 9));
    EXPECT_FALSE(CheckValidStringPass("mật khẩu", 1, 20));
    // An emoji counts as two, the number of its UTF-16 units.
    EXPECT_TRUE(CheckLengthString("😀", 2, 2));
}

TEST(TextChecks, AnEmailHasExactlyOneAt) {
    EXPECT_TRUE(IsValidEmail("a@b"));
    // The underscore is allowed before the @ but not after it, as a@b_c below shows. A domain
    // needs no dot.
    EXPECT_TRUE(IsValidEmail("An.b_c-1@thu-1.vn"));
    for (const char* email : {"", " ", "ab", "@b", "a@", "a@b@c", "a@b_c", "a@b\n", "á@b"}) {
        EXPECT_FALSE(IsValidEmail(email)) << email;
    }
}

TEST(TextFormat, TextsAreCutAndTrimmedByLettersNotBytes) {
    // The limit counts the letters that are kept, and the three dots come on top. A text exactly
    // at the limit is not cut.
    EXPECT_EQ(FormatLongstring("Đường về nhà", 10), "Đường về n...");
    EXPECT_EQ(FormatLongstring("Đường về nhà", 12), "Đường về nhà");
    // Zero-width spaces go from both ends, but ordinary spaces and the one between the digits
    // stay.
    EXPECT_EQ(FormatInputFieldText("\u200B 1\u200B2\u200B\u200B"), " 1\u200B2");
}

TEST(TextFormat, PlaceholdersAreFilledOnceOrRefused) {
    const std::vector<std::string> values{"{1}", "Đạt"};
    // Doubled braces print one brace, and an inserted value is not scanned again, so the {1} that
    // came from value 0 stays as text. A width of 4 pads "Đạt" by one space on the left, -4 by one
    // on the right, and the number format has no effect on a text.
    EXPECT_EQ(GetStringWithFormat_Way1_LinQ("{1}: {{{0}}}|{1,4}|{1,-4:N0}|", values), "Đạt: {{1}}| Đạt|Đạt |");
    for (const char* pattern : {"{2}", "{-1}", "{}", "{0", "a}b", "{x}", "{0,99999}", "{99999999999999999999}"}) {
        EXPECT_THROW(GetStringWithFormat_Way1_LinQ(pattern, values), std::invalid_argument) << pattern;
    }
    // This variant replaces the placeholders one after another. {0} becomes "{1}", which the next
    // pass turns into "Đạt", and the unmatched {2} remains.
    EXPECT_EQ(GetStringWithFormat_Way2_For("{0} {2}", values), "Đạt {2}");
}

TEST(TextFormat, ADebugLineIsWhiteWhereColoursRunOut) {
    const LogCapture log;
    // The short colour #F008 doubles each digit to FF000088. Two texts share one colour, so the
    // second falls back to white.
    DebugLog({"a", "b"}, {HexToColor("#F008")}, DebugLogType::Warning);
    EXPECT_THAT(log.lines, testing::ElementsAre("<color=#FF000088>a</color> <color=#FFFFFFFF>b</color> "));
}

} // namespace
} // namespace solvarin::UtilityCode
