/*
 * Builds small captcha puzzles from markup and checks when they count as solved and which events
 * failed attempts raise. Build starts an empty client, wraps the given markup in a Captcha canvas
 * and returns it; the tests then turn the picture through its component or drag the slider's
 * handle, and ask Success.
 */
#include "world/captcha/idle/OCaptcha.hpp"

#include "engine/templates/Templates.hpp"
#include "tests/support/Journey.hpp"

namespace solvarin::OCaptcha {
namespace {

class OCaptchaTest : public Journey {
protected:
    Captcha& Build(std::string_view puzzle) {
        StartEmptyClient();
        Templates::Define("Puzzle", fmt::format(R"(<Canvas component="Captcha">{}</Canvas>)", puzzle));
        return Templates::Instantiate<Captcha>("Puzzle");
    }
};

TEST_F(OCaptchaTest, APictureStartsWrongAndFailuresAreCounted) {
    Captcha& captcha = Build(R"(<Widget component="CaptchaRotate DialogAnimation"><Widget name="picture"/></Widget>)");
    Object observer;
    std::string heard;
    captcha.captchaEvents.onTooManyFailsEvent.Add(&observer, [&] { heard += 'F'; });
    captcha.captchaEvents.onTooManyResetsEvent.Add(&observer, [&] { heard += 'R'; });
    for (int attempt = 0; attempt < 9; ++attempt) {
        heard += '.';
        captcha.Confirm();
    }
    // Each dot is one failed attempt. The fails event comes after the 4th and the 8th, so its
    // count starts over, while the resets event comes after the 8th and again after the 9th.
    EXPECT_EQ(heard, "....F....FR.R");

    CaptchaRotate& picture = *captcha.GetNode().GetComponentInChildren<CaptchaRotate>();
    // The starting angle is not known here, so the picture is turned until it reports itself
    // right, with 12 turns as the limit.
    for (int turn = 0; turn < 12 && !picture.isPrepared; ++turn) {
        picture.RotateRight();
    }
    captcha.Confirm();
    EXPECT_TRUE(captcha.Success());

    Wait(500ms);
    EXPECT_EQ(picture.GetNode().LocalScale(), (Vec2{1, 1}));
}

TEST_F(OCaptchaTest, ASliderSnapsBackUnlessItReachesTheEnd) {
    Captcha& captcha = Build(R"(<Widget size="400 60">
        <Image name="handle" component="CaptchaSlider" resetOnRelease="true" sprite="Theme/white" anchor="center"
               position="-170 0" size="60 60"/></Widget>)");
    // The handle is 60 wide in a 400 wide track, so it can travel from -170 to 170, which is 340.
    // A drag of 200 stops short and falls back to 0; one of 500 goes past the end and counts as
    // reaching it.
    Drag("handle", {200, 0}, 100ms);
    EXPECT_EQ(captcha.GetNode().GetComponentInChildren<CaptchaSlider>()->GetProgress(), 0);
    EXPECT_FALSE(captcha.Success());

    Drag("handle", {500, 0}, 100ms);
    EXPECT_TRUE(captcha.Success());
}

} // namespace
} // namespace solvarin::OCaptcha
