/*
 * Tests how markup templates become nodes with components, against a theme and a frame that the
 * fixture defines for each test. One small component copies its attributes, the other binds to
 * nodes by name. Component names are registered before a template uses them; instantiating then
 * expands includes, styles and placeholders, configures the components and fills the bindings
 * before the binding component's creation hook runs. Mistakes come out as exceptions that name the
 * template and the line.
 */
#include "engine/templates/Templates.hpp"

#include "engine/Engine.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/text/Markup.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

struct Caption : Component {
    void Configure(const Element& element) override {
        text = element.Text("text");
        size = element.Int("size");
        color = element.Colour("color");
    }

    std::string text;
    int size = 0;
    Color color;
};

struct Card : Component {
    // Reads through the binding without a check, so it relies on the title being bound and
    // configured by now. A required name that is not found fails the whole template instead.
    void OnCreate() override { titleAtCreation = title->text; }

    Bound<Caption> title{this, "title"};
    Bound<Caption> frameTitle{this, "frame/title", Presence::Optional};
    BoundList<Caption> stars{this, "star", Presence::Optional};
    std::string titleAtCreation;
};

/// Checks that no list of the tree has room to spare; gives the count of its elements.
std::size_t ExpectTight(const Element& element) {
    EXPECT_EQ(element.attributes.capacity(), element.attributes.size()) << element.tag;
    EXPECT_EQ(element.children.capacity(), element.children.size()) << element.tag;
    std::size_t count = 1;
    for (const Element& child : element.children) {
        count += ExpectTight(child);
    }
    return count;
}

class TemplatesTest : public testing::Test {
protected:
    TemplatesTest() {
        Service<ComponentRegistry>().Add<Caption>("Caption");
        Service<ComponentRegistry>().Add<Card>("Card");
        // The plain Caption style reaches captions that name no style; the loud one is asked for
        // by style="loud" and takes its colour from the theme's value.
        Templates::Define(Templates::ThemePath, R"(
            <Theme>
              <Value name="ink" value="#f00"/>
              <Style name="Caption" size="16"/>
              <Style name="Caption.loud" size="30" color="$ink"/>
            </Theme>)");
        // The heading has no default, so users of the frame pass it, while closable falls back to
        // true. What a user nests inside the frame lands in the slot, under the body.
        Templates::Define("Widgets/Frame", R"(
            <Node name="frame">
              <Caption name="title" text="[${heading}]"/>
              <Node name="close" if="${closable:true}"/>
              <Node name="body"><Slot/></Node>
            </Node>)");
    }

    Engine engine;
};

TEST_F(TemplatesTest, MarkupNamesTheThemesColours) {
    std::size_t index = 0;
    const Markup::Token themed = Markup::Next("<color=$ink>a", index);
    EXPECT_EQ(themed.kind, Markup::Token::Kind::BeginColor);
    EXPECT_EQ(themed.color, *Color::Parse("#f00"));
    // A name that the theme lacks is no tag.
    EXPECT_EQ(Markup::Strip("<color=$nope>a"), "<color=$nope>a");
}

TEST_F(TemplatesTest, IncludesStylesAndBindingsWorkTogether) {
    Templates::Define("Card", R"(
        <Frame component="Card" heading="Quà" closable="false" position="3 4">
          <Caption name="title" style="loud" text="mine"/>
          <Caption name="star" repeat="3" text="${n}"/>
        </Frame>)");
    const Card& card = Templates::Instantiate<Card>("Card");
    Node& node = card.GetNode();

    EXPECT_EQ(card.titleAtCreation, "mine") << "the screen's own name goes before the frame's nearer one";
    EXPECT_EQ(card.title->GetNode().Path(), "frame/body/title");
    EXPECT_EQ(card.title->size, 30);
    EXPECT_EQ(card.title->color, Colors::Red);
    EXPECT_EQ(node.Find("title")->GetComponent<Caption>()->text, "[Quà]");
    EXPECT_EQ(node.Find("close"), nullptr);
    ASSERT_EQ(card.stars.Count(), 3);
    // The repeat counter starts at 1, so the third star reads 3.
    EXPECT_EQ(card.stars[2].text, "3");
    EXPECT_EQ(card.stars[2].size, 16);

    const Node& clone = node.Clone(nullptr);
    EXPECT_EQ(clone.Position(), (Vec2{3, 4}));
    // The clone's binding must lead to its own title, not to that of the node it was copied from.
    EXPECT_TRUE(clone.GetComponent<Card>()->title->GetNode().IsInside(clone));

    // The expanded template is kept for as long as the engine, with no room to spare in any of its lists, though its
    // styles, overrides and slots filled them in one at a time.
    EXPECT_EQ(ExpectTight(*Templates::Find("Card")), 7u);
}

TEST_F(TemplatesTest, EveryMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Captoin/>", "no such component"},
        {"<Caption txet='a'/>", "no attribute \"txet\""},
        {"<Caption size='big'/>", "is not numbers"},
        {"<Caption style='quiet'/>", "no style \"quiet\""},
        {"<Caption color='$paper'/>", "no value \"$paper\""},
        {"<Node component='Card'/>", "nothing is named \"title\""},
        {"<Card><Node name='title'/></Card>", "lacks the component"},
        {"<Frame heading='a'><Node slot='footer'/></Frame>", "no slot \"footer\""},
        {"<Include src='SELF'/>", "includes itself"},
        {"<Node repeat='2000000000'/>", "too large"},
        {"<Node name=/>", "attribute"},
    };
    int number = 0;
    // Taken by value, because the self-including case is rewritten below to name its own path,
    // which is Bad8.
    for (auto [mistake, complaint] : cases) {
        SCOPED_TRACE(mistake);
        const std::string path = "Bad" + std::to_string(number++);
        if (const std::size_t self = mistake.find("SELF"); self != std::string::npos) {
            mistake.replace(self, 4, path);
        }
        // Defining and instantiating are both inside, so the error may come from either. The
        // mistake sits on the second line, after the opening tag.
        const auto build = [&] {
            Templates::Define(path, "<Node>\n" + mistake + "\n</Node>");
            Templates::Instantiate(path);
        };
        // The colon after the path keeps Bad1 from matching an error in Bad10.
        EXPECT_THAT(build, testing::ThrowsMessage<TemplateError>(
                               testing::AllOf(testing::StartsWith(path + ":"), testing::HasSubstr(complaint))));
        // Checked without an engine step in between: a build that fails halfway must already have
        // taken its nodes out of the scene.
        EXPECT_EQ(Scenes::Root().ChildCount(), 0);
    }
    // The faulty template stays defined, and using it again fails at the same place.
    EXPECT_THAT([] { Templates::Instantiate("Bad1"); }, testing::Throws<TemplateError>(testing::Property(
                                                            &TemplateError::what, testing::StartsWith("Bad1:2:"))));
}

} // namespace
} // namespace solvarin
