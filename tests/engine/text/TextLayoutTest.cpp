#include "engine/text/TextLayout.hpp"

#include "engine/Engine.hpp"
#include "engine/render/Atlas.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/text/Fonts.hpp"
#include "engine/text/Utf8.hpp"

#include <gtest/gtest.h>

#include <malloc.h>
#include <cstring>

namespace solvarin {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    static float WidthOf(std::string_view text) { return TextLayout::Measure(text, {}).x; }

    Engine engine;
    TextLayout layout;
};

TEST_F(TextLayoutTest, TheFontHasEveryVietnameseLetter) {
    const std::string letters = "àáảãạăằắẳẵặâầấẩẫậđèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵ…";
    for (const char32_t code : Utf8::Decode(letters + Utf8::ToUpper(letters))) {
        EXPECT_TRUE(Service<Fonts>().Has(code)) << Utf8::Encode({&code, 1});
    }
}

TEST_F(TextLayoutTest, DecomposedLettersAndTagsTakeNoRoom) {
    EXPECT_FLOAT_EQ(WidthOf("Ngu\u031Bo\u031B\u0300i"), WidthOf("Người"));
    EXPECT_FLOAT_EQ(WidthOf("<color=red>Người</color>\u200B"), WidthOf("Người"));
    EXPECT_GT(WidthOf("<b>Người"), WidthOf("Người"));
    EXPECT_GT(TextLayout::Measure("<b>", {.markup = false}).x, 0);
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndInsideOnesWiderThanTheLine) {
    layout.Set("aaa aaa aaa", {}, {WidthOf("aaa aaa"), 100});
    EXPECT_EQ(layout.LineCount(), 2u);
    EXPECT_FLOAT_EQ(layout.Size().x, WidthOf("aaa aaa"));

    layout.Set("aaaaaaa", {}, {WidthOf("aaa"), 100});
    EXPECT_EQ(layout.LineCount(), 3u);

    layout.Set("ab c\n", {}, {0, 0});
    EXPECT_EQ(layout.LineCount(), 4u);
}

TEST_F(TextLayoutTest, ALastWordIsNotLeftAloneWhereTheLinesAboveCanSpareOne) {
    const std::string text = "aa bb cc dd ee ff gg hh";
    const Vec2 box{WidthOf("aa bb cc dd ee ff gg h"), 100};
    // Centred lines are spread evenly.
    layout.Set(text, {.align = TextAlign::Center}, box);
    EXPECT_EQ(layout.LineCount(), 2u);
    EXPECT_LT(layout.Size().x, WidthOf("aa bb cc dd ee"));
    // Lines that keep to a side give the last one no more than it needs, so the paragraph keeps its width.
    for (const TextAlign align : {TextAlign::Left, TextAlign::Right}) {
        layout.Set(text, {.align = align}, box);
        EXPECT_EQ(layout.LineCount(), 2u);
        EXPECT_FLOAT_EQ(layout.Size().x, WidthOf("aa bb cc dd ee ff"));
    }
    EXPECT_GE(layout.CaretAt(text.size()).min.x, WidthOf("gg hh") - 0.01f);

    layout.Set(text, {.keepsLastWordCompany = false}, box);
    EXPECT_FLOAT_EQ(layout.Size().x, WidthOf("aa bb cc dd ee ff gg"));

    // Two short words under a long line are given company too; two that fill a fair part of it are left.
    const std::string pair = "aaaa bbbb cccc dddd eeee ffff gg hh";
    layout.Set(pair, {}, {WidthOf("aaaa bbbb cccc dddd eeee ffff g"), 100});
    EXPECT_EQ(layout.LineCount(), 2u);
    EXPECT_LT(layout.Size().x, WidthOf("aaaa bbbb cccc dddd eeee ffff"));
    layout.Set("aa bb cc dd ee", {}, {WidthOf("aa bb cc d"), 100});
    EXPECT_FLOAT_EQ(layout.Size().x, WidthOf("aa bb cc"));

    // A word alone after a line break is the writer's choice.
    layout.Set("aa bb cc\ndd", {}, box);
    EXPECT_FLOAT_EQ(layout.CaretAt(11).min.x, WidthOf("dd"));
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
    layout.Set("abc", {.align = TextAlign::Right, .verticalAlign = VerticalAlign::Bottom}, {200, 100});
    EXPECT_NEAR(layout.CaretAt(3).min.x, 200, 0.01);
    EXPECT_NEAR(layout.CaretAt(3).min.y, 0, 0.01);

    layout.Set("abc", {.align = TextAlign::Center}, {200, 100});
    EXPECT_NEAR(layout.CaretAt(0).min.x, 100 - WidthOf("abc") / 2, 0.01);
    EXPECT_NEAR(layout.CaretAt(0).Center().y, 50, 0.01);
}

TEST_F(TextLayoutTest, ShrinksNoFurtherThanNeededOrAllowed) {
    const float width = WidthOf("Cường hóa");
    layout.Set("Cường hóa", {.minSize = 12, .wrap = false}, {width * 0.75f, 30});
    EXPECT_NEAR(layout.FontSize(), 15, 0.1);

    EXPECT_FALSE(layout.IsCut());

    layout.Set("Cường hóa", {.minSize = 12, .wrap = false}, {width / 4, 30});
    EXPECT_EQ(layout.FontSize(), 12);
    EXPECT_TRUE(layout.IsCut());
}

TEST_F(TextLayoutTest, AnEllipsisKeepsTheTextInItsBox) {
    for (const bool wrap : {true, false}) {
        layout.Set("một hai ba bốn năm sáu bảy tám chín mười", {.wrap = wrap, .ellipsis = true}, {100, 55});
        EXPECT_EQ(layout.LineCount(), wrap ? 2u : 1u);
        EXPECT_LE(layout.Size().x, 100);
        EXPECT_GT(layout.Size().x, 50);
        EXPECT_TRUE(layout.IsCut());
    }
    layout.Set("một hai ba", {.ellipsis = true}, {100, 55});
    EXPECT_FALSE(layout.IsCut());
}

TEST_F(TextLayoutTest, PointingAtACaretFindsItsIndex) {
    const std::string text = "Đệ tử mới\n\nxin chào";
    layout.Set(text, {}, {WidthOf("xin chào"), 200});
    for (size_t index = 0; index < text.size(); index = Utf8::NextBoundary(text, index)) {
        EXPECT_EQ(layout.IndexAt(layout.CaretAt(index).Center()), index);
    }
    EXPECT_EQ(layout.IndexAt({1000, -1000}), text.size());

    std::vector<Rect> rects;
    layout.SelectionRects(text.find("chào"), text.size(), rects);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_NEAR(rects[0].Width(), WidthOf("chào"), 0.01);
}

TEST_F(TextLayoutTest, FindsTheLinkUnderAPoint) {
    layout.Set("xem <link=item:7>kiếm</link> này", {});
    EXPECT_EQ(layout.LinkAt({WidthOf("xem ki"), 10}), "item:7");
    EXPECT_FALSE(layout.LinkAt({WidthOf("xe"), 10}));
    EXPECT_FALSE(layout.LinkAt({WidthOf("xem kiếm n"), 10}));
    EXPECT_FALSE(layout.LinkAt({WidthOf("xem ki"), 40}));
}

TEST_F(TextLayoutTest, TheFontsKeepEveryImageTheyHaveMade) {
    Fonts& fonts = Service<Fonts>();
    Atlas atlas;
    const std::u32string letters = U"abcdefghijklmnopqrstuvwxyzđư";
    const auto each = [&](const auto& visit) {
        for (int size = 1; size <= 40; ++size) {
            for (const char32_t code : letters) {
                for (const bool bold : {false, true}) {
                    visit(fonts.MetricsOf(code, bold).glyph, bold, Fonts::Rendition{size, size % 3});
                }
            }
        }
    };
    std::vector<Fonts::Image> made;
    each([&](uint32_t glyph, bool bold, Fonts::Rendition rendition) {
        made.push_back(fonts.ImageOf(glyph, bold, rendition, atlas));
    });
    atlas.TakeUploads();

    // Asked again, after the table has grown several times, each is the same and nothing is rasterised anew.
    size_t index = 0;
    each([&](uint32_t glyph, bool bold, Fonts::Rendition rendition) {
        const Fonts::Image& image = fonts.ImageOf(glyph, bold, rendition, atlas);
        const Fonts::Image& first = made[index++];
        EXPECT_EQ(image.blank, first.blank);
        EXPECT_EQ(image.slot.generation, first.slot.generation);
        EXPECT_EQ(image.slot.left, first.slot.left);
        EXPECT_EQ(image.slot.top, first.slot.top);
        EXPECT_EQ(image.bounds.max, first.bounds.max);
    });
    EXPECT_TRUE(atlas.TakeUploads().empty());
}

TEST_F(TextLayoutTest, ATextDrawnAsBeforeLooksUpNoGlyphAndDrawsTheSame) {
    Fonts& fonts = Service<Fonts>();
    Atlas atlas;
    DrawList list(atlas);
    const TextPaint paint{.color = Colors::White, .outlineWidth = 2};
    const auto draw = [&](const TextLayout& text, const Affine& transform) {
        list.Begin({400, 100});
        text.Draw(list, transform, {10, 10}, paint);
        return std::vector<DrawList::Vertex>(list.Vertices().begin(), list.Vertices().end());
    };
    const auto same = [](const std::vector<DrawList::Vertex>& drawn, const std::vector<DrawList::Vertex>& fresh) {
        return drawn.size() == fresh.size() &&
               std::memcmp(drawn.data(), fresh.data(), drawn.size() * sizeof(DrawList::Vertex)) == 0;
    };
    std::string words = "Xin chào, <color=red>người</color>!";
    // Each case is drawn by the layout that has drawn before and by a fresh one, which must agree.
    const auto drawnAgain = [&](const Affine& transform) {
        const uint64_t asked = fonts.ImagesAskedFor();
        const std::vector<DrawList::Vertex> drawn = draw(layout, transform);
        const uint64_t lookups = fonts.ImagesAskedFor() - asked;
        TextLayout fresh;
        fresh.Set(words, {.size = 20});
        EXPECT_TRUE(same(drawn, draw(fresh, transform)));
        return lookups;
    };

    layout.Set(words, {.size = 20});
    constexpr uint64_t letters = 2 * 14; // all but the space, outlined and plain
    EXPECT_EQ(drawnAgain({}), letters);
    EXPECT_EQ(drawnAgain({}), 0u);
    EXPECT_EQ(drawnAgain({.origin = {5, 3}}), 0u);

    // Another size of letters needs the images again. Once the atlas has started afresh, the first letter of each glyph
    // has its image made again, which the fonts keep for all the letters of that glyph: "n" and "i" come twice.
    EXPECT_EQ(drawnAgain(Affine::From({}, 0, {2, 2})), letters);
    EXPECT_EQ(drawnAgain(Affine::From({}, 0, {2, 2})), 0u);
    atlas.Forget();
    atlas.BeginFrame();
    constexpr uint64_t glyphs = 2 * 12;
    EXPECT_EQ(drawnAgain(Affine::From({}, 0, {2, 2})), glyphs);

    // New words are new letters.
    words = "Tạm biệt";
    layout.Set(words, {.size = 20});
    EXPECT_GT(drawnAgain({}), 0u);
}

TEST_F(TextLayoutTest, ALayoutHoldsRoomForItsLettersAndNoMore) {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "a sanitizer's allocator keeps its blocks where the heap's own count does not see them";
#endif
    std::string text;
    for (int word = 0; word < 40; ++word) {
        text += "abcd ";
    }
    text.pop_back();
    // The fonts learn the letters' metrics first, and keep them.
    WidthOf(text);

    const std::size_t before = mallinfo2().uordblks;
    auto held = std::make_unique<TextLayout>();
    held->Set(text, {});
    const std::size_t bytes = mallinfo2().uordblks - before;
    // Each of the 199 letters is 28 bytes, and 16 more of what drawing reads, with the text itself, its line and the
    // layout. Grown a letter at a time, the two lists took room for 256 letters (11 KiB).
    EXPECT_LT(bytes, text.size() * (28 + 16) + text.size() + sizeof(TextLayout) + 512) << bytes;
}

TEST_F(TextLayoutTest, ALayoutSetAnewDrawsAsAFreshOne) {
    // Drawing reads its own copy of what it needs of each letter, which every new layout must make again: each case
    // follows the one before on the same layout, which has drawn them all, and draws as one that never drew.
    struct Case {
        std::string_view text;
        TextStyle style;
        Vec2 box;
    };
    const Case cases[] = {
        {"Xin chào, <color=red>người</color> lạ!", {.size = 20}, {TextLayout::Unbounded, TextLayout::Unbounded}},
        {"một hai <color=#40e0e0>ba bốn</color> năm", {.size = 20, .align = TextAlign::Right}, {120, 200}},
        {"một\n\nhai  ba", {.size = 16, .align = TextAlign::Center}, {300, 200}},
        {"một hai ba bốn năm sáu bảy tám chín mười", {.size = 20, .ellipsis = true}, {100, 55}},
        {"<color=red>xem</color> <link=item:7>kiếm</link>", {.size = 24, .minSize = 8}, {60, 30}},
        {"ba", {.size = 20}, {TextLayout::Unbounded, TextLayout::Unbounded}},
    };
    Atlas atlas;
    DrawList list(atlas);
    const TextPaint paint{.color = Colors::White, .outlineWidth = 2};
    const auto draw = [&](const TextLayout& text) {
        list.Begin({400, 300});
        text.Draw(list, Affine::From({20, 20}, 0, {1, 1}), {10, 10}, paint);
        return std::vector<DrawList::Vertex>(list.Vertices().begin(), list.Vertices().end());
    };
    for (const Case& each : cases) {
        layout.Set(each.text, each.style, each.box);
        const std::vector<DrawList::Vertex> drawn = draw(layout);
        TextLayout fresh;
        fresh.Set(each.text, each.style, each.box);
        const std::vector<DrawList::Vertex> expected = draw(fresh);
        ASSERT_FALSE(drawn.empty()) << each.text;
        ASSERT_EQ(drawn.size(), expected.size()) << each.text;
        EXPECT_EQ(std::memcmp(drawn.data(), expected.data(), drawn.size() * sizeof(DrawList::Vertex)), 0) << each.text;
    }
}

TEST_F(TextLayoutTest, ATextSqueezedOnOneSideIsDrawnFromTheLettersOfItsWiderSide) {
    Atlas atlas;
    DrawList list(atlas);
    const TextPaint paint{.color = Colors::White, .outlineWidth = 2};
    const auto draw = [&](Vec2 scale) {
        list.Begin({400, 100});
        layout.Draw(list, Affine::From({}, 0, scale), {10, 10}, paint);
        return list.Vertices().size();
    };
    layout.Set("Nhân vật", {.size = 20});
    EXPECT_GT(draw({1, 1}), 0u);
    EXPECT_FALSE(atlas.TakeUploads().empty());

    // A window unfolding from a line: no frame of it makes letters of its own.
    for (const float height : {0.9f, 0.5f, 0.25f, 0.1f}) {
        EXPECT_GT(draw({1, height}), 0u) << height;
        EXPECT_TRUE(atlas.TakeUploads().empty()) << height;
    }
    EXPECT_EQ(draw({1, 0.05f}), 0u) << "under two pixels high, a text is not drawn";
    EXPECT_GT(draw({2, 2}), 0u);
    EXPECT_FALSE(atlas.TakeUploads().empty()) << "a text grown on both sides needs larger letters";
}

} // namespace
} // namespace solvarin
