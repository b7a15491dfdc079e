/*
 * Suspends and resumes coroutines across frames, and builds delayed calls and parallel waits on
 * that. Awaiting a routine jumps straight into its frame, and its end jumps back to the caller;
 * awaiting a Wait instead notes the innermost coroutine in the scheduler's record and returns
 * control to the scheduler. That needs a routine to be executing, or Executing throws. Stopping
 * only sets a flag, and the frame is destroyed in a later sweep.
 */
#include "engine/routines/Routine.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Math.hpp"
#include "engine/base/Time.hpp"
#include "engine/routines/RoutineMemory.hpp"
#include "engine/routines/RoutineScheduler.hpp"

namespace solvarin {
namespace {

std::int64_t ToMs(float seconds) {
    return Truncate<std::int64_t>(std::round(seconds * 1000.0));
}

Routine CallOnce(float seconds, Callback<> callback) {
    co_await WaitSeconds(seconds);
    callback();
}

Routine CallForever(float firstDelay, float interval, Callback<> callback) {
    std::int64_t due = SaturatingAdd(Time::NowMs(), ToMs(firstDelay));
    while (true) {
        co_await Wait{Wait::Kind::ScaledTime, due};
        Guarded("a repeating call", callback);
        // Counts from the previous due time, not from now: calls due at 6000 and 6500 are followed
        // by 7000 even if the second ran at 6516. After a long frame the overdue calls follow one
        // per frame.
        due = SaturatingAdd(due, ToMs(interval));
    }
}

/// The routines of a `WhenAll`, which end with it.
struct Branches {
    ~Branches() {
        for (const RoutineHandle& handle : handles) {
            handle.Stop();
        }
    }

    std::vector<RoutineHandle> handles;
    std::exception_ptr firstError;
};

Routine RunBranch(Routine routine, Branches* branches) {
    try {
        co_await routine;
    } catch (...) {
        // Keeps the exception that came first in time, whatever its place in the list; later ones
        // are dropped.
        if (!branches->firstError) {
            branches->firstError = std::current_exception();
        }
    }
}

} // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return RoutineMemory::Take(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    RoutineMemory::Release(frame, size);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
}

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
    // Replaces the no-op coroutine, which a routine started by the scheduler keeps so that its end
    // returns to Execute.
    _frame.promise().caller = caller;
    return _frame;
}

void Routine::await_resume() const {
    if (_frame.promise().error) {
        std::rethrow_exception(_frame.promise().error);
    }
}

bool RoutineHandle::IsRunning() const {
    const auto running = _routine.lock();
    return running && running->IsAlive();
}

void RoutineHandle::Stop() const {
    if (const auto running = _routine.lock()) {
        running->stopped = true;
    }
}

RoutineHandle StartTask(const Object* owner, Routine routine) {
    return Service<RoutineScheduler>().Start(std::move(routine), owner);
}

void StopRoutinesOf(const Object* owner) {
    Service<RoutineScheduler>().StopOwnedBy(owner);
}

RoutineHandle CallAfter(float seconds, Callback<> callback) {
    // Read before the call below, whose arguments may be evaluated in either order, so the move
    // could empty the callback first.
    const Object* owner = callback.Owner();
    return StartTask(owner, CallOnce(seconds, std::move(callback)));
}

RoutineHandle CallRepeating(float firstDelay, float interval, Callback<> callback) {
    const Object* owner = callback.Owner();
    return StartTask(owner, CallForever(firstDelay, interval, std::move(callback)));
}

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    RunningRoutine& running = Service<RoutineScheduler>().Executing();
    running.waiter = waiter;
    // The Wait lives in the suspended coroutine's frame, so the pointer holds until that coroutine
    // resumes or is destroyed.
    running.wait = this;
    running.waitKind = kind;
    running.waitUntil = until;
    running.waitingSinceFrame = Time::FrameCount();
}

Wait WaitSeconds(float seconds) {
    return WaitMs(ToMs(seconds));
}

Wait WaitMs(std::int64_t milliseconds) {
    // The deadline is fixed when the Wait is made, not when it is awaited.
    return {Wait::Kind::ScaledTime, SaturatingAdd(Time::NowMs(), milliseconds)};
}

Wait WaitRealSeconds(float seconds) {
    return {Wait::Kind::RealTime, SaturatingAdd(Time::RealMs(), ToMs(seconds))};
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait NextFixedStep() {
    return {Wait::Kind::FixedStep, Time::FixedStepCount() + 1};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait WaitUntil(std::function<bool()> condition) {
    // If the first check throws, the routine receives the exception; if a later one does, the
    // scheduler stops the routine.
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Routine WhenAll(std::vector<Routine> routines) {
    auto& scheduler = Service<RoutineScheduler>();
    const RunningRoutine& parent = scheduler.Executing();
    Branches branches;
    for (Routine& routine : routines) {
        Routine branch = RunBranch(std::move(routine), &branches);
        // Start runs the branch up to its first wait before the next one begins. Sharing the
        // parent's owner and epoch ends the branches when the parent's owner does.
        branches.handles.push_back(scheduler.Start(std::move(branch), parent.owner.Get(), parent.epoch));
    }
    // An empty list, or branches that have all ended already, passes without suspending.
    co_await WaitUntil([&] { return std::ranges::none_of(branches.handles, &RoutineHandle::IsRunning); });
    if (branches.firstError) {
        std::rethrow_exception(branches.firstError);
    }
}

} // namespace solvarin
