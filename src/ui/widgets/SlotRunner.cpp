/*
 * Moves a highlight round a ring of slots in timed steps, as coroutines. A roll call starts one
 * routine; each step advances the current slot, slides the highlight there with a tween and waits.
 * Both kinds of run, and a run cut short by hiding, end in Finish, which hides the highlight
 * before it raises Ended.
 */
#include "ui/widgets/SlotRunner.hpp"

#include "engine/base/Random.hpp"
#include "engine/templates/Element.hpp"
#include "engine/tweens/Tweens.hpp"

#include <cmath>

namespace solvarin {
namespace {

constexpr float LapShare = 0.2f;
constexpr float WalkShare = 0.5f;
// The slide takes four fifths of a step's wait, so it ends before the next begins. At speed 10 a
// lap step waits 0.2 s and slides for 0.16 s.
constexpr float MoveShare = 0.8f;
constexpr float SlowestStep = 0.25f;

} // namespace

void SlotRunner::Configure(const Element& element) {
    UiComponent::Configure(element);
    Speed = element.Float("speed", Speed);
    rangeSlotRun = static_cast<int>(element.Float("range", static_cast<float>(rangeSlotRun)));
    _radius = element.Float("radius", 0);
}

void SlotRunner::OnCreate() {
    if (_radius <= 0) {
        return;
    }
    for (int slot = 0; slot < SlotCount(); ++slot) {
        // Sine gives x and cosine y, so slot 0 lies at (0, radius). With 12 slots and radius 170,
        // slot 3 has angle Pi / 2 and lies at (170, 0).
        const float angle = 2 * Pi * static_cast<float>(slot) / static_cast<float>(SlotCount());
        ListSlot[static_cast<std::size_t>(slot)].SetAnchoredPosition(
            {_radius * std::sin(angle), _radius * std::cos(angle)});
    }
}

void SlotRunner::OnEnable() {
    _stepTime = Speed > 0 ? 10 / Speed : SlowestStep;
}

void SlotRunner::OnDisable() {
    if (IsRunning()) {
        _run.Stop();
        // Stopping the routine does not end the slide it started, which would go on moving the
        // highlight after Place.
        Tweens::KillAll(this);
        Place(_lastTarget);
        Finish();
    }
}

void SlotRunner::RollRandomTest() {
    if (IsRunning() || SlotCount() == 0) {
        return;
    }
    _run = StartRoutine(RandomRun(Random::Range(0, SlotCount() - 1)));
}

void SlotRunner::RollTo(int number) {
    if (IsRunning() || number < 1 || number > SlotCount()) {
        return;
    }
    _run = StartRoutine(TargetRun(number - 1));
}

Routine SlotRunner::RandomRun(int steps) {
    Place(_lastTarget);
    selectEfx->GetNode().SetActive(true);
    for (int step = 0; step < steps; ++step) {
        co_await Step(LapShare);
    }
    _done();
    for (int step = 0; step < StepsAfterStop; ++step) {
        co_await Step(LapShare);
    }
    Place(0);
    Finish();
}

Routine SlotRunner::TargetRun(int slot) {
    selectEfx->GetNode().SetActive(true);
    for (int step = 0; step < SlotCount(); ++step) {
        co_await Step(LapShare);
    }
    // The lap ended on the slot where it began, so this walks only the rest. With 12 slots, from
    // slot 3 to slot 1 it takes 10 half steps.
    while (_current != slot) {
        co_await Step(WalkShare);
    }
    _done();
    _lastTarget = slot;
    co_await WaitSeconds(HoldSeconds);
    Finish();
}

Routine SlotRunner::Step(float share) {
    _current = (_current + 1) % SlotCount();
    const Vec2 to = ListSlot[static_cast<std::size_t>(_current)].AnchoredPosition();
    Tweens::Property(this, *selectEfx, &Widget::AnchoredPosition, &Widget::SetAnchoredPosition, to,
                     MoveShare * share * _stepTime)
        .SetEase(Ease::Linear);
    co_await WaitSeconds(share * _stepTime);
}

void SlotRunner::Place(int slot) {
    if (slot < SlotCount()) {
        _current = slot;
        selectEfx->SetAnchoredPosition(ListSlot[static_cast<std::size_t>(slot)].AnchoredPosition());
    }
}

void SlotRunner::Finish() {
    selectEfx->GetNode().SetActive(false);
    Ended();
}

} // namespace solvarin
