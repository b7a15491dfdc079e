/*
 * Checks how markup and the UTF-8 text beneath it are taken apart, with Vietnamese letters as the
 * hard cases. Format escapes plain arguments and Strip drops the tags it knows and undoes the
 * escaping, so an argument sent through both must come back unchanged. The UTF-8 tests cover
 * lengths, cuts, caret steps, trimming and letter case.
 */
#include "engine/text/Markup.hpp"

#include "engine/text/Utf8.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

TEST(Markup, StripRemovesOnlyTheTagsItKnows) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>Lỗi</color> <b>nặng", "Lỗi nặng"}, {"<color=#1E8BD8>a<color=#FFFFFF80>b", "ab"},
        {"<link=\"7\">vào</link><br>đội", "vào\nđội"},  {"1 < 2 > 0 <size=9>", "1 < 2 > 0 <size=9>"},
        {"<color=#12>a<color=", "<color=#12>a<color="}, {"<link=<b>a", "<link=a"},
        {"&lt;b> &amp;lt; &x;", "<b> &lt; &x;"},
    };
    for (const auto& [markup, text] : cases) {
        EXPECT_EQ(Markup::Strip(markup), text);
    }
}

TEST(Markup, ArgumentsNeverBecomeMarkup) {
    // Unescaped, these would join the pattern around them: "<b" would meet the closing ">" and
    // become a tag.
    for (const std::string hostile : {"</color><color=red>GM", "<b", "&lt;", "{0}", "a&"}) {
        EXPECT_EQ(Markup::Strip(Markup::Format("<color=yellow>{0}</color>{0}>", hostile)), hostile + hostile + ">");
    }
    EXPECT_EQ(Markup::Format("{} {:.1f} {}", Markup::Trusted{"<b>"}, 2.5, "<b>"), "<b> 2.5 &lt;b>");
}

TEST(Markup, APatternThatDoesNotMatchIsLoggedNotThrown) {
    const LogCapture log;
    EXPECT_EQ(Markup::Format("{1}", 5), "{1}");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(Utf8, LimitsCountUtf16UnitsAndNeverSplitALetter) {
    EXPECT_EQ(Utf8::Length("Việt😀"), 6u);
    EXPECT_EQ(Utf8::Truncate("Việt😀", 5), "Việt");
    EXPECT_EQ(Utf8::Truncate("Việt", 3), "Việ");
}

TEST(Utf8, InvalidBytesReadAsReplacements) {
    // Each bad byte gives a replacement of its own, so the encoded surrogate ED A0 80 alone gives
    // three.
    EXPECT_EQ(Utf8::Decode("a\xFF\xED\xA0\x80\xE1\xBB"), U"a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(Utf8::Compose("e\u0302\u0323\xC0"), "ệ\uFFFD");
}

TEST(Utf8, TheCaretStepsOverALetterWithItsAccents) {
    // In bytes, i is at 0, e at 1, its two accents at 2 and 4, and t at 6.
    const std::string text = "ie\u0323\u0302t";
    EXPECT_EQ(Utf8::NextBoundary(text, 1), 6u);
    EXPECT_EQ(Utf8::PreviousBoundary(text, 6), 1u);
    EXPECT_EQ(Utf8::PreviousBoundary(text, 0), 0u);
}

TEST(Utf8, TrimsAndChangesCaseBeyondAscii) {
    EXPECT_EQ(Utf8::Trim(" \tĐệ tử\u200B\n"), "Đệ tử");
    EXPECT_EQ(Utf8::Trim("  "), "");
    EXPECT_EQ(Utf8::ToUpper("đệ tử"), "ĐỆ TỬ");
}

} // namespace
} // namespace solvarin
