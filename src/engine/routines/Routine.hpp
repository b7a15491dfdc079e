#pragma once

#include "engine/base/Callback.hpp"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace solvarin {

/// Work that waits across frames. Start one with `Component::StartRoutine` or `StartTask`, or `co_await` it from
/// another, which then also receives its exceptions. Take parameters by value; never make a capturing lambda one.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        /// Frames come from memory that ended routines left, which is kept for the next.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

struct RunningRoutine;

/// Lets a started routine be stopped. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;

    /// Harmless when it has ended. From inside the routine itself, it runs on up to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// Runs `routine` at once up to its first wait. It ends when `owner` is destroyed or returned to a pool;
/// unlike `Component::StartRoutine`, it goes on while the owner's node is inactive.
RoutineHandle StartTask(const Object* owner, Routine routine);

/// Stops everything that `owner` has started.
void StopRoutinesOf(const Object* owner);

/// Calls back once, after `seconds` of scaled time. It is a task of the callback's owner.
RoutineHandle CallAfter(float seconds, Callback<> callback);

/// Calls back after `firstDelay` seconds and then every `interval`, without drifting. A task of the callback's owner.
RoutineHandle CallRepeating(float firstDelay, float interval, Callback<> callback);

/// What a routine can `co_await` besides another routine; made by the functions below.
struct [[nodiscard]] Wait {
    /// A byte, so that what says whether a routine is due fits on one line of its record with what says whether it
    /// lives.
    enum class Kind : std::uint8_t { ScaledTime, RealTime, Frame, FixedStep, EndOfFrame, Condition };

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

    Kind kind;
    /// The reading of the kind's clock or counter at which the wait ends.
    std::int64_t until = 0;
    std::function<bool()> condition;
};

/// Waits in scaled time; at least until the next frame.
Wait WaitSeconds(float seconds);
Wait WaitMs(std::int64_t milliseconds);

/// Waits whatever the time scale.
Wait WaitRealSeconds(float seconds);

Wait NextFrame();
Wait NextFixedStep();
Wait EndOfFrame();

/// Asks at once, and then every frame.
Wait WaitUntil(std::function<bool()> condition);

/// Runs the routines side by side until all have ended, then throws the first exception, if any did.
Routine WhenAll(std::vector<Routine> routines);

} // namespace solvarin
