#include "engine/routines/RoutineScheduler.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/base/Time.hpp"
#include "engine/routines/RoutineMemory.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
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
    if (const OwnerEntry* entry = FindOwner(owner)) {
        for (RunningRoutine* running = entry->newest; running; running = running->olderOfOwner) {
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
    if (OwnerEntry* entry = FindOwner(running.startedBy)) {
        running.olderOfOwner = std::exchange(entry->newest, &running);
        running.olderOfOwner->newerOfOwner = &running;
    } else {
        AddOwner(running.startedBy, running);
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
        OwnerEntry& entry = *FindOwner(running.startedBy);
        if (running.olderOfOwner) {
            entry.newest = running.olderOfOwner;
        } else {
            RemoveOwner(entry);
        }
    }
    running.newerOfOwner = running.olderOfOwner = nullptr;
}

std::size_t RoutineScheduler::HomeOf(const Object* owner) const {
    // The multiplier is 2^64 over the golden ratio: the top bits of the product depend on all of the address's bits.
    constexpr std::uint64_t Spread = 0x9e3779b97f4a7c15;
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(owner) * Spread) >> _ownerShift);
}

RoutineScheduler::OwnerEntry* RoutineScheduler::FindOwner(const Object* owner) {
    if (_byOwner.empty()) {
        return nullptr;
    }
    const std::size_t mask = _byOwner.size() - 1;
    for (std::size_t i = HomeOf(owner);; i = (i + 1) & mask) {
        ++_ownerProbes;
        OwnerEntry& entry = _byOwner[i];
        if (entry.owner == owner) {
            return &entry;
        }
        if (!entry.owner) {
            return nullptr;
        }
    }
}

void RoutineScheduler::AddOwner(const Object* owner, RunningRoutine& newest) {
    if (2 * (_owners + 1) > _byOwner.size()) {
        std::vector<OwnerEntry> old(std::max<std::size_t>(2 * _byOwner.size(), 64));
        old.swap(_byOwner);
        _ownerShift = 64 - std::countr_zero(_byOwner.size());
        _owners = 0;
        for (const OwnerEntry& entry : old) {
            if (entry.owner) {
                AddOwner(entry.owner, *entry.newest);
            }
        }
    }
    const std::size_t mask = _byOwner.size() - 1;
    std::size_t i = HomeOf(owner);
    while (_byOwner[i].owner) {
        i = (i + 1) & mask;
    }
    _byOwner[i] = {owner, &newest};
    ++_owners;
}

void RoutineScheduler::RemoveOwner(OwnerEntry& entry) {
    // Those after the freed entry, up to the next free one, move back into it wherever that keeps them between their
    // home and their place, so that a search never meets a free entry before what it looks for.
    const std::size_t mask = _byOwner.size() - 1;
    std::size_t freed = static_cast<std::size_t>(&entry - _byOwner.data());
    for (std::size_t i = (freed + 1) & mask; _byOwner[i].owner; i = (i + 1) & mask) {
        // How far each lies from its home, going round the table.
        const std::size_t fromHome = (i - HomeOf(_byOwner[i].owner)) & mask;
        if (fromHome >= ((i - freed) & mask)) {
            _byOwner[freed] = _byOwner[i];
            freed = i;
        }
    }
    _byOwner[freed] = {};
    --_owners;
}

RunningRoutine& RoutineScheduler::Executing() const {
    if (!_executing) {
        throw std::logic_error("no routine is executing");
    }
    return *_executing;
}

} // namespace solvarin
