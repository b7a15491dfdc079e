/*
 * Drives the notice canvas as a player would, with taps, typing and passing time, and checks what
 * is shown and which callbacks run. The fixture instantiates the canvas from its template and
 * gathers answers in one list, so a test can see their order and that none came twice. Panels
 * slide in and out, so most steps are followed by a pass of 300 ms to let the movement finish.
 * Toasts, yes/no dialogs, input dialogs, server notices and the loading overlay are each taken
 * through their life this way.
 */
#include "core/notices/CanvasNotice.hpp"

#include "core/CoreComponents.hpp"
#include "engine/platform/Credentials.hpp"
#include "engine/platform/Preferences.hpp"
#include "protocol/records/ChatRecords.hpp"
#include "tests/engine/widgets/UiFixture.hpp"

namespace solvarin {
namespace {

using testing::Contains;
using testing::ElementsAre;

class CanvasNoticeTest : public UiFixture {
protected:
    CanvasNoticeTest() {
        // The components must be registered before the template is instantiated, because the
        // template refers to them.
        RegisterCoreComponents(Service<ComponentRegistry>());
        notice = &Templates::Instantiate<CanvasNotice>(CanvasNotice::TemplatePath);
        Frame();
    }

    static bool Shows(std::string_view name) { return Named(name).IsActiveInHierarchy(); }

    // The text is captured by value, so the callback can outlive this call. It is bound to the
    // fixture as its owner.
    Callback<> Answer(std::string answer) {
        return {this, [this, answer] { answers.push_back(answer); }};
    }

    // Records whatever the input field held when the dialog was answered, where Answer records a
    // fixed word.
    Callback<std::string> TypedAnswer() {
        return {this, [this](const std::string& text) { answers.push_back(text); }};
    }

    CanvasNotice* notice;
    std::vector<std::string> answers;
};

TEST_F(CanvasNoticeTest, ANewToastReplacesTheOldAndHasItsFullTime) {
    notice->ShowTextNotice("một");
    Pass(1s);
    notice->ShowTextNotice("hai");
    // By now 3.2 s have passed since the first toast and 2.2 s since the second. A timer left over
    // from the first would have closed the panel about a second ago.
    Pass(2200ms);
    EXPECT_THAT(Texts(), ElementsAre("hai"));
    Pass(100ms);
    EXPECT_THAT(Texts(), ElementsAre());
}

TEST_F(CanvasNoticeTest, OneButtonClosesBothToasts) {
    notice->ShowTextNotice("một");
    notice->ShowTextThongBao("hai");
    Pass(300ms);
    Tap("btnCloseThongBao");
    Pass(300ms);
    EXPECT_FALSE(Shows("textNoticeObj") || Shows("thongBaoNoticeObj"));
}

TEST_F(CanvasNoticeTest, ADialogTakesOneAnswerAndDropsOtherRequests) {
    notice->ShowNoticeYesNo("Hỏi", Answer("yes"), Answer("no"));
    EXPECT_TRUE(Shows("BgBlock"));
    // Clicked directly while the dialog is still sliding in. The final list holds no "no", so an
    // answer this early is ignored.
    Get<Button>("noBtn").Click();
    Pass(300ms);
    // A request made while a question is open is discarded, not queued: its text never replaces
    // the first and its callback never runs.
    notice->ShowNoticeYesNo("Bị bỏ", Answer("dropped"));
    EXPECT_THAT(Texts(), Contains("Hỏi"));
    Tap("yesBtn");
    // A second press right after the tap must not answer again.
    Get<Button>("yesBtn").Click();
    Pass(300ms);
    EXPECT_THAT(answers, ElementsAre("yes"));
    EXPECT_FALSE(Shows("yesNoObj") || Shows("BgBlock"));
}

TEST_F(CanvasNoticeTest, ADialogTimesOutUnlessItIsToStay) {
    notice->ShowNoticeYesNo("Hỏi", Answer("yes"), Answer("no"), 2);
    // The two seconds are followed by the time the panel needs to move: it is still there at 2.45
    // s and gone by 2.55 s. Timing out calls neither callback, as the list at the end of the test
    // shows.
    Pass(2450ms);
    EXPECT_TRUE(Shows("yesNoObj"));
    Pass(100ms);
    EXPECT_FALSE(Shows("yesNoObj"));

    // Without a callback for no, that button is hidden. An empty callback for yes is allowed, and
    // tapping it simply closes the dialog.
    notice->ShowNoticeYesNo("Hỏi", {}, {}, 1);
    EXPECT_FALSE(Shows("noBtn"));
    Pass(300ms);
    Tap("yesBtn");
    Pass(300ms);
    // The quit dialog is also given 1, yet it can still be answered after three seconds.
    notice->ShowNoticeYesNoQuit("Thoát", Answer("quit"), 1);
    Pass(3s);
    EXPECT_FALSE(Shows("noBtn"));
    Tap("yesBtn");
    EXPECT_THAT(answers, ElementsAre("quit"));
}

// Mended: a dialog or toast that had been answered went on taking taps, and the dialog its dimmed backdrop too, for
// the quarter of a second in which it slid away over the window behind it.
TEST_F(CanvasNoticeTest, APanelOnItsWayOutLetsTapsThroughToWhatItSlidesOver) {
    // Beneath the notices, in the upper part of the screen that a panel crosses on its way out.
    Show(R"(<Button name="header" text="Tab" anchor="center" position="0 150" size="300 60"/>)");
    int presses = 0;
    Get<Button>("header").Clicked.Add(this, [&presses] { ++presses; });
    // Each entry pairs a way to open a panel with the button that dismisses it.
    const std::pair<std::function<void()>, std::string_view> panels[] = {
        {[this] { notice->ShowNoticeYesNo("Hỏi", Answer("yes"), Answer("no")); }, "noBtn"},
        {[this] { notice->ShowNoticeInputFieldYesNo("Nhập số lượng", TypedAnswer(), TypedAnswer()); },
         "InputFieldnoBtn"},
        {[this] { notice->ShowTextThongBao("Thông báo dài"); }, "btnCloseThongBao"},
    };
    for (const auto& [open, answer] : panels) {
        open();
        Pass(300ms);
        Tap(answer);
        // The taps come 40, 80 and 120 ms after the answer, all within the slide of a quarter of a
        // second. Each must reach the header button beneath.
        for (int tap = 1; tap <= 3; ++tap) {
            Pass(40ms);
            Tap("header");
            EXPECT_EQ(presses, tap) << "tap " << tap << " after " << answer;
            EXPECT_FALSE(Shows("BgBlock"));
        }
        // The count starts again for the next panel, and the pass below lets this one finish
        // leaving before another opens.
        presses = 0;
        Pass(300ms);
    }
    // A question asked while the last slides away comes back in it, and takes its taps.
    notice->ShowNoticeYesNo("Hỏi", Answer("yes"), Answer("no"));
    Pass(300ms);
    Tap("noBtn");
    Pass(40ms);
    // Only 40 ms into the slide the old question no longer counts as open, so this one is accepted
    // where a request during an open question would be dropped.
    notice->ShowNoticeYesNo("Lại hỏi", Answer("again"), Answer("no"));
    Pass(300ms);
    EXPECT_THAT(Texts(), Contains("Lại hỏi"));
    EXPECT_TRUE(Shows("BgBlock"));
    Tap("yesBtn");
    Pass(300ms);
    // The panels opened earlier have left their own answers in the list, so only the presence of
    // this one is checked.
    EXPECT_THAT(answers, Contains("again"));
    EXPECT_FALSE(Shows("yesNoObj"));
}

TEST_F(CanvasNoticeTest, AnAmountStaysWithinItsBounds) {
    notice->ShowNoticeInputFieldYesNo({.Tile = "Nhập số lượng", .YesAction = TypedAnswer(), .MaxValue = 5});
    Pass(300ms);
    const auto& field = Get<InputField>("inputFieldYesNo");
    // The buttons run through both limits in turn: down stops at 1, up goes to 2, the maximum
    // button jumps to 5, another up stays there, down gives 4 and the minimum button returns to 1.
    const std::pair<std::string_view, std::string_view> taps[] = {{"btnGiam", "1"},    {"btnTang", "2"},
                                                                  {"btnTangMax", "5"}, {"btnTang", "5"},
                                                                  {"btnGiam", "4"},    {"btnGiamMin", "1"}};
    for (const auto& [button, shown] : taps) {
        Tap(button);
        EXPECT_EQ(field.Text(), shown) << button;
    }
    // Numbers are pulled into 1 to 5 as they are typed. Text that cannot be read as a number,
    // including one too long for 64 bits, is left as it stands.
    const std::pair<std::string, std::string_view> entries[] = {
        {"99", "5"}, {"0", "1"}, {"-3", "1"}, {"99999999999999999999", "99999999999999999999"}, {"abc", "abc"}};
    Tap("inputFieldYesNo");
    for (const auto& [typed, shown] : entries) {
        // Selects the present text so that the next entry replaces it. Otherwise 0 typed behind 5
        // would make 50 and show 5, not 1.
        Press(Key::A, true);
        Type(typed);
        EXPECT_EQ(field.Text(), shown) << typed;
    }
    Tap("InputFieldyesBtn");
    // The callback receives the field's text, not a checked number, so its receiver must cope with
    // words.
    EXPECT_THAT(answers, ElementsAre("abc"));
}

TEST_F(CanvasNoticeTest, TheOtherInputDialogsTakeFreeText) {
    // Without the step buttons MaxValue has no effect, and 99 is kept. The no callback is handed
    // the typed text as well.
    notice->ShowNoticeInputFieldYesNo(
        {.Tile = "Loa", .NoAction = TypedAnswer(), .NeedBtnTangGiam = false, .MaxValue = 5, .imgTitle = 3});
    Pass(300ms);
    EXPECT_EQ(RectOf("inputFieldYesNo").Size(), (Vec2{500, 200}));
    EXPECT_FALSE(Shows("btnTang") || Shows("txtnnhap"));
    // Typed without tapping the field first, so the dialog must have given it the focus.
    Type("99");
    Tap("InputFieldnoBtn");
    Pass(300ms);

    notice->ShowNoticeInputFieldStringYesNo({.Tile = "Tên", .YesAction = TypedAnswer(), .CharacterLimit = 3});
    Pass(300ms);
    EXPECT_FALSE(Shows("BgBlock"));
    // The limit of 3 counts letters, not bytes, and cuts the name to "Hồn". Return then answers
    // yes.
    Type("Hồng");
    Press(Key::Return);
    EXPECT_THAT(answers, ElementsAre("99", "Hồn"));
}

TEST_F(CanvasNoticeTest, ServerNoticesAreFilledInLiterallyOrFallBack) {
    Assets::Provide("@Json/message_info", AssetKind::Json,
                    R"([{"id":1,"message":"<b>{0}</b> thắng"},{"id":2,"message":"{0} và {1}"},{"id":3,"message":""}])");
    // With no values at all the pattern is shown unfilled, but with too few, one where message 2
    // needs two, the fallback appears. Surplus values are ignored. Markup in the pattern is
    // applied, while markup inside a value is shown as plain characters. The fallback names the id
    // and at most the first value.
    const std::pair<MessagePB, std::string_view> cases[] = {
        {{.messId = 1}, "{0} thắng"},
        {{.messId = 1, .subMesses = {"<color=red>An", "thừa"}}, "<color=red>An thắng"},
        {{.messId = 2, .subMesses = {"<b>a"}}, "Thông báo: 2-<b>a"},
        {{.messId = 3}, "Thông báo: 3"},
        {{.messId = 77, .subMesses = {"a", "b"}}, "Thông báo: 77-a"},
    };
    for (const auto& [message, shown] : cases) {
        notice->HandleServerNotice(message);
        Pass(300ms);
        EXPECT_THAT(Texts(), ElementsAre(shown));
    }
    // All five notices together leave one line in the log, and the exchange empties the list as it
    // is read.
    EXPECT_EQ(std::exchange(log.lines, {}).size(), 1u);
}

TEST_F(CanvasNoticeTest, TheSmallOverlayGoesWithItsOldestTimer) {
    notice->OpenLoad();
    Pass(1s);
    // Closing hides the overlay but leaves its timer of about five seconds running. Reopened at 3
    // s, the overlay is still shown at 4.95 s and gone at 5.05 s, two seconds after it was
    // reopened.
    notice->CloseLoad();
    Pass(2s);
    notice->OpenLoad();
    Pass(1950ms);
    EXPECT_TRUE(Shows("LoaddingImage2"));
    Pass(100ms);
    EXPECT_FALSE(Shows("LoaddingImage2"));
}

TEST_F(CanvasNoticeTest, ClearingDataAsksFirst) {
    Service<Preferences>().SetInt("ID_SERVER", 2);
    Service<Credentials>().Set("token_login", "t");
    notice->ShowButtonClearData();
    for (const char* answer : {"noBtn", "yesBtn"}) {
        // Checked before each round, so the second check proves that answering no has kept the
        // data.
        EXPECT_TRUE(Service<Preferences>().HasKey("ID_SERVER"));
        Tap("btnClearData");
        Pass(300ms);
        Tap(answer);
        Pass(300ms);
    }
    EXPECT_FALSE(Service<Preferences>().HasKey("ID_SERVER"));
    EXPECT_EQ(Service<Credentials>().Get("token_login"), "");
    // Confirming clears preferences and credentials and then asks the engine to quit.
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(CanvasNoticeTest, ShowsTheApplicationsVersion) {
    Show(R"(<Include src="UI/Notices/VersionDisplay"/>)");
    EXPECT_THAT(Texts(), ElementsAre(testing::MatchesRegex("Phiên bản: [0-9]+\\.[0-9.]+")));
}

} // namespace
} // namespace solvarin
