/*
 * Checks text entry at two levels: the editor alone, which filters and limits what is inserted,
 * and the whole field, driven by simulated taps, keys and composition events. The field tests
 * build a template, give a field the focus, send input and then read its text, what is shown on
 * screen, or who holds the keyboard. Focus comes first, since typing goes to the field that has
 * it.
 */
#include "engine/widgets/controls/InputField.hpp"

#include "engine/platform/Window.hpp"
#include "tests/engine/widgets/UiFixture.hpp"

namespace solvarin {
namespace {

using testing::ElementsAre;
using InputFieldTest = UiFixture;

TEST(TextEditorTest, AdmitsWhatTheKindAndTheLimitAllow) {
    // A limit of 0 means no limit. Otherwise it counts UTF-16 units after accents are composed:
    // the decomposed "Việt" fits in 4, while the emoji takes two units and does not fit beside "a"
    // in 2.
    const struct {
        InputKind kind;
        std::size_t limit;
        std::string_view typed;
        std::string_view text;
    } cases[] = {
        {InputKind::Integer, 0, "-1a-2.3", "-123"},
        {InputKind::Decimal, 0, "1.2.3-", "1.23"},
        {InputKind::Alphanumeric, 0, "a b_ê9", "ab9"},
        {InputKind::Email, 0, "a @b@c.vn", "a@bc.vn"},
        {InputKind::Text, 0, "a\r\n\tb", "ab"},
        {InputKind::Multiline, 0, "a\r\nb", "a\nb"},
        {InputKind::Text, 4, "Vie\u0323\u0302t Nam", "Việt"},
        {InputKind::Text, 2, "a😀", "a"},
    };
    for (const auto& [kind, limit, typed, text] : cases) {
        TextEditor editor;
        editor.kind = kind;
        editor.limit = limit;
        editor.Insert(typed);
        EXPECT_EQ(editor.Text(), text) << typed;
    }
}

TEST(TextEditorTest, AFullFieldKeepsItsTextButTakesAnAccent) {
    TextEditor editor;
    editor.limit = 3;
    editor.SetText("hoa");
    editor.MoveCaret(2);
    editor.Insert("x");
    // The accent merges with the "o" before the caret, so the length stays at 3 and the full field
    // can take it.
    editor.Insert("\u0300");
    EXPECT_EQ(editor.Text(), "hòa");
}

TEST_F(InputFieldTest, EditsByLetterWordAndClipboard) {
    Show(R"(<Input name="f" width="400" text="cũ"/>)");
    const auto& field = Get<InputField>("f");
    Tap("f");
    // The tap selected the old text, so typing replaces it.
    Type("Đồng ý nhé");
    Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "Đồng ý nh");
    // Deleting the word leaves "Đồng ý ". The selection from the start stops before the space, so
    // cutting it leaves " ý ", Delete takes the leading space, and pasting at the end gives "ý
    // Đồng".
    Press(Key::Backspace, true);
    Press(Key::Home);
    Press(Key::RightArrow, true, true);
    Press(Key::X, true);
    Press(Key::Delete);
    Press(Key::End);
    Press(Key::V, true);
    EXPECT_EQ(field.Text(), "ý Đồng");

    Tap(Vec2{-195, 0});
    Type("<b>");
    EXPECT_THAT(Texts(), ElementsAre("<b>ý Đồng"));
}

TEST_F(InputFieldTest, ACompositionShowsButCountsOnlyOnceCommitted) {
    Show(R"(<Input name="f" width="400"/>)");
    auto& field = Get<InputField>("f");
    std::vector<std::string> changes;
    field.TextChanged.Add(this, [&](const std::string& text) { changes.push_back(text); });
    field.Focus();
    Type("Xin ");
    Send({.kind = InputEvent::Kind::Composition, .text = "chao"});
    // While a composition is open, Backspace and Return do not touch the field: the composed
    // letters stay and no change is reported.
    Press(Key::Backspace);
    Press(Key::Return);
    EXPECT_THAT(Texts(), ElementsAre("Xin chao"));
    Type("chào");
    EXPECT_THAT(changes, ElementsAre("Xin ", "Xin chào"));
}

TEST_F(InputFieldTest, APasswordIsNeitherShownNorCopied) {
    Show(R"(<Input name="f" width="400" kind="password" text="mật"/>)");
    Tap("f");
    Press(Key::C, true);
    EXPECT_THAT(Texts(), ElementsAre("•••"));
    EXPECT_EQ(Service<Window>().Clipboard(), "");
}

TEST_F(InputFieldTest, HoldsTheKeyboardOnlyWhileItHasTheFocus) {
    Show(R"(<Column size="300"><Input name="a"/><Input interactable="false"/><Input name="b"/></Column>)");
    std::vector<std::string> submitted;
    Get<InputField>("b").Submitted.Add(this, [&](const std::string& text) { submitted.push_back(text); });
    Tap("a");
    // Tab passes over the field that is not interactable and lands on "b".
    Press(Key::Tab);
    Type("x");
    Send({.kind = InputEvent::Kind::KeyDown, .key = Key::Return});
    EXPECT_THAT(submitted, ElementsAre("x"));
    // The field uses up the key, so the rest of the program does not see Return go down as well.
    EXPECT_FALSE(Service<Input>().WentDown(Key::Return));

    // Destroying "a" has to come last, because every round begins by tapping it.
    const std::function<void()> endings[] = {[&] { Tap(Vec2{500, 0}); }, [&] { Press(Key::Escape); },
                                             [] { Named("a").Destroy(); }};
    for (const auto& end : endings) {
        Tap("a");
        EXPECT_TRUE(Service<Input>().IsKeyboardCaptured());
        end();
        Pass(20ms);
        EXPECT_FALSE(Service<Input>().IsKeyboardCaptured());
    }
}

} // namespace
} // namespace solvarin
