/*
 * Moves a marker round a ring of slots, one timed hop at a time. A start goes through Begin, which
 * sets the spinning flag, shows the marker and fixes the target, and then runs a routine that hops
 * with Steps, calls the done action and finishes in End. The flag is still set during the done
 * action, so a start made from there is ignored.
 */
#include "core/ui/SpineSelectSlot.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Random.hpp"
#include "engine/templates/Element.hpp"
#include "engine/tweens/Tweens.hpp"

namespace solvarin {
namespace {

constexpr float NormalSpeed = 10;
constexpr float TimeStepWithoutSpeed = 0.25f;

// In units of `timeStep`.
constexpr float HopTime = 0.16f;
// HopTime must stay below both paces, or the next step would cut the hop off before it lands.
constexpr float FastPace = 0.2f;
constexpr float SlowPace = 0.5f;

constexpr int StepsAfterAction = 15;
constexpr float PrizeShownSeconds = 1.5f;

} // namespace

void SpineSelectSlot::Configure(const Element& element) {
    Speed = element.Float("Speed", Speed);
}

void SpineSelectSlot::OnEnable() {
    // A Speed of 20 gives steps of 0.5; the check keeps zero from being divided by.
    timeStep = Speed > 0 ? NormalSpeed / Speed : TimeStepWithoutSpeed;
    PlaceOn(targetSelectCount);
}

void SpineSelectSlot::OnDisable() {
    StopAllRoutines();
    // A stopped routine does not reach End, so the flag is cleared here; left set, it would block
    // later starts.
    _isSpinning = false;
    currentSelectCount = targetSelectCount;
    PlaceOn(currentSelectCount);
}

void SpineSelectSlot::StartSpine(int targetSlotCount) {
    if (!_isSpinning && IsRunning()) {
        Begin(std::max(targetSlotCount, 0) % ListSlot.Count());
        StartRoutine(FreeRun(targetSlotCount));
    }
}

void SpineSelectSlot::RollRandomTest() {
    StartSpine(Random::Range(0, ListSlot.Count() - 1));
}

void SpineSelectSlot::StartTarget(int targetSlotCount) {
    if (_isSpinning || !IsRunning()) {
        return;
    }
    Log::Info("NUMBER {}", targetSlotCount);
    const bool hasSlot = targetSlotCount >= 1 && targetSlotCount <= ListSlot.Count();
    if (!hasSlot) {
        Log::Warning("The wheel has no slot {}", targetSlotCount);
    }
    // With no such slot the target is the present one, so the lap ends where it began and no slow
    // steps follow.
    Begin(hasSlot ? targetSlotCount - 1 : currentSelectCount);
    StartRoutine(PrizeRun(hasSlot));
}

void SpineSelectSlot::Begin(int target) {
    _isSpinning = true;
    selectEfx->GetNode().SetActive(true);
    selectCount = currentSelectCount;
    targetSelectCount = target;
    PlaceOn(selectCount);
}

void SpineSelectSlot::End() {
    selectEfx->GetNode().SetActive(false);
    _isSpinning = false;
}

Routine SpineSelectSlot::FreeRun(int steps) {
    co_await Steps(steps, FastPace);
    Guarded("a wheel's action", ActionWhenDone);
    co_await Steps(StepsAfterAction, FastPace);
    currentSelectCount = 0;
    PlaceOn(0);
    End();
}

Routine SpineSelectSlot::PrizeRun(bool hasSlot) {
    const int count = ListSlot.Count();
    co_await Steps(count, FastPace);
    // After the lap selectCount is back at its start. Adding count keeps the difference from going
    // negative: from 6 to 1 in a ring of 8 gives 3 slow steps, onto 7, 0 and 1.
    co_await Steps((targetSelectCount - selectCount + count) % count, SlowPace);
    Guarded("a wheel's action", ActionWhenDone);
    currentSelectCount = targetSelectCount;
    PlaceOn(currentSelectCount);
    if (hasSlot) {
        co_await WaitSeconds(PrizeShownSeconds);
    }
    End();
}

Routine SpineSelectSlot::Steps(int count, float pace) {
    for (int i = 0; i < count; ++i) {
        selectCount = GetNextCount(selectCount);
        _hop.Kill();
        _hop = Tweens::Move(this, selectEfx->GetNode(), PositionOf(selectCount), timeStep * HopTime);
        _hop.SetEase(Ease::Linear);
        co_await WaitSeconds(timeStep * pace);
    }
}

void SpineSelectSlot::PlaceOn(int slot) {
    // A hop still under way would carry the marker off again.
    _hop.Kill();
    selectEfx->LayoutNow();
    selectEfx->GetNode().SetPosition(PositionOf(slot));
}

Vec2 SpineSelectSlot::PositionOf(int slot) const {
    return ListSlot[slot].CanvasRect().Center();
}

} // namespace solvarin
