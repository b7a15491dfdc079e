#include "engine/routines/RoutineScheduler.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/base/Time.hpp"
#include "engine/routines/RoutineMemory.hpp"

#include <algorithm>
#include <stdexcept>

namespace solvarin {
namespace {

bool IsDue(const RunningRoutine& running, ResumePoint point) {
    const bool isLaterFrame = point == ResumePoint::Frame && Time::FrameCount() > running.waitingSinceFrame;
    switch (running.waitKind) {
        case Wait::Kind::ScaledTime:
            return isLaterFrame && Time::NowMs() >= running.waitUntil;
        case Wait::Kind::RealTime:
            return isLaterFrame && Time::RealMs() >= running.waitUntil;
        case Wait::Kind::Frame:
            return isLaterFrame;
        case Wait::Kind::Condition:
            return isLaterFrame && running.wait->condition();
        case Wait::Kind::FixedStep:
            return point == ResumePoint::FixedStep && Time::FixedStepCount() >= running.waitUntil;
        case Wait::Kind::EndOfFrame:
            return point == ResumePoint::EndOfFrame;
    }
    return false;
}

/// The routines lie scattered, each with its owner's epoch elsewhere again, and a condition's wait in its frame: fetch
/// the routine a few ahead of its turn, and then what it points at, so that their misses overlap instead of coming
/// one after another.
void FetchAhead(const std::vector<std::shared_ptr<RunningRoutine>>& routines, std::size_t i, bool withWait) {
    constexpr std::size_t Ahead = 8;
    if (i + Ahead < routines.size()) {
        Prefetch(routines[i + Ahead].get());
    }
    if (i + Ahead / 2 < routines.size()) {
        const RunningRoutine& soon = *routines[i + Ahead / 2];
        Prefetch(soon.epoch);
        if (withWait && soon.waitKind == Wait::Kind::Condition) {
            Prefetch(soon.wait);
        }
    }
}

} // namespace

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(RunningRoutine, waitingSinceFrame) + sizeof(RunningRoutine::waitingSinceFrame) <= CacheLine,
              "whether a routine lives and whether it is due lie on its first line");
#pragma clang diagnostic pop

bool RunningRoutine::IsAlive() const {
    return !stopped && owner && (!epoch || *epoch == epochAtStart);
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Object* owner, const std::uint32_t* epoch) {
    const std::coroutine_handle<> entry = routine._frame;
    const auto running = std::allocate_shared<RunningRoutine>(RoutineAllocator<RunningRoutine>(), std::move(routine),
                                                              owner, epoch, epoch ? *epoch : 0);
    running->waiter = entry;
    running->startedBy = owner;
    _routines.push_back(running);
    Index(*running);
    if (running->IsAlive()) {
        Execute(*running);
    }
    return RoutineHandle(running);
}

void RoutineScheduler::Resume(ResumePoint point) {
    // Routines started from here on have only just begun to wait.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        FetchAhead(_routines, i, true);
        RunningRoutine& running = *_routines[i];
        bool due = false;
        if (running.IsAlive() && !Guarded("a routine's condition", [&] { due = IsDue(running, point); })) {
            running.stopped = true;
        }
        if (due && running.IsAlive()) {
            ++_resumptions;
            Execute(running);
        }
    }
    Sweep();
}

void RoutineScheduler::Execute(RunningRoutine& running) {
    RunningRoutine* outer = std::exchange(_executing, &running);
    running.executing = true;
    running.waiter.resume();
    running.executing = false;
    _executing = outer;

    if (running.routine._frame.done()) {
        running.stopped = true;
        Guarded("a routine", [&] { running.routine.await_resume(); });
    }
}

void RoutineScheduler::StopOwnedBy(const Object* owner) {
    // A routine whose owner has ended is stopped already, whatever now lives at that address.
    if (const auto entry = _newestByOwner.find(owner); entry != _newestByOwner.end()) {
        for (RunningRoutine* running = entry->second; running; running = running->olderOfOwner) {
            running->stopped = true;
        }
    }
}

void RoutineScheduler::StopAll() {
    for (const auto& running : _routines) {
        running->stopped = true;
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    // By index, because the destructor of a routine's local variable may start another routine.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        FetchAhead(_routines, i, false);
        RunningRoutine& running = *_routines[i];
        if (!running.executing && !running.IsAlive()) {
            running.stopped = true;
            const Routine ended = std::move(running.routine);
        }
    }
    std::erase_if(_routines, [this](const auto& running) {
        if (running->routine._frame) {
            return false;
        }
        Unindex(*running);
        return true;
    });
}

void RoutineScheduler::Index(RunningRoutine& running) {
    if (!running.startedBy) {
        return;
    }
    if (const auto entry = _newestByOwner.find(running.startedBy); entry != _newestByOwner.end()) {
        running.olderOfOwner = std::exchange(entry->second, &running);
        running.olderOfOwner->newerOfOwner = &running;
    } else if (_spareEntries.empty()) {
        _newestByOwner.emplace(running.startedBy, &running);
    } else {
        ByOwner::node_type spare = std::move(_spareEntries.back());
        _spareEntries.pop_back();
        spare.key() = running.startedBy;
        spare.mapped() = &running;
        _newestByOwner.insert(std::move(spare));
    }
}

void RoutineScheduler::Unindex(RunningRoutine& running) {
    if (!running.startedBy) {
        return;
    }
    if (running.olderOfOwner) {
        running.olderOfOwner->newerOfOwner = running.newerOfOwner;
    }
    if (running.newerOfOwner) {
        running.newerOfOwner->olderOfOwner = running.olderOfOwner;
    } else {
        // The newest of its owner's routines, which the owner's entry names.
        const auto entry = _newestByOwner.find(running.startedBy);
        if (running.olderOfOwner) {
            entry->second = running.olderOfOwner;
        } else {
            _spareEntries.push_back(_newestByOwner.extract(entry));
        }
    }
    running.newerOfOwner = running.olderOfOwner = nullptr;
}

RunningRoutine& RoutineScheduler::Executing() const {
    if (!_executing) {
        throw std::logic_error("no routine is executing");
    }
    return *_executing;
}

} // namespace solvarin
