/*
 * Exercises two startup components that are built from small templates in an otherwise empty
 * client, without going through the boot. The class wheel is judged by the sprite in its middle
 * button, the chat bot by the request that reaches the test server and by the log.
 */
#include "engine/render/Sprite.hpp"
#include "engine/templates/Templates.hpp"
#include "startup/idle/CreateCharacterSpinEvent.hpp"
#include "startup/idle/TelegramApi.hpp"
#include "tests/startup/StartupJourney.hpp"

namespace solvarin {
namespace {

using StartupIdle = StartupJourney;

TEST_F(StartupIdle, TheClassWheelWrapsRoundAndIgnoresAPressWhileItTurns) {
    StartEmptyClient();
    Templates::Define("Wheel", R"(
        <Canvas component="CreateCharacterSpinEvent"
                off="Theme/plus Theme/minus Theme/cross Theme/check Theme/question"
                on="IconClassElement/1 IconClassElement/2 IconClassElement/3 IconClassElement/4 IconClassElement/5">
          <Column name="LeftSpinAnimator" component="Animator">
            <state name="None"><key t="0"/></state>
            <state name="Up1" next="None"><key t="0" move="0 9"/><key t="0.5"/></state>
            <state name="Up2" next="None"><key t="0" move="0 9"/><key t="0.5"/></state>
            <Button repeat="5" name="ListBtnSelectCharacter"><Image name="ListIconCharacterClass"/></Button>
            <Image name="stack1"/>
            <Image name="stack2"/>
          </Column>
        </Canvas>)");
    auto& wheel = Templates::Instantiate<CreateCharacterSpinEvent>("Wheel");
    // Child(2) is the middle one of the five repeated buttons.
    const Image& centre =
        *WaitFor("LeftSpinAnimator").Child(2).FindByName("ListIconCharacterClass")->GetComponent<Image>();

    wheel.Onclick_LeftPanelAnimControl(2);
    // This press comes while the first turn, half a second long, is still running. Had it counted
    // too, the centre would already have moved on from 5 to 1, as the later press shows.
    wheel.Onclick_LeftPanelAnimControl(1);
    Wait(1s);
    EXPECT_EQ(centre.GetSprite(), Assets::Load<Sprite>("IconClassElement/5"));
    wheel.Onclick_LeftPanelAnimControl(1);
    Wait(1s);
    EXPECT_EQ(centre.GetSprite(), Assets::Load<Sprite>("IconClassElement/1"));
}

TEST_F(StartupIdle, TheChatBotGetsTheTextAsOneValueAndItsTokenIsNotLogged) {
    StartEmptyClient();
    Templates::Define(
        "Bot", fmt::format(R"(<TelegramApi address="{}chat" token="secret" chatId="-7"/>)", Server().AccountUrl()));
    // An unescaped & would end the value in a form body, and the server would read just "a".
    Templates::Instantiate<TelegramApi>("Bot").sendToTelegram("a&b");
    // Waiting for the response line lets the whole exchange reach the log before it is searched
    // for the token.
    WaitUntil([this] { return Logged("response "); });
    EXPECT_EQ(WebRequests("chat/botsecret/sendMessage").at(0).Value("text"), "a&b");
    EXPECT_FALSE(Logged("secret"));
}

} // namespace
} // namespace solvarin
