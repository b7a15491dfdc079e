/*
 * Tests the script steps and the harness beneath them. Most tests build a small scene from
 * templates, run lines of script through `RunStep` and compare the clicks, texts or key times that
 * result; a step that can't be done is expected to throw `StepFailure`. The last tests leave the
 * widgets aside and check the harness itself: the lockstep over the socket, clients in processes
 * of their own, and the review of the log when a `Journey` ends.
 */
#include "engine/base/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Files.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/tweens/Tweens.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "net/SocketManager.hpp"
#include "tests/support/Journey.hpp"
#include "tools/drive/Script.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace solvarin {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Each test starts with an empty client and the scene below, whose buttons write their node's name
// to `clicks`. Buttons from templates that a test adds later are not recorded there.
class DriverTest : public Journey {
protected:
    void SetUp() override {
        StartEmptyClient();
        // The escaped tag in the world text, the hidden label and the inactive shield are there
        // for the tests: the first two must stay out of what `texts` returns, and the shield
        // blocks taps once it is switched on.
        Templates::Define("Test", R"(<Node>
            <Camera/>
            <WorldText text="Làng &lt;b>Aru" position="0 5"/>
            <Canvas>
              <Column size="300 300">
                <Input name="inputName"/>
                <Button name="btnAll" text="Gửi tất cả"/>
                <Button name="btnSend" text="Gửi"/>
                <Label text="Ẩn" active="false"/>
              </Column>
              <Image name="shield" pointer="block" active="false"/>
            </Canvas>
          </Node>)");
        scene = &Templates::Instantiate("Test");
        for (Button* button : scene->GetComponentsInChildren<Button>()) {
            button->Clicked.Add(button, [this, button] { clicks.push_back(button->GetNode().Name()); });
        }
        RunFrame();
    }

    std::string Step(std::string_view line) { return RunStep(*this, line); }

    Node* scene = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(DriverTest, AScriptTapsTypesAndReads) {
    Step(R"(type inputName "cũ")");
    Step(R"(type inputName "Đệ \"tử\" #1"  # replaces the first)");
    // The caption of `btnAll` holds this word too and comes earlier in the column, but the button
    // whose whole caption matches is the one tapped. The next step shows that a part of a caption
    // is enough where no caption matches as a whole.
    Step(R"(tap "Gửi")");
    Step(R"(tap "tất")");
    Step("tap btnSend");
    EXPECT_THAT(clicks, testing::ElementsAre("btnSend", "btnAll", "btnSend"));
    // Texts come with their markup left out, and an input gives what was typed into it. The label
    // that is not active is missing.
    EXPECT_EQ(Step("texts"), "Làng Aru\nĐệ \"tử\" #1\nGửi tất cả\nGửi\n");

    Step(fmt::format("shot {}", (Folder() / "shot.png").string()));
    // A PNG file begins with the byte 0x89 and these three letters, so this tells that an image
    // was written without comparing its pixels.
    EXPECT_THAT(Files::Read(Folder() / "shot.png").value_or(""), testing::StartsWith("\x89PNG"));
}

TEST_F(DriverTest, AScreenThatNoRoadReachesCanBeShown) {
    Templates::Define("Extra", R"(<Canvas order="5"><Button name="btnExtra" text="Thêm"/></Canvas>)");
    Step("show Extra");
    EXPECT_THAT(Step("texts"), HasSubstr("Thêm"));
    // Nothing needs to be checked after this: the step throws if the button can't be tapped.
    Step("tap btnExtra");
}

TEST_F(DriverTest, OneOfSeveralWidgetsOfTheSameNameIsTappedByItsPlace) {
    Templates::Define("Same", R"(<Canvas order="5"><Row anchor="center">
        <Button repeat="3" name="btnSame" text="Cùng ${n}" size="120 60"/>
      </Row></Canvas>)");
    Step("show Same");
    std::vector<std::string> tapped;
    for (Button* button : Scenes::Root().GetComponentsInChildren<Button>()) {
        if (button->GetNode().Name() == "btnSame") {
            // `SetUp` has listened only to the buttons of its own scene, so these get a listener
            // here. It records the caption, since all three share one name.
            button->Clicked.Add(scene, [&tapped, button] { tapped.push_back(button->Caption().Text()); });
        }
    }
    // Places count from 1, and a tap without a place takes the first. The last step combines a
    // place with a part of a caption.
    Step("tap btnSame 2");
    Step("tap btnSame");
    Step(R"(tap "Cùng" 3)");
    EXPECT_THAT(tapped, testing::ElementsAre("Cùng 2", "Cùng 1", "Cùng 3"));
}

TEST_F(DriverTest, ADragScrollsAListToWhatLiesBeyondIt) {
    // Twelve rows of 60 make at least 720 in a view 200 high, so the last one begins out of sight.
    Templates::Define("Long", R"(<Canvas order="5"><ScrollView name="list" size="300 200" anchor="center">
        <Column><Button repeat="12" name="btnRow${n}" text="Hàng ${n}" size="280 60"/></Column>
      </ScrollView></Canvas>)");
    Step("show Long");
    EXPECT_THAT(Step("texts"), Not(HasSubstr("Hàng 12")));
    Step("drag list 0 700");
    Step("wait 500");
    EXPECT_THAT(Step("texts"), HasSubstr("Hàng 12"));
    // The distance is checked as the step is read, and a word in its place fails the step.
    EXPECT_THAT([&] { Step("drag list 0 up"); }, ThrowsMessage<StepFailure>(HasSubstr("not a number")));
}

TEST_F(DriverTest, AFigureInTheWorldIsTappedByItsNameOrItsPlate) {
    struct Figure : Component, PointerHandler {
        void OnPointerClick(const PointerEvent&) override { ++taps; }

        int taps = 0;
    };
    Templates::Define("Figure", R"(<BoxCollider name="elder" position="-7 -4" size="1 2" offset="0 1" trigger="true">
        <WorldText text="Trưởng làng" position="0 3"/>
      </BoxCollider>)");
    // The collider and the text above it are different nodes, but a tap on either must reach this
    // one handler, which makes two taps in all.
    const auto& figure = Templates::Instantiate("Figure").AddComponent<Figure>();
    Tap("elder");
    Tap(Text("Trưởng"));
    EXPECT_EQ(figure.taps, 2);
}

TEST_F(DriverTest, ATapWaitsUntilASlidingButtonHasComeToRest) {
    // Frames that come close together, as on a busy machine catching up, move a slide only a little each.
    frameTime = Milliseconds{2};
    Node& button = *scene->FindByName("btnSend");
    const Vec2 rest = button.Position();
    button.SetPosition(rest + Vec2{0, 600});
    bool resting = false;
    // The slide covers 600 units in 250 ms, which is 125 frames of 2 ms and on average just 4.8
    // units a frame. A check that took so small a step for rest would tap too early.
    Tweens::Move(scene, button, rest, 0.25f).OnComplete({scene, [&] { resting = true; }});
    bool tappedAtRest = false;
    // Copies the state at the moment of the click, so a tap during the slide leaves this false
    // even though the slide ends later.
    button.GetComponent<Button>()->Clicked.Add(scene, [&] { tappedAtRest = resting; });
    Tap("btnSend");
    EXPECT_TRUE(tappedAtRest);
}

TEST_F(DriverTest, AKeyIsHeldForItsTime) {
    int64_t heldMs = 0;
    // Adds 20 ms for each frame that ends with the key down, so 300 ms come to about 15 frames.
    // The wait after the step would show a key that was not let go.
    Engine::Current().On(Phase::EndOfFrame).Add(scene, [&] {
        heldMs += Service<Input>().IsHeld(Key::RightArrow) ? FrameTime.count() : 0;
    });
    Step("key Right 300");
    Step("wait 100");
    EXPECT_NEAR(heldMs, 300, FrameTime.count());

    // A held key lasts across the steps that follow it.
    Step("hold Right");
    Step("wait 200");
    Step("release Right");
    Step("wait 100");
    // The sum runs on from the first part: 300 + 200. Each of the two holds may be off by one
    // frame, hence twice the tolerance.
    EXPECT_NEAR(heldMs, 500, 2 * FrameTime.count());
}

TEST_F(DriverTest, AFailedStepSaysWhyAndWhatWasVisible) {
    // Lies over the buttons and blocks the pointer, so that the first case fails because of what
    // covers the button, not because the button is missing.
    scene->FindByName("shield")->SetActive(true);
    // Each line is paired with a part of the reason it must give. Some fail while the line is
    // read, others only when the screen is searched or a wait runs out, as with 0.5 s, reported as
    // 500 ms.
    const std::pair<const char*, const char*> cases[] = {{"tap btnSend", "shield"},
                                                         {"tap btnNone", "not on the screen"},
                                                         {"wait-for \"Ẩn\" 0.5", "500 ms"},
                                                         {"wait soon", "not a time"},
                                                         {"key Joystick", "no key"},
                                                         {"tap \"Gửi", "not closed"},
                                                         {"tap btnSend twice", "not a count"},
                                                         {"tap btnSend 2", "btnSend 2 is not on the screen"},
                                                         {"tap btnSend 1 2", "too many"},
                                                         {"jump", "no step"},
                                                         {"show Nowhere", "no template Nowhere"},
                                                         {"type inputName", "text is missing"}};
    // Whatever the reason, the message must also list the visible texts, for which the caption of
    // `btnAll` stands here.
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT([&] { Step(line); }, ThrowsMessage<StepFailure>(AllOf(HasSubstr(reason), HasSubstr("Gửi tất cả"))))
            << line;
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(DriverTest, ClientAndSandboxKeepInStep) {
    auto& socket = Service<SocketManager>();
    socket.Connect("127.0.0.1", Server().GamePort());
    RunFrame();
    ASSERT_TRUE(socket.IsConnceted());

    // One frame is enough for the request to arrive, because `RunFrame` settles the socket again
    // after the client has stepped.
    socket.SendMsgBase(SocketManager::GeneratePackage(9, 99));
    RunFrame();
    EXPECT_EQ(Server().RequestBodies({9, 99}).size(), 1u);

    // The lockstep waits for the end of a connection as it does for data, so the client learns of
    // the loss within the next frame.
    Server().CutConnections();
    RunFrame();
    EXPECT_TRUE(socket.WasLost());
}

TEST_F(DriverTest, ASecondClientSaysHowFarItHasGotAndReportsItsFailedLine) {
    SecondClient& good = StartSecondClient();
    SecondClient& bad = StartSecondClient();
    good.Play("wait 300\nsay \"đã tới\"\nwait 50");
    // The script says its word only after 300 ms, so a wait of 100 ms must run out. It leaves the
    // client running, and the longer wait then succeeds.
    EXPECT_THROW(good.WaitForOutput("đã tới", 100ms), StepFailure) << "not before the wait";
    good.WaitForOutput("đã tới", 10s);
    bad.Play("wait 1\nwait-for btnNone 0.1");
    EXPECT_NO_THROW(good.Finish());
    EXPECT_THAT([&] { bad.Finish(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Line 2 failed: wait-for btnNone")));
}

TEST(JourneyFixture, FailsOnALoggedException) {
    struct Faulty : Journey {
        void TestBody() override {
            Guarded("a test", [] { throw std::runtime_error("unforeseen"); });
        }
    };
    // The fixture is a temporary that is destroyed at the end of this statement. Its destructor
    // reviews the log, so the failure is raised while the macro still catches it, and this test
    // passes.
    EXPECT_NONFATAL_FAILURE(Faulty().TestBody(), "unforeseen");
}

} // namespace
} // namespace solvarin
