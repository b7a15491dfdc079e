#include "core/PubSub.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "tests/world/WorldFixture.hpp"
#include "ui/Panelbase.hpp"
#include "ui/PopupBase.hpp"
#include "ui/manager/PopupRegistry.hpp"

namespace solvarin {
namespace {

struct Probe : PopupBase {
    void Init(UiManager& ui) override {
        PopupBase::Init(ui);
        ++inits;
    }

    // The counter rises before the throw, so a disposal that fails is still counted.
    void Dispose() override {
        ++disposals;
        if (isFaulty) {
            throw std::runtime_error("faulty");
        }
    }

    int inits = 0;
    int disposals = 0;
    bool isFaulty = false;
};

/// A record of the bus.
struct Nudge : IMessagePubSub {};

// Form subscribes and the tests publish through this one scope; a different name on either side
// would leave the nudges unheard.
Scope& Bus() {
    return PubSub::Scope("ProbeScope");
}

/// A screen that takes data and listens while it is open.
struct Form : PopupBase {
    static constexpr PopupRow Row{"ProbeForm", "Test/Form"};

    using PopupBase::ConfirmThenSend;
    using PopupBase::IsAwaitingAnswer;
    using PopupBase::Listen;
    using PopupBase::Show;

    // This overload would hide the parameterless Show of the base, which is why the class also
    // brings that one in with a using declaration.
    void Show(int value) {
        PopupBase::Show();
        shown = value;
    }

    // Runs once per opening: calling Show on a form that is already open changes its data but does
    // not come here again, so the listeners are not doubled.
    void OnOpen() override {
        ++openings;
        Listen(changed, {this, [this] { ++heard; }});
        Listen<Nudge>(Bus(), {this, [this] { ++nudged; }});
        // A listener of one of its parts ends with the screen's too.
        Listen(changed, {&Send(), [this] { ++heardBySend; }});
    }

    Button& Send() { return *GetNode().Find("send")->GetComponent<Button>(); }

    Event<> changed;
    Event<> answered;
    int openings = 0;
    int heard = 0;
    int heardBySend = 0;
    int nudged = 0;
    int shown = 0;
};

/// A HUD panel that listens for its life, or until it is told to stop.
struct Panel : Panelbase {
    using Panelbase::EndListening;

    // Dereferences the source, so it must be set before Start, which leads here.
    void Init() override {
        Listen(*source, {this, [this] { ++heard; }});
    }

    Event<>* source = nullptr;
    int heard = 0;
};

constexpr PopupRow Window{"ProbeWindow", "Test/Window"};
// The fixed HUD layer is what exempts this popup from CloseAllPopup. Its template also lacks
// active="false", unlike the window's, so it tests that a newly made popup is hidden regardless.
constexpr PopupRow Pinned{"ProbePinned", "Test/Pinned", PopupLayer::FixedHud};

class PopupRegistryTest : public WorldFixture {
protected:
    // The base comes first because it sets up the services used below. Components must be
    // registered before a template naming them is instantiated.
    void SetUp() override {
        WorldFixture::SetUp();
        for (const char* name : {"ProbeWindow", "ProbePinned", "ProbePage"}) {
            Service<ComponentRegistry>().Add<Probe>(name);
        }
        RegisterScreen<Form>(Service<ComponentRegistry>());
        Templates::Define("Test/Form", R"(<ProbeForm active="false"><Button name="send"/></ProbeForm>)");
        Templates::Define("Test/Window", R"(<ProbeWindow active="false"><ProbePage name="page"/></ProbeWindow>)");
        Templates::Define("Test/Pinned", "<ProbePinned/>");
    }

    static PopupRegistry& Popups() { return Ui().Screens(); }
    // Makes the popup if there is none yet, so use Find to ask whether one exists. The cast to a
    // reference throws if the component is not a Probe.
    static Probe& Get(const PopupRow& row) { return dynamic_cast<Probe&>(*Popups().Get(row)); }
};

TEST_F(PopupRegistryTest, APopupIsMadeOnceAndHiddenAndAgainOnlyIfDestroyed) {
    // Closing a popup that was not yet made must not create it.
    Popups().Close(Pinned);
    EXPECT_EQ(Popups().Find(Pinned), nullptr);

    Probe& popup = Get(Pinned);
    EXPECT_EQ(&Get(Pinned), &popup);
    EXPECT_EQ(popup.inits, 1);
    EXPECT_EQ(Game().IsCantGetInput(), 0);

    popup.Show();
    popup.GetNode().Destroy();
    // Destroy takes full effect with the next engine step; after it the blocker is released and
    // Get builds a new instance, whose own init count is again 1.
    engine.Step({});
    EXPECT_EQ(Game().IsCantGetInput(), 0);
    EXPECT_EQ(Get(Pinned).inits, 1);
}

TEST_F(PopupRegistryTest, APageInsideAClosedWindowBlocksNothing) {
    Popups().Show(Window);
    Popups().Show(Window);
    // The window and the page inside it count one each; the second Show adds nothing.
    EXPECT_EQ(Game().IsCantGetInput(), 2);

    Popups().Close(Window);
    // The page's own flag stays on while its parent is hidden, so blocking has to follow
    // visibility in the hierarchy and not that flag.
    EXPECT_TRUE(Get(Window).GetNode().Find("page")->IsActiveSelf());
    EXPECT_EQ(Game().IsCantGetInput(), 0);
}

TEST_F(PopupRegistryTest, ClosingAllSparesTheFixedLayerAndSurvivesAFaultyPopup) {
    Popups().Show(Window);
    Popups().Show(Pinned);
    Get(Window).isFaulty = true;

    // The window throws while being disposed, yet closing must carry on. The second call finds it
    // closed and does not dispose of it again, hence one disposal; the one remaining blocker is
    // the pinned popup.
    Popups().CloseAllPopup();
    Popups().CloseAllPopup();
    EXPECT_EQ(Get(Window).disposals, 1);
    EXPECT_TRUE(Get(Pinned).IsShown());
    EXPECT_EQ(Game().IsCantGetInput(), 1);
}

TEST_F(PopupRegistryTest, AScreenThatTheClientLacksWarnsOnceAndBlocksNothing) {
    constexpr PopupRow Absent{"NoSuchScreen", "@PopupSuKien/NoSuchScreen"};
    LogCapture log;
    Popups().Show(Absent);
    Popups().ShowWhenLoaded(Absent);
    EXPECT_EQ(Popups().Get(Absent), nullptr);
    // Show, ShowWhenLoaded and Get all fail on the same row, but one line is logged for the three.
    EXPECT_EQ(log.lines, Lines{"This client has no screen NoSuchScreen"});
    EXPECT_EQ(Game().IsCantGetInput(), 0);
}

TEST_F(PopupRegistryTest, APopupOfABundleOpensOnceItIsLoaded) {
    constexpr PopupRow Bundled{"ProbeWindow", "@Json/Window"};
    Templates::Define(Bundled.templatePath, R"(<ProbeWindow active="false"/>)");
    Popups().ShowWhenLoaded(Bundled);
    Popups().ShowWhenLoaded(Bundled);
    // Two requests for the same bundled popup must end in one instance, not two stacked ones.
    EXPECT_EQ(Ui().GetPopupLayer().ChildCount(), 1);
    EXPECT_TRUE(Get(Bundled).IsShown());
}

TEST_F(PopupRegistryTest, AScreenOpensByItsClassWithItsDataAndByTheNameOfItsRow) {
    Form* form = Popups().Open<Form>(7);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->shown, 7);
    EXPECT_EQ(Popups().Find<Form>(), form);
    Popups().Close<Form>();
    EXPECT_FALSE(form->IsShown());

    Popups().Open("ProbeForm");
    EXPECT_TRUE(form->IsShown());
    Popups().Close("ProbeForm");
    EXPECT_FALSE(form->IsShown());
    EXPECT_EQ(Service<ScreenList>().Find("ProbeForm")->templatePath, "Test/Form");

    LogCapture log;
    Popups().Open("NoSuchScreen");
    Popups().Open("NoSuchScreen");
    EXPECT_EQ(log.lines, Lines{"This client has no screen NoSuchScreen"});
}

TEST_F(PopupRegistryTest, WhatAScreenListensToEndsWhenItClosesAndOpeningAgainListensOnce) {
    Form& form = *Popups().Open<Form>(1);
    // Shows the form while it is open; a second subscription would make each count below 2.
    form.Show(2);
    form.changed();
    Bus().Publish(Nudge{});
    EXPECT_EQ(form.openings, 1);
    EXPECT_EQ(form.heard, 1);
    EXPECT_EQ(form.heardBySend, 1);
    EXPECT_EQ(form.nudged, 1);

    form.Close();
    form.changed();
    Bus().Publish(Nudge{});
    EXPECT_EQ(form.heard, 1);
    EXPECT_EQ(form.heardBySend, 1);
    EXPECT_EQ(form.nudged, 1);
    EXPECT_TRUE(form.changed.Empty());
    EXPECT_TRUE(Bus().Subscribers<Nudge>().Empty());

    form.Show(3);
    form.changed();
    Bus().Publish(Nudge{});
    EXPECT_EQ(form.heard, 2);
    EXPECT_EQ(form.nudged, 2);
    // Two listeners on this event: the form's own and the one owned by its button.
    EXPECT_EQ(form.changed.Count(), 2u);
    EXPECT_EQ(Bus().Subscribers<Nudge>().Count(), 1u);
    form.Close();
}

TEST_F(PopupRegistryTest, AScreenClosesSafelyAfterAnEventItListenedToIsGone) {
    Form& form = *Popups().Open<Form>(1);
    {
        // The event dies before the screen that listens to it, so Close must not reach into it
        // when it ends the subscriptions.
        Event<> shortLived;
        form.Listen(shortLived, {&form, [] {}});
    }
    form.Close();
    EXPECT_FALSE(form.IsShown());
}

TEST_F(PopupRegistryTest, ASendKeepsItsButtonLockedUntilTheAnswerTheCloseOrTheTimeout) {
    Form& form = *Popups().Open<Form>(1);
    int sent = 0;
    const auto send = [&] { ++sent; };

    // On yes, it sends and waits for the answer; a second tap while it waits sends nothing.
    form.ConfirmThenSend(form.Send(), "Gửi đi?", form.answered, send);
    EXPECT_EQ(sent, 0);
    Answer(true);
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(form.Send().IsInteractable());
    // An empty question skips the prompt and sends directly; here the button is still locked, so
    // the count stays at 1.
    form.ConfirmThenSend(form.Send(), {}, form.answered, send);
    EXPECT_EQ(sent, 1);
    form.answered();
    EXPECT_TRUE(form.Send().IsInteractable());
    EXPECT_TRUE(form.answered.Empty());

    // No sends on no.
    form.ConfirmThenSend(form.Send(), "Gửi đi?", form.answered, send);
    Answer(false);
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(form.Send().IsInteractable());

    // Without an answer, closing the screen or the wait's end opens the button again.
    form.ConfirmThenSend(form.Send(), {}, form.answered, send);
    form.Close();
    EXPECT_TRUE(form.Send().IsInteractable());
    form.Show(1);
    form.ConfirmThenSend(form.Send(), {}, form.answered, send);
    // One send from the confirmed question, one before the close and one after reopening make 3;
    // the locked tap and the refusal added none.
    EXPECT_EQ(sent, 3);
    // The cast drops any fraction of a second, and the extra second makes sure that the wait has
    // run out.
    engine.Advance(std::chrono::seconds(static_cast<int>(PopupBase::AnswerWaitSeconds) + 1));
    EXPECT_TRUE(form.Send().IsInteractable());
    EXPECT_FALSE(form.IsAwaitingAnswer());
}

TEST_F(PopupRegistryTest, APanelListensUntilItStopsOrIsDestroyed) {
    Event<> changed;
    Node& node = Node::Create("panel", &Ui().GetPopupLayer());
    Panel& panel = node.AddComponent<Panel>();
    panel.source = &changed;
    panel.Start(Ui());
    changed();
    EXPECT_EQ(panel.heard, 1);

    panel.EndListening();
    changed();
    EXPECT_EQ(panel.heard, 1);
    EXPECT_TRUE(changed.Empty());

    // Calls Init directly to subscribe again, so that destroying the node has a live listener to
    // end.
    panel.Init();
    EXPECT_EQ(changed.Count(), 1u);
    node.Destroy();
    engine.Step({});
    EXPECT_TRUE(changed.Empty());
}

} // namespace
} // namespace solvarin
