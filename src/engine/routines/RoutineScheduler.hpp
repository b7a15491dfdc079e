#pragma once

#include "engine/routines/Routine.hpp"

#include <memory>
#include <vector>

namespace solvarin {

/// A started routine, and what it is waiting for.
struct RunningRoutine {
    bool IsAlive() const;

    Routine routine;
    Ref<const Object> owner;
    /// When set, a counter inside the owner; the routine ends as soon as it differs from `epochAtStart`.
    const std::uint32_t* epoch = nullptr;
    std::uint32_t epochAtStart = 0;

    /// The innermost coroutine, and the wait that lives in its frame.
    std::coroutine_handle<> waiter;
    const Wait* wait = nullptr;
    std::int64_t waitingSinceFrame = 0;

    bool stopped = false;
    bool executing = false;
};

enum class ResumePoint { FixedStep, Frame, EndOfFrame };

/// Resumes routines whose waits are over, in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Routine routine, const Object* owner, const std::uint32_t* epoch = nullptr);
    void Resume(ResumePoint point);

    void StopOwnedBy(const Object* owner);
    void StopAll();

    /// Destroys the frames of the routines that have ended, and with them their local variables.
    void Sweep();

    /// The routine whose code is executing. Throws outside one.
    RunningRoutine& Executing() const;
    std::size_t Count() const { return _routines.size(); }

private:
    void Execute(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
    RunningRoutine* _executing = nullptr;
};

} // namespace solvarin
