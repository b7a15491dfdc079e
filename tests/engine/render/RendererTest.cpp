/*
 * Checks the renderer from whole frames down to single pictures. Tests on the fixture build a
 * scene from XML, draw it in a headless window, and read back either pixels or the counters in
 * Statistics(), which describe the last frame drawn, so a frame has to be drawn between a change
 * and its check. Other tests leave the scene out and feed a DrawList, a Pixels or an Atlas by
 * hand. Two small drawables log their calls into vectors that the test owns, which makes draw
 * order and prefetch order visible. Many checks count work done, such as bounds measured or
 * drawables sorted, and not only what is seen.
 */
#include "engine/render/Renderer.hpp"

#include "engine/Engine.hpp"
#include "engine/assets/BundleFormat.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/Shapes.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/text/WorldText.hpp"
#include "engine/widgets/UiSystem.hpp"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string_view>
#include <utility>

namespace solvarin {
namespace {

using namespace std::chrono_literals;
using Rgba = Pixels::Rgba;

constexpr Rgba Black{0, 0, 0, 255};
constexpr Rgba Red{255, 0, 0, 255};
constexpr Rgba Green{0, 255, 0, 255};
constexpr Rgba Blue{0, 0, 255, 255};
// Pixel positions in the tests follow from this: a camera of size 6 shows 12 world units from
// bottom to top, so 10 pixels each, and one of size 3 shows 6 units at 20 pixels each.
constexpr int Side = 120;

/// A square picture, one world unit wide, with its pivot in the middle.
Asset<Sprite> Picture(int side, const std::function<Rgba(int x, int y)>& colorAt, float border = 0) {
    const auto length = static_cast<float>(side);
    // The pivot lies at half the side and a unit takes `length` pixels, so a picture of any side
    // spans -0.5 to 0.5 in the world. A larger side gives a finer picture, not a bigger one.
    Bitmap bitmap{side, side, {}, length / 2, length / 2, border, border, border, border, 1, length};
    // Row 0 is the top edge of the picture as it appears on screen.
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Rgba color = colorAt(x, y);
            bitmap.pixels.insert(bitmap.pixels.end(), {color.r, color.g, color.b, color.a});
        }
    }
    return std::make_shared<Sprite>(bitmap);
}

Asset<Sprite> RedOverGreen() {
    // Rows 0 to 4 are red and 5 to 9 green. The two halves let a test tell up from down, and a
    // picture that is cut from one that is squeezed.
    return Picture(10, [](int, int y) { return y < 5 ? Red : Green; });
}

/// Writes down the order in which a frame draws it.
class Recorder : public Drawable {
public:
    // Has to be set before the first frame, since Draw() follows it unchecked, and the vector has
    // to outlive every frame that draws this.
    std::vector<const Drawable*>* drawn = nullptr;

    // Adds nothing to the list, so a recorder leaves no triangles behind, only its place in the
    // order.
    void Draw(DrawList&) override { drawn->push_back(this); }

protected:
    // A square of two units about the node's origin, taken through the node's transform, so that
    // moving, turning or scaling the node or a parent changes the result.
    Rect MeasureBounds() const override { return Transform().Bounds({{-1, -1}, {1, 1}}); }
};

/// The window is 120 pixels square, so a world unit is 10 pixels.
class RendererTest : public testing::Test {
protected:
    // The members below are built before this body runs, so the engine already exists when the
    // window is opened and the components are registered. The components must be known before
    // Build() is called, because the XML names them.
    RendererTest() {
        Service<Window>().Open({.width = Side, .height = Side, .headless = true});
        RegisterRenderComponents(Service<ComponentRegistry>());
    }

    // A test calls this once at most, so one template name serves them all.
    Node& Build(std::string_view xml) {
        Templates::Define("Test", xml);
        return Templates::Instantiate("Test");
    }

    /// Takes the picture with `draw` as the overlay, in window pixels.
    void Shoot(const std::function<void(DrawList&)>& draw = [](DrawList&) {}) {
        // The handler holds a reference to `draw`, which lives only as long as this call. It is
        // therefore taken off again below, and a later frame cannot reach a dead function.
        renderer.drawOverlay.Add(Callback<DrawList*>::Unowned([&](DrawList* list) { draw(*list); }));
        shot = renderer.Capture();
        renderer.drawOverlay.Clear();
    }

    // Turns the row round, since the shot counts rows from the top and the tests count from the
    // bottom: At(0, 0) reads row 119 of the shot.
    Rgba At(int x, int y) const { return shot.At(x, Side - 1 - y); }

    // Declared first so that it is built before the renderer is looked up in the next line.
    Engine engine;
    Renderer& renderer = Service<Renderer>();
    Pixels shot;
};

// Each overlay fills the window, so the middle pixel shows whichever was painted last. The red one
// wins by its layer despite order -5, and the green one beats the black by being made later at the
// same layer and order. Blue's order of 9 would beat their 1 if it counted outside its group.
TEST_F(RendererTest, PaintsByLayerThenOrderThenAgeAndAGroupAsOne) {
    Node& scene = Build(R"(<Node>
        <ScreenOverlay name="layer" color="red" sortingLayer="Enemy" order="-5"/>
        <ScreenOverlay name="old" color="black" sortingLayer="NPC" order="1"/>
        <ScreenOverlay name="young" color="green" sortingLayer="NPC" order="1"/>
        <SortingGroup sortingLayer="NPC">
          <ScreenOverlay color="blue" order="9"/>
          <ScreenOverlay color="white"/>
        </SortingGroup>
      </Node>)");
    const std::pair<const char*, Rgba> fromTheFront[] = {{"layer", Red}, {"young", Green}, {"old", Black}};
    // Peels the scene from the front: once a colour has been seen, its overlay is switched off and
    // the next one must show.
    for (const auto& [name, color] : fromTheFront) {
        Shoot();
        EXPECT_EQ(At(60, 60), color) << name;
        scene.Find(name)->SetActive(false);
    }
    // Only the group is left. Inside it blue lies over white, by its order.
    Shoot();
    EXPECT_EQ(At(60, 60), Blue);
}

// The counter `regrouped` tells how many drawables searched their parents for a group in the last
// frame. The blue overlay's own layer, Sky, lies behind the red one's NPC, while the group's
// layer, Enemy, lies in front, so the colour on show tells whether the group was applied.
TEST_F(RendererTest, ADrawableLooksForItsGroupAgainOnlyWhenAGroupOrAParentChanged) {
    Node& scene = Build(R"(<Node>
        <ScreenOverlay name="loose" color="red" sortingLayer="NPC"/>
        <SortingGroup name="group" sortingLayer="Enemy">
          <Node name="unit"><ScreenOverlay color="blue" sortingLayer="Sky"/></Node>
        </SortingGroup>
      </Node>)");
    Node& group = *scene.Find("group");
    Node& unit = *scene.Find("group/unit");
    const auto shoot = [&] {
        Shoot();
        return At(60, 60);
    };
    EXPECT_EQ(shoot(), Blue) << "painted in the group's place";
    // Both overlays search in their first frame, the loose one as well, although it finds no
    // group.
    EXPECT_EQ(renderer.Statistics().regrouped, 2u);
    EXPECT_EQ(shoot(), Blue);
    EXPECT_EQ(renderer.Statistics().regrouped, 0u);

    unit.SetParent(&scene);
    EXPECT_EQ(shoot(), Red) << "in its own place, out of the group";
    // Only the overlay under the moved node searches again; the loose one keeps its answer.
    EXPECT_EQ(renderer.Statistics().regrouped, 1u);
    unit.SetParent(&group);
    EXPECT_EQ(shoot(), Blue);
    group.GetComponent<SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(shoot(), Red);
    // Here the group component is enabled while its node is inactive, so it comes into effect only
    // with the activation after it. The drawable must notice the group by that route too.
    group.SetActive(false);
    group.GetComponent<SortingGroup>()->SetEnabled(true);
    group.SetActive(true);
    EXPECT_EQ(shoot(), Blue);
}

TEST_F(RendererTest, TheCameraPlacesAndCullsSprites) {
    Node& scene = Build(R"(<Node>
        <Camera position="100 0" size="3"/>
        <SpriteRenderer position="101 1" scale="-2 2"/>
        <SpriteRenderer position="104 0"/>
      </Node>)");
    for (SpriteRenderer* view : scene.GetComponentsInChildren<SpriteRenderer>()) {
        view->SetSprite(RedOverGreen());
    }
    Shoot();
    // Above the sprite's middle at pixel 80 it is red, below it green. The negative scale mirrors
    // it sideways only, so up stays up, and a mirrored sprite must still be drawn.
    EXPECT_EQ(At(80, 90), Red);
    EXPECT_EQ(At(80, 70), Green);
    // Five pixels left of the sprite's edge at 60.
    EXPECT_EQ(At(55, 70), Black);
    EXPECT_EQ(renderer.Statistics().drawables, 1u);
    // Pixel 80 is 20 to the right of the middle, which is one unit, and likewise upwards: (101,
    // 1).
    EXPECT_LT(Distance(Camera::Main()->WindowToWorld({80, 80}), {101, 1}), 0.001f);
}

TEST_F(RendererTest, ANewSceneFillsAPageOfItsOwnPictures) {
    // Each scene shows a picture that fills the window. The first one's, seen whole, takes its page's texture to 512
    // rows; the second one's would fit in the fewest.
    for (const auto& [scene, side] : {std::pair{"tall", 300}, std::pair{"short", 10}}) {
        // Scaled by 20 the picture is 400 pixels wide in a window of 120, so it covers every pixel
        // whatever its side.
        Templates::Define(scene, R"(<Node><Camera size="3"/><SpriteRenderer scale="20 20"/></Node>)");
        // The name and side are captured by value, as the function runs later, when the scene is
        // loaded, and the loop's variables are gone by then.
        Scenes::Register(scene, [scene, side] {
            Node& node = Templates::Instantiate(scene);
            node.GetComponentInChildren<SpriteRenderer>()->SetSprite(Picture(side, [](int, int) { return Red; }));
        });
    }
    // Draws a frame first, so that the textures recorded are those of the scene now on show, and
    // leaves out the entries without columns.
    const auto rowsOfTextures = [this] {
        Shoot();
        std::vector<int> rows;
        for (const RenderDevice::Recording::Texture& texture : renderer.RecordFrame().textures) {
            if (texture.columns > 0) {
                rows.push_back(texture.rows);
            }
        }
        return rows;
    };

    Scenes::Load("tall");
    engine.Advance(40ms);
    EXPECT_EQ(rowsOfTextures(), std::vector{512});
    EXPECT_EQ(At(60, 60), Red);
    Scenes::Load("short");
    engine.Advance(40ms);
    // Had the small picture been put on the page of the scene before, the texture would still have
    // 512 rows.
    EXPECT_EQ(rowsOfTextures(), std::vector{256});
    EXPECT_EQ(At(60, 60), Red);
}

TEST_F(RendererTest, AFrameLooksOnlyAtTheDrawablesThatRun) {
    // A pool of numbers and shots put away, as a crowd keeps hundreds of, and a few in use.
    constexpr int Pooled = 500;
    // The counts below would be 505 if a frame went through the whole pool.
    constexpr int InUse = 5;
    Node& pool = Build(R"(<Node><Camera size="6"/></Node>)");
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < Pooled + InUse; ++i) {
        Node& node = Node::Create("shot", &pool);
        sprites.push_back(&node.AddComponent<SpriteRenderer>());
        sprites.back()->SetSprite(RedOverGreen());
        // The first five stay active; the 500 after them are put away.
        node.SetActive(i < InUse);
    }
    renderer.Capture();
    EXPECT_EQ(renderer.Statistics().drawables, InUse);
    EXPECT_EQ(renderer.Statistics().looked, InUse);

    // Taken out of the pool, disabled by itself, and destroyed while in use.
    sprites[InUse]->GetNode().SetActive(true);
    // One comes in and two go out: 5 + 1 - 1 - 1 leaves four.
    sprites[0]->SetEnabled(false);
    sprites[1]->GetNode().Destroy();
    // A step without any time in it follows the destruction, before the next frame is counted.
    engine.Step(0ms);
    renderer.Capture();
    EXPECT_EQ(renderer.Statistics().drawables, InUse - 1);
    EXPECT_EQ(renderer.Statistics().looked, InUse - 1);
    // Enabling the component alone, with its node active all along, must put it back among those
    // looked at.
    sprites[0]->SetEnabled(true);
    renderer.Capture();
    EXPECT_EQ(renderer.Statistics().looked, InUse);
}

TEST_F(RendererTest, AFrameCollectsEveryDrawableHoweverFewAndWhereverItsNodeLies) {
    // The collection fetches three stages ahead: drawables, their nodes and their parents' transforms. However many
    // run, fewer than each stage's distance or more, every one is drawn in its order where its node now is.
    Node& scene = Build(R"(<Node><Camera size="6"/></Node>)");
    for (int count = 1; count <= 14; ++count) {
        Node& arm = Node::Create("arm", &scene);
        Node& hand = Node::Create("hand", &arm);
        // Spreads the recorders over the root, a child, a grandchild and no given parent, so that
        // neighbours in draw order have different parents, or none to fetch.
        Node* const holders[] = {&scene, &arm, &hand, nullptr};
        std::vector<const Drawable*> drawn;
        std::vector<const Drawable*> made;
        for (int i = 0; i < count; ++i) {
            auto& recorder = Node::Create("recorder", holders[i % 4]).AddComponent<Recorder>();
            // Points into this round of the loop. The recorders are destroyed and stepped away at
            // the end of the round, before the vector goes.
            recorder.drawn = &drawn;
            made.push_back(&recorder);
        }
        for (int frame = 0; frame < 3; ++frame) {
            // Both parents move between frames, so bounds kept from the frame before would be
            // wrong for the recorders on the arm and the hand.
            arm.SetLocalPosition({0.5f * static_cast<float>(frame), 0});
            hand.SetLocalRotation(10.0f * static_cast<float>(frame));
            drawn.clear();
            renderer.Capture();
            // Comparing the whole vectors catches a drawable that is skipped, drawn twice or drawn
            // out of turn. All share one layer and order, so the order in which they were made
            // decides.
            EXPECT_EQ(drawn, made) << count << " drawables, frame " << frame;
            for (const Drawable* drawable : made) {
                EXPECT_EQ(drawable->WorldBounds(), drawable->GetNode().WorldTransform().Bounds({{-1, -1}, {1, 1}}));
            }
        }
        for (const Drawable* drawable : made) {
            drawable->GetNode().Destroy();
        }
        arm.Destroy();
        engine.Step(0ms);
    }
}

/// Writes down when it is asked to fetch what it draws, and when it is drawn.
class FetchRecorder : public Drawable {
public:
    std::vector<std::pair<const Drawable*, bool>>* events = nullptr; ///< With true for a drawing.

    void Draw(DrawList&) override { events->emplace_back(this, true); }

protected:
    // The same two-unit square as a Recorder's, well inside the view when the node stands at the
    // origin.
    Rect MeasureBounds() const override { return Transform().Bounds({{-1, -1}, {1, 1}}); }

private:
    // Const, yet it can log, because the vector is reached through a pointer and is not part of
    // this object.
    void PrefetchDrawing() const override { events->emplace_back(this, false); }
};

TEST_F(RendererTest, EachDrawableIsAskedToFetchWhatItDrawsOnceAndAFewDrawablesAhead) {
    // Three kinds of component of the engine's own are checked for alignment here. They write no
    // events, so the log further down holds the recorders' calls only.
    Node& root = Build(R"(<Node><Camera size="6"/><SpriteRenderer/><WorldText text="Ab"/><ParticleSystem/></Node>)");
    // The renderer fetches whole cache lines of a drawable, from its first.
    for (const Drawable* made : root.GetComponentsInChildren<Drawable>()) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(made) % 64, 0u);
    }

    std::vector<std::pair<const Drawable*, bool>> events;
    std::vector<const Drawable*> recorders;
    for (int i = 0; i < 12; ++i) {
        auto& recorder = Node::Create("recorder", &root).AddComponent<FetchRecorder>();
        recorder.events = &events;
        recorders.push_back(&recorder);
        // A type defined in a test has to come out aligned too, so alignment cannot depend on the
        // type being one of the engine's.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&recorder) % 64, 0u);
    }
    renderer.Capture();

    // Drawn in the order they were made, each after it was asked once, with at most four drawn in between.
    std::vector<const Drawable*> drawn;
    // Drawings are collected in turn. For a request, the drawings logged between it and its own
    // drawable's drawing are counted; that drawing itself is not among them, since the range stops
    // before it.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto [recorder, drawing] = events[i];
        if (drawing) {
            drawn.push_back(recorder);
            continue;
        }
        EXPECT_EQ(std::ranges::count(events, std::pair{recorder, false}), 1);
        const auto drawnAt = std::ranges::find(events, std::pair{recorder, true});
        ASSERT_NE(drawnAt, events.end());
        EXPECT_LE(std::count_if(events.begin() + static_cast<std::ptrdiff_t>(i), drawnAt,
                                [](const auto& event) { return event.second; }),
                  4);
    }
    EXPECT_EQ(drawn, recorders);
    // Twelve requests, none of them repeated according to the loop, means that each of the twelve
    // recorders was asked.
    EXPECT_EQ(std::ranges::count_if(events, [](const auto& event) { return !event.second; }), 12);
}

TEST_F(RendererTest, BoundsAreWorkedOutAgainOnlyForWhatMovedOrChanged) {
    // A crowd that stands still, five of them in a group, a label, and a sprite beyond the edge of the view.
    Node& scene = Build(R"(<Node>
        <Camera size="6"/>
        <Node name="group"/>
        <WorldText name="label" text="Chào" fontSize="0.5"/>
        <SpriteRenderer name="beyond" position="7 0"/>
      </Node>)");
    Node& group = *scene.Find("group");
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 20; ++i) {
        // The first five go under the group, the other fifteen directly under the scene.
        Node& node = Node::Create("still", i < 5 ? &group : &scene);
        sprites.push_back(&node.AddComponent<SpriteRenderer>());
        sprites.back()->SetSprite(RedOverGreen());
    }
    auto& beyond = *scene.Find("beyond")->GetComponent<SpriteRenderer>();
    beyond.SetSprite(RedOverGreen());
    const auto measuredInAFrame = [&] {
        renderer.Capture();
        return renderer.Statistics().measured;
    };
    // Twenty sprites, the label and the sprite beyond the edge make 22. The last one is measured
    // as well, since its bounds are what tells that it is out of view, and so only 21 are drawn.
    EXPECT_EQ(measuredInAFrame(), 22u);
    EXPECT_EQ(renderer.Statistics().drawables, 21u);
    EXPECT_EQ(measuredInAFrame(), 0u);

    // Index 10 lies outside the group, so this moves a single drawable.
    sprites[10]->GetNode().SetLocalPosition({1, 0});
    EXPECT_EQ(measuredInAFrame(), 1u);
    group.SetLocalPosition({0, 1});
    // Moving the parent counts for its five children and nobody else.
    EXPECT_EQ(measuredInAFrame(), 5u);
    scene.Find("label")->GetComponent<WorldText>()->SetText("Chào bạn");
    EXPECT_EQ(measuredInAFrame(), 1u);
    // Grown into the view without moving.
    beyond.SetSize({4, 4});
    EXPECT_EQ(measuredInAFrame(), 1u);
    // At x 7 the sprite spanned 6.5 to 7.5, past the view's edge at 6. Four units wide it spans 5
    // to 9 and reaches in.
    EXPECT_EQ(renderer.Statistics().drawables, 22u);
}

TEST_F(RendererTest, KeptBoundsFollowEveryMoveHoweverManyFallInOneCountOfMoves) {
    // A leaf that nothing under it is read from moves without counting a move, so its stamp alone could come twice;
    // each read of its bounds must still find them where its node now is, worked out once for each change.
    Node& scene = Build(R"(<Node><Camera size="6"/><Node name="arm"/><Node name="other" position="2 2"/></Node>)");
    Node& arm = *scene.Find("arm");
    Node& hand = Node::Create("hand", &arm);
    auto& recorder = hand.AddComponent<Recorder>();
    // Reads the bounds twice after a change. The first read must measure once and the second not
    // at all. Measurements() is a total over all drawables, so only its growth is compared, and
    // nothing else may be measured in between.
    const auto expectFollowed = [&](std::string_view after) {
        const std::size_t before = Drawable::Measurements();
        EXPECT_EQ(recorder.WorldBounds(), hand.WorldTransform().Bounds({{-1, -1}, {1, 1}})) << after;
        EXPECT_EQ(Drawable::Measurements() - before, 1u) << after;
        EXPECT_EQ(recorder.WorldBounds(), hand.WorldTransform().Bounds({{-1, -1}, {1, 1}})) << after;
        EXPECT_EQ(Drawable::Measurements() - before, 1u) << after << ", read again";
    };
    expectFollowed("at first");
    // The order matters: moves of the leaf come twice running, then before and after a move of its
    // parent, and again under a new parent. Each follows a read, so there are always kept bounds
    // that could wrongly be taken as current.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"the hand moved", [&] { hand.SetLocalPosition({1, 0}); }},
        {"the hand moved again", [&] { hand.SetLocalPosition({2, 0}); }},
        {"the hand turned", [&] { hand.SetLocalRotation(30); }},
        {"the arm moved", [&] { arm.SetLocalPosition({0, 1}); }},
        {"the hand moved after the arm", [&] { hand.SetLocalPosition({-1, 0}); }},
        {"the arm grew", [&] { arm.SetLocalScale({2, 2}); }},
        {"the hand moved under another node", [&] { hand.SetParent(scene.Find("other")); }},
        {"the hand moved there", [&] { hand.SetLocalPosition({0, -1}); }},
    };
    for (const auto& [after, change] : changes) {
        change();
        expectFollowed(after);
    }
    // Moved back where it was, it is worked out again, to the same bounds.
    const Rect there = recorder.WorldBounds();
    hand.SetLocalPosition({1, 1});
    hand.SetLocalPosition({0, -1});
    // Two moves without a read between them must cost one measurement, not two, and not none
    // although the place is the same.
    expectFollowed("moved away and back");
    EXPECT_EQ(recorder.WorldBounds(), there);
}

TEST_F(RendererTest, ALabelKeepsItsExtentUntilItsTextOrStyleChanges) {
    Node& scene = Build(R"(<Node>
        <Camera size="6"/>
        <WorldText name="label" text="Chào" fontSize="0.5" position="1 2"/>
      </Node>)");
    auto& label = *scene.Find("label")->GetComponent<WorldText>();
    // Each time against a label made afresh with the same text and style, in the same place.
    const auto expectAsFresh = [&](std::string_view after) {
        Node& node = Node::Create("fresh", &scene);
        node.SetLocalPosition(label.GetNode().LocalPosition());
        auto& fresh = node.AddComponent<WorldText>();
        // The style is set before the text here, whereas the label below gets its text first and
        // its style later. The extent must not depend on which came first.
        fresh.SetStyle(label.Style());
        fresh.SetText(label.Text());
        EXPECT_EQ(label.LocalBounds(), fresh.LocalBounds()) << after;
        EXPECT_EQ(label.WorldBounds(), fresh.WorldBounds()) << after;
        // Rules out that both agree merely because both are empty.
        EXPECT_GT(label.LocalBounds().Width(), 0) << after;
        node.Destroy();
    };
    expectAsFresh("at first");
    label.SetText("Chào bạn, xin chào");
    expectAsFresh("a longer text");
    TextStyle bigger = label.Style();
    bigger.size = 1.5f;
    bigger.align = TextAlign::Right;
    label.SetStyle(bigger);
    expectAsFresh("a bigger size aligned right");
    label.GetNode().SetLocalPosition({-2, 0});
    expectAsFresh("moved");

    // Whether it says anything is kept apart from the text, for the plates.
    EXPECT_TRUE(label.HasText());
    label.SetText("");
    EXPECT_FALSE(label.HasText());
    // A blank counts as text, although it shows nothing; only an empty string, or a label never
    // given any, does not.
    label.SetText(" ");
    EXPECT_TRUE(label.HasText());
    EXPECT_FALSE(Node::Create("unsaid", &scene).AddComponent<WorldText>().HasText());
}

TEST_F(RendererTest, ALabelDrawsInTheColourItWasLastGivenFrameAfterFrame) {
    Node& scene = Build(R"(<Node><Camera size="6"/><WorldText name="label" text="Ab" fontSize="2"/></Node>)");
    auto& label = *scene.Find("label")->GetComponent<WorldText>();
    // Counts exact matches only, leaving out alpha. A pixel that took the colour in part, at the
    // edge of a letter, does not count, so the letters are drawn large enough to have fully
    // covered pixels.
    const auto count = [&](Rgba wanted) {
        int found = 0;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                const Rgba pixel = At(x, y);
                found += pixel.r == wanted.r && pixel.g == wanted.g && pixel.b == wanted.b;
            }
        }
        return found;
    };
    // The same colour twice, then another, then the first again, then none: each frame draws in the last one given.
    const Color colours[] = {Colors::Red, Colors::Red, Colors::Green, Colors::Red, Colors::Clear};
    // Looking for both colours in each frame catches a colour kept from the frame before as well
    // as one that is missing. With the clear colour neither may be found.
    for (std::size_t frame = 0; frame < std::size(colours); ++frame) {
        label.SetColor(colours[frame]);
        Shoot();
        EXPECT_EQ(count(Red) > 0, colours[frame] == Colors::Red) << "frame " << frame;
        EXPECT_EQ(count(Green) > 0, colours[frame] == Colors::Green) << "frame " << frame;
    }
}

TEST_F(RendererTest, AFrameSortsOnlyWhatLeftTheLastFramesOrder) {
    Node& scene = Build(R"(<Node><Camera size="6"/><SortingGroup name="group" sortingLayer="Enemy"/></Node>)");
    Node& group = *scene.Find("group");
    // The fixed seed makes a failing run repeat itself.
    std::mt19937 random(7);
    std::vector<const Drawable*> drawn;
    std::vector<Recorder*> recorders;
    const auto add = [&] {
        // About one recorder in five starts in the group. With four layers and three orders there
        // are twelve combinations for 200 recorders, so many of them tie and are told apart only
        // by the rest of their key.
        Node& node = Node::Create("recorder", random() % 5 == 0 ? &group : &scene);
        Recorder& recorder = node.AddComponent<Recorder>();
        recorder.drawn = &drawn;
        recorder.SetSorting(static_cast<SortingLayer>(random() % 4 + static_cast<unsigned>(SortingLayer::Ground)),
                            static_cast<int>(random() % 3));
        recorders.push_back(&recorder);
    };
    // What a sort of all that is in view gives.
    const auto painted = [&] {
        std::vector<std::pair<std::pair<uint64_t, uint64_t>, const Drawable*>> keyed;
        for (const Recorder* recorder : recorders) {
            // The local x is enough to tell what is in view, as the test moves neither of the two
            // parents. Recorders stand either at 0 or at 10, where their two-unit square starts at
            // 9, beyond the edge at 6.
            if (recorder->IsRunning() && recorder->GetNode().LocalPosition().x == 0) {
                const bool grouped = recorder->GetNode().Parent() == &group;
                const uint64_t key = recorder->SortKey();
                keyed.push_back({{grouped ? group.GetComponent<SortingGroup>()->SortKey() : key, key}, recorder});
            }
        }
        std::ranges::sort(keyed);
        std::vector<const Drawable*> order;
        for (const auto& [keys, drawable] : keyed) {
            order.push_back(drawable);
        }
        return order;
    };
    // Every frame is checked against the full sort, so a low count cannot be reached by painting
    // in the wrong order.
    const auto resortedInAFrame = [&] {
        drawn.clear();
        renderer.Capture();
        EXPECT_EQ(drawn, painted());
        return renderer.Statistics().resorted;
    };
    for (int i = 0; i < 200; ++i) {
        add();
    }
    // The first frame has no order to start from, so its count is left unchecked.
    resortedInAFrame();
    EXPECT_EQ(resortedInAFrame(), 0u) << "nothing changed";
    recorders[20]->BringToFront();
    recorders[21]->BringToFront();
    EXPECT_LE(resortedInAFrame(), 2u);

    // Brought to the front, put in another order, put away and taken out, out of view, made, and moved in and out of
    // the group: each frame is painted in order, and sorts a few.
    constexpr int Frames = 50;
    constexpr int Changes = 4;
    std::size_t resorted = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        for (int change = 0; change < Changes; ++change) {
            // Refers to the component and not to the vector's element, so add() may grow the
            // vector without harming it.
            Recorder& recorder = *recorders[random() % recorders.size()];
            Node& node = recorder.GetNode();
            switch (random() % 6) {
                case 0:
                    recorder.BringToFront();
                    break;
                case 1:
                    recorder.SetSortingOrder(static_cast<int>(random() % 3));
                    break;
                case 2:
                    node.SetActive(!node.IsActiveSelf());
                    break;
                case 3:
                    // Moves it out of view, or back in if it was out.
                    node.SetLocalPosition({node.LocalPosition().x == 0 ? 10.0f : 0.0f, 0});
                    break;
                case 4:
                    add();
                    break;
                default:
                    // Changes sides between the group and the scene, which changes the first part
                    // of its sort key.
                    node.SetParent(node.Parent() == &group ? &scene : &group);
                    break;
            }
        }
        resorted += resortedInAFrame();
    }
    // Each change puts one drawable out of order, and that sets aside at most three.
    EXPECT_LE(resorted, std::size_t{Frames * Changes * 3})
        << "a frame sorts what changed, not the 200 and more in view";
}

TEST_F(RendererTest, AWorldLabelThatReachesUnderAPanelIsNotDrawn) {
    // The fixture registers the render components only; Canvas and Widget have to be known before
    // the XML is built.
    RegisterWidgetComponents(Service<ComponentRegistry>());
    Node& scene = Build(R"(<Node>
        <Camera size="6"/>
        <WorldText text="Dưới" position="-3 -3" fontSize="0.5"/>
        <WorldText text="Ngoài" position="3 3" fontSize="0.5"/>
        <SpriteRenderer position="-3 -3"/>
        <Canvas><Widget name="panel" hidesLabels="true" anchor="bottom-left" pivot="0 0" size="400 400"/></Canvas>
      </Node>)");
    // The sprite shares the hidden label's place, to show that a panel hides labels and nothing
    // else.
    scene.GetComponentInChildren<SpriteRenderer>()->SetSprite(RedOverGreen());
    // The interface hands its panels over as it draws, for the next frame.
    renderer.Capture();
    renderer.Capture();
    EXPECT_EQ(renderer.Statistics().drawables, 2u) << "the label beside the panel and the sprite under it";

    // Two frames are needed again: the first still goes by the panels handed over before the
    // change.
    scene.FindByName("panel")->SetActive(false);
    renderer.Capture();
    renderer.Capture();
    EXPECT_EQ(renderer.Statistics().drawables, 3u);
}

TEST_F(RendererTest, EveryPanelHidesTheLabelsUnderItHoweverManyThereAre) {
    RegisterWidgetComponents(Service<ComponentRegistry>());
    // The panels are tested a block at a time: the one that counts is past the first block, whose others are small
    // and in the far corner.
    std::string corner;
    // Eleven small panels come ahead of the large one in the canvas. None of them reaches a label,
    // so a test that stopped early would leave the label at (-3, -3) drawn.
    for (int each = 0; each < 11; ++each) {
        corner += R"(<Widget hidesLabels="true" anchor="top-right" pivot="1 1" size="4 4"/>)";
    }
    Node& scene = Build(R"(<Node>
        <Camera size="6"/>
        <WorldText text="Dưới" position="-3 -3" fontSize="0.5"/>
        <WorldText text="Ngoài" position="3 3" fontSize="0.5"/>
        <Canvas>)" + corner +
                        R"(<Widget name="panel" hidesLabels="true" anchor="bottom-left" pivot="0 0" size="400 400"/>
        </Canvas>
      </Node>)");
    renderer.Capture();
    renderer.Capture();
    EXPECT_EQ(renderer.Statistics().drawables, 1u) << "only the label beside the panels";

    // The small panels stay active, and both labels show.
    scene.FindByName("panel")->SetActive(false);
    renderer.Capture();
    renderer.Capture();
    EXPECT_EQ(renderer.Statistics().drawables, 2u);
}

TEST_F(RendererTest, TheWordsOfABubbleGiveWayWithTheirBubbleWhereItReachesUnderAPanel) {
    RegisterWidgetComponents(Service<ComponentRegistry>());
    // The bubble reaches under the panel in the corner; its words, in its right half, do not.
    Node& scene = Build(R"(<Node>
        <Camera size="6"/>
        <SpriteRenderer name="bubble" position="-3 -3" size="6 1" mode="sliced"/>
        <WorldText name="words" text="Chào" position="-1 -3" fontSize="0.4"/>
        <Canvas><Widget name="panel" hidesLabels="true" anchor="bottom-left" pivot="0 0" size="200 400"/></Canvas>
      </Node>)");
    // Six units wide about x -3, the bubble spans -6 to 0, and the words stand at -1.
    auto& bubble = *scene.FindByName("bubble")->GetComponent<SpriteRenderer>();
    bubble.SetSprite(RedOverGreen());
    // Ties the words to the bubble: they are hidden with it although they do not touch the panel
    // themselves.
    scene.FindByName("words")->GetComponent<WorldText>()->YieldWith(bubble);
    renderer.Capture();
    renderer.Capture();
    EXPECT_EQ(renderer.Statistics().drawables, 0u) << "neither an empty bubble nor words without one";

    scene.FindByName("panel")->SetActive(false);
    renderer.Capture();
    renderer.Capture();
    EXPECT_EQ(renderer.Statistics().drawables, 2u);
}

// A stamp is prepared once for a sprite, transform and paint, then put down at many places. The
// same places go through DrawSprite into a second list on the same atlas, and the outcome must be
// identical.
TEST_F(RendererTest, AStampDrawsTheVerticesThatItsSpriteDrawsAtEachPlace) {
    Atlas atlas;
    DrawList drawn{atlas};
    DrawList stamped{atlas};
    const Asset<Sprite> sprite = RedOverGreen();
    // Turned, stretched and shrunk so that a level below the first is taken; the first place is out of view and the
    // others cross the edge, lie inside it and land off the pixel grid.
    const Affine transform = Affine::From({0.3f, -0.7f}, 37, {0.42f, -0.23f});
    const Vec2 places[] = {{-500, 20}, {0, 0}, {5.5f, -5.9f}, {1.0f / 3, 2.0f / 7}, {-5.95f, 3}};
    // With a tint, a part transparency and a silhouette, so that each of these has to reach the
    // stamped vertices too.
    const Paint paint{.color = {0.2f, 0.9f, 0.4f, 0.7f}, .silhouette = true};
    for (DrawList* list : {&drawn, &stamped}) {
        list->Begin({Side, Side});
        // Centres the view at ten pixels a unit, so it runs from -6 to 6 both ways and the place
        // at x -500 falls outside.
        list->SetView(Affine::From({Side / 2, Side / 2}, 0, {10, 10}));
    }
    DrawList::Stamp stamp = stamped.StampOf(*sprite, transform, paint);
    for (const Vec2 place : places) {
        Affine moved = transform;
        moved.origin = place;
        drawn.DrawSprite(*sprite, moved, paint);
        stamped.DrawStamp(stamp, place);
    }

    // Four places in view with four vertices each. A place out of view writes nothing in either
    // list.
    ASSERT_EQ(drawn.Vertices().size(), 16u) << "all but the first";
    ASSERT_EQ(stamped.Vertices().size(), drawn.Vertices().size());
    for (std::size_t i = 0; i < drawn.Vertices().size(); ++i) {
        const DrawList::Vertex& a = drawn.Vertices()[i];
        const DrawList::Vertex& b = stamped.Vertices()[i];
        // Compares bytes, which is stricter than comparing floats: a last-digit difference in
        // rounding, or a zero of the other sign, fails.
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0)
            << "vertex " << i << ": " << a.x << ", " << a.y << " against " << b.x << ", " << b.y;
    }
    ASSERT_EQ(stamped.Batches().size(), 1u);
    EXPECT_EQ(stamped.Batches()[0].page, drawn.Batches()[0].page);
    EXPECT_EQ(stamped.Batches()[0].quads, drawn.Batches()[0].quads);
    EXPECT_TRUE(std::ranges::equal(drawn.Indices(), stamped.Indices()));
}

TEST_F(RendererTest, ABatchOfQuadsAloneWritesNoIndicesUntilAShapeOfAnotherKindJoinsIt) {
    Atlas atlas;
    DrawList list{atlas};
    const Asset<Sprite> sprite = RedOverGreen();
    // Expected indices for a run of quads. Quad n uses the vertices 4n to 4n + 3 in two triangles
    // that share the first and third of them, as the check below spells out for two quads.
    const auto quads = [](uint32_t count) {
        std::vector<uint32_t> indices(6 * count);
        DrawList::WriteQuadIndices(0, count, indices.data());
        return indices;
    };
    EXPECT_EQ(quads(2), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    constexpr size_t VertexBytes = sizeof(DrawList::Vertex);
    list.Begin({Side, Side});
    list.SetView(Affine::From({Side / 2, Side / 2}, 0, {10, 10}));
    for (const Vec2 place : {Vec2{-3, 0}, Vec2{0, 0}, Vec2{3, 0}}) {
        list.DrawSprite(*sprite, Affine::From(place));
    }
    // A line's bands are fans of four, as a quad's two triangles are.
    const Vec2 line[] = {{-4, -4}, {4, -4}};
    list.DrawLine({}, line, 0.5f, {Colors::White});
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_TRUE(list.Batches()[0].quads);
    // Three sprites and three bands of the line make six quads, so 36 indices and 12 triangles
    // from 24 vertices. The indices are counted in the batch but not written, so BytesWritten()
    // covers the vertices alone.
    EXPECT_EQ(list.Batches()[0].indexCount, 36u);
    EXPECT_TRUE(list.Indices().empty());
    EXPECT_EQ(list.BytesWritten(), 24 * VertexBytes);
    EXPECT_EQ(list.TriangleCount(), 12u);

    // A quarter of a radial fill is two triangles: the quads before them keep their order, and so does the one after.
    list.DrawFilled(nullptr, {}, {{-2, 2}, {2, 5}}, {Fill::Method::Radial, 0.25f});
    list.DrawSprite(*sprite, Affine::From({0, -2}));
    ASSERT_EQ(list.Batches().size(), 1u);
    const DrawList::Batch& batch = list.Batches()[0];
    EXPECT_FALSE(batch.quads);
    std::vector<uint32_t> painted = quads(6);
    // The fill takes 24 to 29 as two separate triangles, and the sprite after it takes 30 to 33 in
    // the quad pattern, now written out since the batch has indices. Together with the first 36
    // that makes 48 indices, or 16 triangles.
    painted.insert(painted.end(), {24, 25, 26, 27, 28, 29, 30, 31, 32, 30, 32, 33});
    EXPECT_EQ(batch.firstIndex, 0u);
    EXPECT_EQ(batch.indexCount, painted.size());
    EXPECT_TRUE(std::ranges::equal(list.Indices(), painted));
    EXPECT_EQ(list.BytesWritten(), 34 * VertexBytes + painted.size() * sizeof(uint32_t));
    EXPECT_EQ(list.TriangleCount(), 16u);

    // The next frame starts without indices again, however many quads it draws.
    list.Begin({Side, Side});
    list.SetView(Affine::From({Side / 2, Side / 2}, 0, {10, 10}));
    constexpr uint32_t Many = 5000;
    for (uint32_t quad = 0; quad < Many; ++quad) {
        // The places run from x -4 to 4 and repeat, all of them in view, so no quad is dropped and
        // 5000 of them give 20,000 vertices in a single batch.
        list.DrawSprite(*sprite, Affine::From({static_cast<float>(quad % 9) - 4, 0}));
    }
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_TRUE(list.Batches()[0].quads);
    EXPECT_EQ(list.Batches()[0].indexCount, 6 * Many);
    EXPECT_TRUE(list.Indices().empty());
    EXPECT_EQ(list.BytesWritten(), 4 * Many * VertexBytes);

    // A list whose first shape is of another kind opens its batch with indices of its own, from none at all.
    DrawList fresh{atlas};
    fresh.Begin({Side, Side});
    fresh.SetView(Affine::From({Side / 2, Side / 2}, 0, {10, 10}));
    fresh.DrawFilled(nullptr, {}, {{-2, 2}, {2, 5}}, {Fill::Method::Radial, 0.25f});
    ASSERT_EQ(fresh.Batches().size(), 1u);
    EXPECT_FALSE(fresh.Batches()[0].quads);
    // Nothing was drawn before the fill, so every index counted must be one that it wrote itself.
    EXPECT_EQ(fresh.Batches()[0].indexCount, fresh.Indices().size());
    EXPECT_EQ(fresh.TriangleCount(), 2u);
}

TEST_F(RendererTest, SpritesTextClipsAndBlendsShareOneDrawCall) {
    // The label stands at y 5, near pixel 110, clear of the shapes checked lower down. It is there
    // so that text with an outline is part of the frame whose draw calls are counted.
    Build(R"(<WorldText text="Chào" position="0 5" fontSize="1.5" outline="0.1"/>)");
    const Asset<Sprite> sprite = RedOverGreen();
    Shoot([&](DrawList& list) {
        // The clip keeps x 10 to 30 and y 0 to 30 of a sprite that spans 0 to 40 both ways.
        list.PushClip({{10, 0}, {30, 30}});
        list.DrawSprite(*sprite, {}, {{0, 0}, {40, 40}});
        list.PopClip();
        list.FillRect({}, {{20, 0}, {40, 10}}, {.color = Colors::Red, .blend = Blend::Additive});
        list.DrawSprite(*sprite, {}, {{50, 0}, {60, 10}}, {.color = Colors::Blue, .silhouette = true});
    });
    EXPECT_EQ(renderer.Statistics().drawCalls, 1u);
    EXPECT_EQ(At(5, 5), Black);
    EXPECT_EQ(At(15, 35), Black);
    // Uncut, the picture turns from green to red at y 20, so 16 is green. Squeezed into the clip's
    // 30 rows it would turn at 15, and 16 would be red.
    EXPECT_EQ(At(15, 16), Green) << "a clip cuts the picture and does not squeeze it";
    // Red added to the clipped sprite's green gives yellow, which also shows that the rectangle
    // was painted after the sprite.
    EXPECT_EQ(At(25, 5), (Rgba{255, 255, 0, 255}));
    // The picture is green at this spot; as a silhouette it keeps its shape and takes the paint's
    // colour instead.
    EXPECT_EQ(At(55, 2), Blue);
}

TEST_F(RendererTest, SlicesTilesAndFills) {
    const Asset<Sprite> stripes = RedOverGreen();
    // Three red columns inside a border of four. Stretched as a whole over 120 pixels, the red
    // would reach to pixel 30; sliced, it stays at the edge, so pixel 5 is blue already.
    const Asset<Sprite> frame = Picture(12, [](int x, int) { return x < 3 ? Red : Blue; }, 4);
    Shoot([&](DrawList& list) {
        list.DrawSliced(*frame, {}, {{0, 100}, {120, 120}});
        // The shift of 5 puts the seams at y 5, 15 and 25. So 22 lies in the red upper half of the
        // tile from 15 to 25, and 27 in the green lower half of the next. That one would end at 35
        // but is cut at 33, which leaves 34 black.
        list.DrawTiled(*stripes, {}, {{0, 0}, {20, 33}}, {10, 10}, {0, 5});
        list.DrawFilled(nullptr, {}, {{60, 0}, {100, 40}}, {Fill::Method::Radial, 0.25f}, {Colors::Blue});
    });
    EXPECT_EQ(At(1, 110), Red);
    EXPECT_EQ(At(5, 110), Blue);
    EXPECT_EQ(At(15, 22), Red);
    EXPECT_EQ(At(15, 27), Green);
    EXPECT_EQ(At(15, 34), Black);
    // The square's middle is (80, 20), and a quarter of the fill covers the part above and to the
    // right of it. The other two points lie just across its two straight edges.
    EXPECT_EQ(At(98, 38), Blue);
    EXPECT_EQ(At(98, 18), Black);
    EXPECT_EQ(At(78, 38), Black);
}

TEST_F(RendererTest, AConcavePolygonRepeatsItsTexture) {
    // A U whose notch runs from x 1 to 3 above y 1. With no camera in the scene a unit is 10
    // pixels about the middle of the window.
    Node& node = Build(R"(<PolygonRenderer points="0 0, 0 4, 1 4, 1 1, 3 1, 3 4, 4 4, 4 0"/>)");
    node.GetComponent<PolygonRenderer>()->SetSprite(RedOverGreen());
    Shoot();
    // World (3.5, 3.7) lies in the upper half of a repeat and is red; (0.5, 2.2) and (2, 0.2) lie
    // in lower halves and are green.
    EXPECT_EQ(At(95, 97), Red);
    EXPECT_EQ(At(65, 82), Green);
    EXPECT_EQ(At(80, 62), Green);
    // World (2, 2.2), inside the notch. Filling the outline as if it were convex would cover it.
    EXPECT_EQ(At(80, 82), Black);
}

TEST_F(RendererTest, AShrunkPictureIsAveragedNotSampled) {
    // One column in four is red, so the mean is 255 / 4, about 64. Each pixel drawn stands for
    // some seven columns; picking single ones would give 0 or 255 in places.
    const Asset<Sprite> fineLines = Picture(160, [](int x, int) { return x % 4 == 0 ? Red : Black; });
    Shoot([&](DrawList& list) { list.DrawSprite(*fineLines, {}, {{0, 0}, {23, 23}}); });
    for (int x = 0; x < 23; ++x) {
        EXPECT_NEAR(At(x, 10).r, 64, 2);
    }
}

TEST(PixelsTest, HalvingAveragesEachBlockAndRepeatsTheLastRowAndColumn) {
    // Odd and even sides, down to a single pixel, so that blocks reaching past the last row, the
    // last column or both all occur.
    for (const auto [width, height] : {std::pair{1, 1}, {2, 2}, {3, 5}, {17, 4}, {64, 33}}) {
        Pixels source(width, height, {});
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Spreads the values unevenly and gives each channel its own, so a swapped channel
                // or a shifted neighbour changes the mean.
                const auto value = [&](int salt) { return static_cast<uint8_t>((x * 37 + y * 91 + salt) * 53 % 256); };
                source.At(x, y) = {value(0), value(1), value(2), value(3)};
            }
        }
        const Pixels half = source.Halved();
        // Rounds up, so that an odd last column keeps a block: a width of 3 gives 2, and 1 stays
        // 1.
        ASSERT_EQ(half.width, (width + 1) / 2);
        ASSERT_EQ(half.height, (height + 1) / 2);
        for (int y = 0; y < half.height; ++y) {
            for (int x = 0; x < half.width; ++x) {
                // For a width of 3 the second block would take columns 2 and 3; the limit makes it
                // take column 2 twice.
                const int right = std::min(2 * x + 1, width - 1);
                const int below = std::min(2 * y + 1, height - 1);
                const auto mean = [&](uint8_t Pixels::Rgba::* channel) {
                    const int sum = source.At(2 * x, 2 * y).*channel + source.At(right, 2 * y).*channel +
                                    source.At(2 * x, below).*channel + source.At(right, below).*channel;
                    // Adding 2 rounds to the nearest whole value: a sum of 5 gives 1 and a sum of
                    // 6 gives 2.
                    return (sum + 2) / 4;
                };
                const Pixels::Rgba got = half.At(x, y);
                EXPECT_EQ(got.r, mean(&Pixels::Rgba::r)) << width << "x" << height << " at " << x << "," << y;
                EXPECT_EQ(got.g, mean(&Pixels::Rgba::g));
                EXPECT_EQ(got.b, mean(&Pixels::Rgba::b));
                EXPECT_EQ(got.a, mean(&Pixels::Rgba::a));
            }
        }
    }
}

TEST(PixelsTest, AnUnpackedPictureExtrudesInItsOwnRoomAsACopyWould) {
    for (const auto [width, height] : {std::pair{1, 1}, {2, 3}, {5, 1}, {17, 4}, {64, 33}}) {
        Bitmap bitmap{.width = width, .height = height};
        for (int index = 0; index < 4 * width * height; ++index) {
            bitmap.pixels.push_back(static_cast<uint8_t>(index * 53 % 251));
        }
        const Pixels stored(bitmap);
        Pixels unpacked = Pixels::Unpacked(BundleFormat::PackImage(bitmap));
        ASSERT_EQ(unpacked.data, stored.data) << width << "x" << height;
        // The address must stay the same through the extrusion, which holds only if unpacking
        // already reserved enough for the frame of one pixel on every side.
        const Pixels::Rgba* room = unpacked.data.data();
        unpacked.Extrude();
        EXPECT_EQ(unpacked.data.data(), room) << "a second block for " << width << "x" << height;

        // Without the room kept, the same.
        Pixels copied = stored;
        // A plain copy has to reach the same picture, whether or not it must move to a larger
        // block; Extruded() does so too and leaves its source as it was.
        copied.Extrude();
        const Pixels extruded = stored.Extruded();
        ASSERT_EQ(extruded.width, width + 2);
        ASSERT_EQ(extruded.height, height + 2);
        for (const Pixels* framed : {&unpacked, &copied}) {
            ASSERT_EQ(framed->width, width + 2);
            ASSERT_EQ(framed->height, height + 2);
            for (int y = 0; y < height + 2; ++y) {
                for (int x = 0; x < width + 2; ++x) {
                    // The stored picture starts at (1, 1). Limiting the shifted position makes the
                    // frame repeat the nearest edge pixel, and in the corners the corner pixel.
                    const Pixels::Rgba want =
                        stored.At(std::clamp(x - 1, 0, width - 1), std::clamp(y - 1, 0, height - 1));
                    ASSERT_EQ(framed->At(x, y), want) << width << "x" << height << " at " << x << "," << y;
                    ASSERT_EQ(extruded.At(x, y), want);
                }
            }
        }
    }
}

TEST(PixelsTest, AnUnpackedPictureOfTheWrongSizeIsDamaged) {
    // Four by four pixels of four bytes take 64 bytes. The first blob loses its last byte; the
    // second carries 80 for the same stated size. Too little and too much must both be refused.
    std::string blob = BundleFormat::PackImage({.width = 4, .height = 4, .pixels = std::vector<uint8_t>(64, 7)});
    blob.resize(blob.size() - 1);
    EXPECT_THROW(Pixels::Unpacked(blob), std::runtime_error);
    const std::string wider = BundleFormat::PackImage({.width = 4, .height = 4, .pixels = std::vector<uint8_t>(80, 7)});
    EXPECT_THROW(Pixels::Unpacked(wider), std::runtime_error);
}

TEST_F(RendererTest, AbsurdNumbersDrawNothingAndEnd) {
    const Asset<Sprite> sprite = RedOverGreen();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Shoot([&](DrawList& list) {
        // The first sprite has no place and the second no size.
        list.DrawSprite(*sprite, Affine::From({nan, 0}));
        list.DrawSprite(*sprite, Affine::From({50, 50}, 0, {0, 0}));
        // Tiles this small would number 1e11 along each side of the rectangle, so drawing them one
        // by one would never come to an end.
        list.DrawTiled(*sprite, {}, {{0, 0}, {100, 100}}, {1e-9f, 1e-9f});
        list.DrawFilled(sprite.get(), {}, {{0, 0}, {100, 100}}, {.amount = nan});
    });
    EXPECT_EQ(renderer.Statistics().triangles, 0u);
}

TEST_F(RendererTest, ParticlesReportTheirEndOnce) {
    // The burst of 5 and 50 a second over 0.2 seconds would make 15 particles, which the limit
    // holds at 12.
    auto& particles = *Build(R"(<ParticleSystem burst="5" rate="50" duration="0.2" lifetime="0.5" limit="12"/>)")
                           .GetComponent<ParticleSystem>();
    int stops = 0;
    particles.stopped.Add(Callback<>::Unowned([&] { ++stops; }));
    particles.Play();
    // Emission ended at 0.2 seconds but no particle has reached its age of 0.5, so the system has
    // not stopped. Advancing draws frames as well, so the counter is read without a capture: two
    // triangles for each of the 12.
    engine.Advance(400ms);
    EXPECT_EQ(particles.ParticleCount(), 12u);
    EXPECT_EQ(renderer.Statistics().triangles, 24u);
    EXPECT_EQ(stops, 0);
    // The last particles are gone by 0.7 seconds. The rest of this second would show a second
    // report.
    engine.Advance(1s);
    EXPECT_EQ(stops, 1);
}

TEST_F(RendererTest, ASystemWithNoParticlesCostsAFrameNothing) {
    // A crowd's units carry many systems that wait to be played, beside what they show.
    Node& root = Build(R"(<Node><Camera size="6"/></Node>)");
    Node::Create("sprite", &root).AddComponent<SpriteRenderer>().SetSprite(RedOverGreen());
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 8; ++i) {
        systems.push_back(&Node::Create("system", &root).AddComponent<ParticleSystem>());
        // Each burst makes two particles that all live exactly 0.2 seconds, so the counts below do
        // not hang on chance.
        systems.back()->settings = {.duration = 0.1f, .lifetime = {0.2f, 0.2f}, .burst = 2};
    }
    engine.Advance(40ms);
    EXPECT_EQ(renderer.Statistics().looked, 1u) << "the sprite alone";

    systems[3]->Play();
    engine.Advance(20ms);
    EXPECT_EQ(renderer.Statistics().looked, 2u);
    EXPECT_EQ(renderer.Statistics().triangles, 2u + 4u) << "the sprite and two particles";

    // Once its particles have lived out their time, or are cleared, or the system stops running.
    engine.Advance(300ms);
    EXPECT_FALSE(systems[3]->IsPlaying());
    EXPECT_EQ(renderer.Statistics().looked, 1u);
    systems[4]->Play();
    systems[5]->Play();
    engine.Advance(20ms);
    EXPECT_EQ(renderer.Statistics().looked, 3u);
    systems[4]->Clear();
    systems[5]->GetNode().SetActive(false);
    // Captures without letting time pass: clearing and deactivating must take effect by the very
    // next frame, not once the particles would have died.
    renderer.Capture();
    EXPECT_EQ(renderer.Statistics().looked, 1u);
    EXPECT_EQ(renderer.Statistics().triangles, 2u);
}

TEST(Atlas, ForgetsWhatIsNoLongerDrawnButDoesNotThrash) {
    Atlas atlas;
    // Begins frames without marking any page as used, which is how pages grow idle.
    const auto runFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            atlas.BeginFrame();
        }
    };
    // Adds pictures until one lands on another page than the white slot's, which means that the
    // shared page is full. The work is done in the loop's condition, so its body is empty.
    const auto overflow = [&] {
        const uint32_t page = atlas.White().page;
        while (atlas.Add(Pixels(500, 500, {})).page == page) {
        }
        return atlas.White();
    };

    const AtlasSlot big = atlas.Add(Pixels(1000, 1000, {}));
    // A picture not drawn is still held after 200 frames and gone after 400.
    runFrames(200);
    EXPECT_TRUE(atlas.Holds(big));
    runFrames(200);
    EXPECT_FALSE(atlas.Holds(big));

    // This overflow comes long after the start, and the shared page goes with the next frame.
    // Pictures on it that still waited to be uploaded go too, so no upload is left.
    const AtlasSlot stale = overflow();
    runFrames(1);
    EXPECT_FALSE(atlas.Holds(stale));
    EXPECT_TRUE(atlas.TakeUploads().empty());

    // This one comes a single frame after the last forgetting. The page must then stay, however
    // many frames follow, or a scene that needs more than one page would have its pictures placed
    // again and again.
    const AtlasSlot needed = overflow();
    runFrames(500);
    EXPECT_TRUE(atlas.Holds(needed));
}

TEST(Atlas, WhatWasOnShowWhenTheAtlasForgotGoesOnceItIsNoLongerDrawn) {
    Atlas atlas;
    // Marks the given slots' pages after each frame begins, as drawing them would, so each page's
    // last use is known to the frame.
    const auto drawFrames = [&](int count, std::initializer_list<AtlasSlot> shown) {
        for (int frame = 0; frame < count; ++frame) {
            atlas.BeginFrame();
            for (const AtlasSlot& slot : shown) {
                atlas.MarkUsed(slot.page);
            }
        }
    };

    // A loading screen's backdrop and a panel are on show when the old map is forgotten.
    const AtlasSlot loading = atlas.Add(Pixels(1000, 1000, {}));
    const AtlasSlot panel = atlas.Add(Pixels(900, 900, {}));
    drawFrames(5, {loading, panel});
    atlas.Forget();
    // Added after Forget(), so it falls under the ordinary idle limit, unlike the two pictures
    // that were on show at that moment.
    const AtlasSlot backdrop = atlas.Add(Pixels(1000, 800, {}));
    drawFrames(10, {loading, panel, backdrop});

    // The loading screen closes, and its page goes at once; a picture that came after waits out the idle frames.
    drawFrames(2, {panel});
    EXPECT_FALSE(atlas.Holds(loading));
    EXPECT_TRUE(atlas.Holds(backdrop));
    // With the 2 frames before, the backdrop has now gone 300 frames without use and is still
    // held; two more and it is dropped.
    drawFrames(298, {panel});
    EXPECT_TRUE(atlas.Holds(backdrop));
    drawFrames(2, {panel});
    EXPECT_FALSE(atlas.Holds(backdrop));

    // What stays on show for a while after is held as long as any other picture once it is no longer drawn.
    drawFrames(300, {});
    // The panel was on show at Forget() as well, but has been drawn for 312 frames since, and so
    // gets the full 300 idle frames and not the quick end that the loading picture met.
    EXPECT_TRUE(atlas.Holds(panel));
    drawFrames(2, {});
    EXPECT_FALSE(atlas.Holds(panel));
}

TEST(Atlas, EachRenditionOfASpriteKeepsItsSlotAndIsPlacedAgainOnceItsPageHasGone) {
    Atlas atlas;
    const Asset<Sprite> sprite = Picture(1000, [](int, int) { return Red; });
    const auto same = [](const AtlasSlot& a, const AtlasSlot& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // The second argument halves the picture that many times and the third asks for its
    // silhouette, so these are three renditions of one sprite.
    const AtlasSlot whole = atlas.SlotOf(*sprite, 0, false);
    const AtlasSlot halved = atlas.SlotOf(*sprite, 1, false);
    const AtlasSlot shape = atlas.SlotOf(*sprite, 0, true);
    EXPECT_FALSE(same(whole, halved));
    EXPECT_FALSE(same(whole, shape));
    EXPECT_FALSE(same(halved, shape));
    // Taking the uploads also empties the list, so a later count shows only what was placed since.
    EXPECT_EQ(atlas.TakeUploads().size(), 3u);

    // Asked for again, in turn and twice running, each rendition is given its own slot, and nothing is placed again.
    for (int round = 0; round < 2; ++round) {
        // Asking twice running covers an answer kept from the last request; changing rendition in
        // between covers one that must not be reused.
        EXPECT_TRUE(same(atlas.SlotOf(*sprite, 0, false), whole));
        EXPECT_TRUE(same(atlas.SlotOf(*sprite, 0, false), whole));
        EXPECT_TRUE(same(atlas.SlotOf(*sprite, 1, false), halved));
        EXPECT_TRUE(same(atlas.SlotOf(*sprite, 0, true), shape));
    }
    EXPECT_TRUE(atlas.TakeUploads().empty());

    // The rendition asked for last, once its page has gone, is placed again.
    atlas.SlotOf(*sprite, 0, false);
    // No page is marked as used in these frames, so the slot handed out last now points to a page
    // that has gone. It must be checked before it is given out again.
    for (int frame = 0; frame < 400; ++frame) {
        atlas.BeginFrame();
    }
    ASSERT_FALSE(atlas.Holds(whole));
    EXPECT_TRUE(atlas.Holds(atlas.SlotOf(*sprite, 0, false)));
    EXPECT_EQ(atlas.TakeUploads().size(), 1u);
}

TEST(Atlas, PaintsItsUploadsTogetherAndHandsThemOverInTheirOrder) {
    Atlas atlas;
    std::vector<Asset<Sprite>> sprites;
    std::vector<std::pair<Rgba, int>> placed;
    // Enough to be painted on several threads, and one picture larger than is painted at once with others.
    for (int index = 0; index < 40; ++index) {
        // The red part differs for each index, up to 39 * 6 = 234, so a picture handed over out of
        // turn is recognised by its colour.
        const Rgba color{static_cast<uint8_t>(index * 6), 0, static_cast<uint8_t>(255 - index), 255};
        const int side = index == 20 ? 1600 : 64;
        sprites.push_back(Picture(side, [color](int, int) { return color; }));
        // Every other picture is asked for at half size. With the frame of one pixel on each side,
        // a side of 64 gives 66 or 34, and the large one at index 20 gives 1602.
        const int level = index % 2;
        atlas.SlotOf(*sprites.back(), level, false);
        placed.emplace_back(color, (side >> level) + 2);
    }
    std::vector<std::pair<Rgba, int>> painted;
    atlas.PaintUploads([&](const Atlas::Painted& picture) {
        EXPECT_FALSE(picture.failure);
        const Pixels& pixels = picture.pixels;
        // One colour fills each picture, and averaging leaves it unchanged, so the middle pixel
        // identifies it at either level.
        painted.emplace_back(pixels.At(pixels.width / 2, pixels.height / 2), pixels.width);
    });
    ASSERT_EQ(painted.size(), placed.size());
    for (std::size_t index = 0; index < placed.size(); ++index) {
        EXPECT_EQ(std::memcmp(&painted[index].first, &placed[index].first, sizeof(Rgba)), 0) << index;
        EXPECT_EQ(painted[index].second, placed[index].second) << index;
    }
    // Painting takes the uploads off the list, so there is nothing left to take.
    EXPECT_TRUE(atlas.TakeUploads().empty());
}

TEST(Atlas, HandsBackTheHeapThatAFreshPagesFirstPaintingLeftFree) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "a sanitizer keeps memory its own way";
#endif
#endif
    // As a shown window has it, with one heap for all threads; but the library keeps all that lies free at its top.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // Blocks under 1 MiB now come from the heap, and worker threads share the one whose top is
    // measured. With the trim threshold at 1 GiB the library does not return free memory unasked,
    // so a small remainder at the end shows that it was handed back explicitly.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    Atlas atlas;
    // Forgetting and beginning a frame before anything is added makes the pictures below the first
    // painting of a fresh page.
    atlas.Forget();
    atlas.BeginFrame();
    std::vector<Asset<Sprite>> sprites;
    for (int index = 0; index < 12; ++index) {
        sprites.push_back(Picture(200, [](int, int) { return Red; }));
        atlas.SlotOf(*sprites.back(), 0, false);
    }
    atlas.PaintUploads([](const Atlas::Painted&) {});
    // Reads what lies free at the top of the heap before the trim threshold is lowered again,
    // since the lower one could let the library shrink the heap itself.
    const std::size_t keptFree = mallinfo2().keepcost;
    mallopt(M_TRIM_THRESHOLD, 128 << 10);
    mallopt(M_ARENA_MAX, 0);
    // Twelve pictures of 160 KB were unpacked at once.
    EXPECT_LT(keptFree, std::size_t{1} << 20);
}

TEST(Atlas, SharedPagesFillInTheOrderInWhichTheyOpenedWhereverTheyLie) {
    Atlas atlas;
    // Added before the white slot is asked for, so that the big picture's page comes first in the
    // list and the shared one after it.
    const AtlasSlot big = atlas.Add(Pixels(1000, 1000, {}));
    const AtlasSlot first = atlas.White();
    for (int frame = 0; frame < 400; ++frame) {
        atlas.BeginFrame();
        // Keeps the shared page in use while the big picture's page grows idle and is dropped.
        atlas.MarkUsed(first.page);
    }
    ASSERT_FALSE(atlas.Holds(big));

    // The second shared page takes the place that the big picture left, ahead of the first in the list.
    AtlasSlot second = first;
    while (second.page == first.page) {
        second = atlas.Add(Pixels(500, 500, {}));
    }
    EXPECT_EQ(second.page, big.page);
    // The small picture still fits on the older page. Searching by place in the list would put it
    // on the newer one, which now comes first.
    EXPECT_EQ(atlas.Add(Pixels(4, 4, {})).page, first.page);
}

} // namespace
} // namespace solvarin
