#pragma once

#include "engine/base/Event.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/UiComponent.hpp"
#include "engine/widgets/Widget.hpp"

namespace solvarin {

/// A highlight that runs round a ring of slots, as a lucky wheel turns: the slots are the children named `ListSlot`,
/// in the order of the run, and the highlight is `selectEfx`, placed like them:
///
///     <Widget component="SlotRunner" speed="10" radius="170">
///       <ItemSlot name="ListSlot" anchor="center" repeat="12"/>
///       <Image name="selectEfx" anchor="center" sprite="…" active="false"/>
///     </Widget>
///
/// With a `radius`, the slots are laid round a circle of it, the first at the top and on clockwise; without one,
/// they stay where the template puts them. One step moves the highlight to the next slot (the first after the last) and
/// waits; the step time is 10 / speed, a quarter of a second when the speed is 0 or less. A run asked for while another
/// goes is ignored; a run stops when the runner is hidden, and leaves the highlight on the slot of the last targeted
/// run.
class SlotRunner : public UiComponent {
public:
    static constexpr int StepsAfterStop = 15;
    static constexpr float HoldSeconds = 1.5f;

    /// Runs where a random run stops and where a targeted run reaches its slot; replaces the one before.
    void SetDoneAction(Callback<> action) { _done = std::move(action); }

    /// From the slot where the last targeted run stopped, a random number of steps (0 to the slot count minus 2)
    /// at a fifth of the step time, the done action, 15 more steps, and back to slot 0, hidden.
    void RollRandomTest();

    /// To prize `number`, which sits in slot `number` − 1: a full lap at a fifth of the step time, then half steps
    /// until the slot, the done action, a hold of 1.5 s, hidden. A number of no slot is ignored.
    void RollTo(int number);

    bool IsRunning() const { return _run.IsRunning(); }
    int SlotCount() const { return ListSlot.Count(); }
    /// The slot that the highlight stands on.
    int CurrentSlot() const { return _current; }
    float StepTime() const { return _stepTime; }

    /// A run has ended or was stopped.
    Event<> Ended;

protected:
    void Configure(const Element& element) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine RandomRun(int steps);
    Routine TargetRun(int slot);
    Routine Step(float share);
    void Place(int slot);
    void Finish();

    BoundList<Widget> ListSlot{this, "ListSlot"};
    Bound<Widget> selectEfx{this, "selectEfx"};
    float Speed = 10;
    /// Kept from the template; no run reads it.
    int rangeSlotRun = 20;
    float _radius = 0;
    float _stepTime = 1;
    int _current = 0;
    int _lastTarget = 0;
    Callback<> _done;
    RoutineHandle _run;
};

} // namespace solvarin
