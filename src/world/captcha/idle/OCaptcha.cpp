/*
 * Runs puzzles under a Captcha that counts failures and time and reports through events. Each
 * puzzle registers with the Captcha above it when created and keeps its own isPrepared flag, and
 * Confirm succeeds only if no registered puzzle is unprepared. The rotating picture updates its
 * flag at each turn, while the slider sets its flag at the end of the track and confirms by
 * itself. The pop-in animation and the random sprite are decoration and take no part in this.
 */
#include "world/captcha/idle/OCaptcha.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Time.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/Element.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Widget.hpp"

namespace solvarin::OCaptcha {
namespace {

constexpr float FullTurn = 360;
constexpr float Complete = 100;

} // namespace

void Captcha::Configure(const Element& element) {
    // Passing the present value as the default lets an absent attribute keep the setting's initial
    // value.
    eventsSettings.maxFails = element.Int("maxFails", eventsSettings.maxFails);
    eventsSettings.maxCaptchaResets = element.Int("maxCaptchaResets", eventsSettings.maxCaptchaResets);
    eventsSettings.timeoutSeconds = element.Float("timeoutSeconds", eventsSettings.timeoutSeconds);
}

void Captcha::Confirm() {
    if (std::ranges::any_of(puzzles, [](const auto& puzzle) { return puzzle && !puzzle->isPrepared; })) {
        Fail();
        return;
    }
    captchaEvents.onCaptchaSuccessEvent();
    success = true;
}

// With maxFails 3 and maxCaptchaResets 2, the fourth failure raises the too-many-fails event and
// starts the count again; the eighth does the same and raises the too-many-resets event as well.
void Captcha::Fail() {
    if (++currentFails > eventsSettings.maxFails) {
        captchaEvents.onTooManyFailsEvent();
        currentFails = 0;
        ++failResetCounter;
    }
    if (failResetCounter >= eventsSettings.maxCaptchaResets) {
        captchaEvents.onTooManyResetsEvent();
    }
}

void Captcha::OnFrame() {
    counter += Time::Delta();
    if (counter >= eventsSettings.timeoutSeconds) {
        Log::Error("The captcha {} has timed out", GetNode().Name());
        captchaEvents.onTimeoutEvent();
        // Starting again from 0 reports the timeout once per period instead of on every later
        // frame.
        counter = 0;
    }
}

void Puzzle::OnCreate() {
    captcha = GetNode().GetComponentInParent<Captcha>();
    captcha->RegisterPuzzle(*this);
}

void CaptchaRotate::Configure(const Element& element) {
    rotationSettings.degreeSum = element.Float("degreeSum", rotationSettings.degreeSum);
    rotationSettings.answerRotation = element.Float("answerRotation");
    rotationSettings.rotationSmoothSpeed = element.Float("rotationSmoothSpeed", rotationSettings.rotationSmoothSpeed);
    // The upper limit leaves at least two angles to draw from: a step of 180 gives 0 and 180. With
    // a step of 200 only 0 would remain, and GetRandomRotation would loop forever if 0 were the
    // answer.
    if (rotationSettings.degreeSum < 1 || rotationSettings.degreeSum > FullTurn / 2) {
        element.Fail("degreeSum must lie between 1 and 180");
    }
}

void CaptchaRotate::Refresh() {
    TurnTo(GetRandomRotation());
    // Sets the picture at once; otherwise OnFrame would visibly ease it from the old angle to the
    // new one.
    picture->SetLocalRotation(rotationSettings.currentRotation);
}

// Draws a whole number of steps. With a step of 45 there are 360 / 45 = 8 choices, 0 to 315; if
// the answer is 90, a draw of 90 is repeated, so the picture does not start out solved.
float CaptchaRotate::GetRandomRotation() const {
    float degrees = 0;
    do {
        degrees = std::floor(rotationSettings.degreeSum *
                             static_cast<float>(Random::Range(0, Truncate(FullTurn / rotationSettings.degreeSum))));
    } while (degrees == rotationSettings.answerRotation);
    return degrees;
}

void CaptchaRotate::TurnTo(float degrees) {
    // Steps that do not divide the circle stop at 0 on their way round.
    if (degrees < 0 && rotationSettings.currentRotation == 0) {
        degrees += FullTurn;
    }
    // Keeps the angle within one turn. With steps of 45, going back from 0 gives -45, which became
    // 315 above, and going on from 315 gives 360, which becomes 0.
    rotationSettings.currentRotation = degrees <= 0 || degrees >= FullTurn - 1 ? 0 : degrees;
    Check();
}

void CaptchaRotate::Check() {
    // Fractions are ignored, so 90.4 matches an answer of 90.
    isPrepared = std::floor(rotationSettings.currentRotation) == std::floor(rotationSettings.answerRotation);
}

void CaptchaRotate::OnFrame() {
    const float shown = picture->LocalRotation();
    // The remainder lies between -180 and 180, so the picture takes the shorter way: shown at 315
    // with a target of 0, it turns 45 forward, not 315 back. The clamp below keeps a long frame
    // from overshooting.
    const float shortWay = std::remainder(rotationSettings.currentRotation - shown, FullTurn);
    picture->SetLocalRotation(shown + shortWay * Clamp01(Time::Delta() * rotationSettings.rotationSmoothSpeed));
}

void CaptchaSlider::Configure(const Element& element) {
    resetOnRelease = element.Bool("resetOnRelease", resetOnRelease);
    lockOnSuccess = element.Bool("lockOnSuccess", lockOnSuccess);
}

void CaptchaSlider::OnCreate() {
    // The base call finds the captcha that the next lines use, and registers this puzzle with it.
    Puzzle::OnCreate();
    m_RectTransform = Widget::Of(GetNode());
    captcha->captchaEvents.onCaptchaSuccessEvent.Add(
        this, [this] { Image::BackgroundOf(GetNode()).SetColor(Templates::ThemeColor("solved")); });
}

// The handle's reach to either side of the centre: a 60 wide handle in a 300 wide track moves from
// -120 to 120, and x = 0 counts as 50 percent. A handle wider than its track gives 0, because
// std::clamp in MoveTo needs a lower bound no greater than the upper.
float CaptchaSlider::Travel() const {
    return std::max((m_RectTransform->Parent()->Size().x - m_RectTransform->Size().x) / 2, 0.0f);
}

float CaptchaSlider::GetProgress() const {
    return Complete * InverseLerp(-Travel(), Travel(), m_RectTransform->AnchoredPosition().x);
}

void CaptchaSlider::MoveTo(float x) {
    m_RectTransform->SetAnchoredPosition({std::clamp(x, -Travel(), Travel()), m_RectTransform->AnchoredPosition().y});
}

void CaptchaSlider::OnDrag(const PointerEvent& event) {
    if (!captcha->Success() || !lockOnSuccess) {
        MoveTo(m_RectTransform->AnchoredPosition().x + event.delta.x);
    }
}

void CaptchaSlider::OnPointerUp(const PointerEvent&) {
    if (resetOnRelease && !captcha->Success()) {
        MoveTo(-Travel());
    }
}

void CaptchaSlider::OnFrame() {
    if (GetProgress() >= Complete && !captcha->Success()) {
        // Must be set before Confirm, which counts a failure while any registered puzzle is
        // unprepared, this one included.
        isPrepared = true;
        captcha->Confirm();
    }
}

void DialogAnimation::Configure(const Element& element) {
    delay = element.Float("delay");
}

void DialogAnimation::OnCreate() {
    // Taken once, before PopIn starts to change the scale, so every later showing returns to the
    // same size.
    realDefaultScale = GetNode().LocalScale();
}

void DialogAnimation::OnEnable() {
    StartRoutine(PopIn());
}

// Grows past the normal scale, then settles back. From a normal scale of 1 it starts at 0.55,
// waits there for the delay, rises to 1.15 and returns to 1. The exact comparison in the loop
// relies on MoveTowards landing on the goal itself.
Routine DialogAnimation::PopIn() {
    constexpr Vec2 Overshoot{0.15f, 0.15f};
    constexpr Vec2 Growth{0.6f, 0.6f};
    constexpr float Speed = 6;
    Node& node = GetNode();
    const Vec2 goals[] = {realDefaultScale + Overshoot, realDefaultScale};
    node.SetLocalScale(goals[0] - Growth);
    co_await WaitSeconds(delay);
    for (const Vec2 goal : goals) {
        while (node.LocalScale() != goal) {
            co_await NextFixedStep();
            node.SetLocalScale(MoveTowards(node.LocalScale(), goal, Speed * Time::FixedDelta));
        }
    }
}

void RandomSprite::Configure(const Element& element) {
    randomizeRotation = element.Bool("randomizeRotation");
    for (const Element& child : element.children) {
        if (child.tag == "sprite") {
            sprites.push_back(SpriteAttribute(child, "path"));
        }
    }
}

void RandomSprite::OnStart() {
    Refresh();
    if (randomizeRotation) {
        GetNode().SetLocalRotation(static_cast<float>(Random::Range(-360, 360)));
    }
}

Asset<Sprite> RandomSprite::RefreshAndGetSprite() {
    // Needs at least one sprite child in the template, as at() throws on an empty list.
    const Asset<Sprite>& sprite = sprites.at(Random::Range(0, static_cast<int>(sprites.size())));
    Image::BackgroundOf(GetNode()).SetSprite(sprite);
    return sprite;
}

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<Captcha>("Captcha");
    registry.Add<CaptchaRotate>("CaptchaRotate");
    registry.Add<CaptchaSlider>("CaptchaSlider");
    registry.Add<DialogAnimation>("DialogAnimation");
    registry.Add<RandomSprite>("RandomSprite");
}

} // namespace solvarin::OCaptcha
