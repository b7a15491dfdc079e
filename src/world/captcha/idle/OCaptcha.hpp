#pragma once

#include "engine/assets/Assets.hpp"
#include "engine/base/Event.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/scene/Component.hpp"
#include "engine/widgets/PointerHandler.hpp"

#include <vector>

namespace solvarin {

class ComponentRegistry;
class Sprite;
class Widget;

/// Puzzles that judge themselves. They work in any template that carries them, which none does so far.
namespace OCaptcha {

class Puzzle;

struct CaptchaEvents {
    Event<> onCaptchaSuccessEvent;
    Event<> onTooManyFailsEvent;
    Event<> onTimeoutEvent;
    Event<> onTooManyResetsEvent;
};

/// Each field is an attribute of `Captcha`.
struct EventsSettings {
    int maxFails = 3;
    int maxCaptchaResets = 2;
    float timeoutSeconds = 30;
};

/// The host of the puzzles under it: it counts failures and time.
class Captcha final : public Component {
public:
    void RegisterPuzzle(Puzzle& puzzle) { puzzles.emplace_back(puzzle); }

    /// Succeeds if every puzzle is solved, and fails otherwise.
    void Confirm();
    void Fail();

    bool Success() const { return success; }
    int CurrentFailResetCounter() const { return failResetCounter; }

    CaptchaEvents captchaEvents;

private:
    void Configure(const Element& element) override;
    void OnFrame() override;

    EventsSettings eventsSettings;
    std::vector<LastingRef<Puzzle>> puzzles;
    bool success = false;
    int currentFails = 0;
    int failResetCounter = 0;
    float counter = 0;
};

/// Belongs to the nearest `Captcha` on or above its node.
class Puzzle : public Component {
public:
    bool isPrepared = false;

protected:
    void OnCreate() override;

    LastingRef<Captcha> captcha;
};

/// How a `CaptchaRotate` turns: the first three are its attributes, the last is the angle that it stands at.
struct RotationSettings {
    /// One step, in degrees.
    float degreeSum = 30;
    float answerRotation = 0;
    float rotationSmoothSpeed = 12;
    float currentRotation = -180;
};

/// A picture to be turned upright in steps.
class CaptchaRotate final : public Puzzle {
public:
    void RotateLeft() { TurnTo(rotationSettings.currentRotation + rotationSettings.degreeSum); }
    void RotateRight() { TurnTo(rotationSettings.currentRotation - rotationSettings.degreeSum); }

    /// Starts again from a wrong angle.
    void Refresh();
    void Check();
    float GetRandomRotation() const;

private:
    void Configure(const Element& element) override;
    void OnEnable() override { Refresh(); }
    void OnFrame() override;
    void TurnTo(float degrees);

    Bound<Node> picture{this, "picture"};
    RotationSettings rotationSettings;
};

/// A handle to be dragged to the right end of its parent, the bar. Attributes: `resetOnRelease`, `lockOnSuccess`.
class CaptchaSlider final : public Puzzle, public PointerHandler {
public:
    /// From 0 at the left end to 100 at the right.
    float GetProgress() const;

private:
    void Configure(const Element& element) override;
    void OnCreate() override;
    void OnFrame() override;
    bool OnBeginDrag(const PointerEvent&) override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// How far the handle can go from the bar's middle.
    float Travel() const;
    void MoveTo(float x);

    LastingRef<Widget> m_RectTransform;
    bool resetOnRelease = false;
    bool lockOnSuccess = true;
};

/// Lets its node pop in: from small, beyond its size and back. Attribute: `delay`.
class DialogAnimation final : public Component {
private:
    void Configure(const Element& element) override;
    void OnCreate() override;
    void OnEnable() override;
    Routine PopIn();

    float delay = 0;
    Vec2 realDefaultScale;
};

/// Gives its image one of its `<sprite path="..."/>` children. Attribute: `randomizeRotation`.
class RandomSprite final : public Component {
public:
    void Refresh() { RefreshAndGetSprite(); }
    Asset<Sprite> RefreshAndGetSprite();

private:
    void Configure(const Element& element) override;
    void OnStart() override;

    std::vector<Asset<Sprite>> sprites;
    bool randomizeRotation = false;
};

void RegisterComponents(ComponentRegistry& registry);

} // namespace OCaptcha
} // namespace solvarin
