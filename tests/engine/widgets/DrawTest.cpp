/*
 * Draws a widget into a vertex list and compares the result before, during and after a change of
 * its look. An untouched drawing serves as the reference, and taking each change away must bring
 * back exactly the same vertices.
 */
#include "engine/render/Atlas.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/widgets/Image.hpp"
#include "tests/engine/widgets/UiFixture.hpp"

#include <memory>
#include <tuple>
#include <vector>

namespace solvarin {
namespace {

class DrawTest : public UiFixture {
protected:
    /// Each vertex that drawing the widget writes: where it lands, and its colour.
    static std::vector<std::tuple<float, float, std::uint32_t>> Drawn(Widget& widget) {
        // A new atlas and list for each drawing keep earlier ones from influencing the vertices,
        // so two results can be compared directly.
        Atlas atlas;
        DrawList list(atlas);
        list.Begin({400, 200});
        widget.Draw(list);
        std::vector<std::tuple<float, float, std::uint32_t>> drawn;
        for (const DrawList::Vertex& vertex : list.Vertices()) {
            drawn.emplace_back(vertex.x, vertex.y, vertex.color);
        }
        return drawn;
    }
};

TEST_F(DrawTest, ATintAShiftOrAFadeTakesEffectUntilItIsTakenAway) {
    Show(R"(<Image name="word" size="100 40"/>)");
    Bitmap white{.width = 4, .height = 4};
    // Four bytes for each of the 4 by 4 pixels, all at full value, so that a grey tint has
    // something to darken.
    white.pixels.assign(4 * 4 * 4, 255);
    Get<Image>("word").SetSprite(std::make_shared<Sprite>(white));
    Widget& word = Get<Widget>("word");
    const auto plain = Drawn(word);
    ASSERT_FALSE(plain.empty());

    // Each changes every vertex, the tint its colour and the shift its place.
    word.SetEmphasis(Color{0.5f, 0.5f, 0.5f, 1});
    const auto tinted = Drawn(word);
    ASSERT_EQ(tinted.size(), plain.size());
    word.SetEmphasis(Colors::White, {3, 2});
    const auto shifted = Drawn(word);
    ASSERT_EQ(shifted.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(std::get<0>(tinted[i]), std::get<0>(plain[i]));
        EXPECT_NE(std::get<2>(tinted[i]), std::get<2>(plain[i]));
        EXPECT_NE(std::get<0>(shifted[i]), std::get<0>(plain[i]));
        EXPECT_EQ(std::get<2>(shifted[i]), std::get<2>(plain[i]));
    }

    // Leaving out the shift sets it back to none: the call before had set {3, 2}, and the
    // comparison covers places as well as colours.
    word.SetEmphasis(Colors::White);
    EXPECT_EQ(Drawn(word), plain);
    word.SetAlpha(0.5f);
    EXPECT_NE(Drawn(word), plain);
    word.SetAlpha(1);
    EXPECT_EQ(Drawn(word), plain);
}

} // namespace
} // namespace solvarin
