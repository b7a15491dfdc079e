#pragma once

#include "engine/base/SlotStore.hpp"
#include "engine/routines/Routine.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace solvarin {

/// A started routine, and what it is waiting for. It begins a cache line, which holds what the scheduler reads of every
/// routine in each pass, whether it lives and whether it is due: a record that lay where the heap put it mostly
/// straddled two lines, and each of a crowd's routines came from memory twice in a pass.
struct alignas(CacheLine) RunningRoutine {
    bool IsAlive() const;

    Routine routine;
    Ref<const Object> owner;
    /// When set, a counter inside the owner; the routine ends as soon as it differs from `epochAtStart`.
    const std::uint32_t* epoch = nullptr;
    std::uint32_t epochAtStart = 0;
    bool stopped = false;
    bool executing = false;

    /// The kind and end of the wait, copied here as it begins, so that the scheduler need not read the coroutine's
    /// frame to know whether it is due: at four times the crowd, that read missed the caches for every routine.
    Wait::Kind waitKind = Wait::Kind::Frame;
    std::int64_t waitUntil = 0;
    std::int64_t waitingSinceFrame = 0;

    // Read only as a routine is resumed, started or taken out.
    /// The innermost coroutine, and the wait that lives in its frame.
    std::coroutine_handle<> waiter;
    const Wait* wait = nullptr;
    /// The owner as it was at the start, under which the scheduler finds the routine even after the owner has ended.
    const Object* startedBy = nullptr;
    /// The other routines started by the same owner, newest first.
    RunningRoutine* newerOfOwner = nullptr;
    RunningRoutine* olderOfOwner = nullptr;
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

    /// How many times a routine has been resumed from a wait since the scheduler began, for counting the work of a
    /// frame.
    std::size_t Resumptions() const { return _resumptions; }
    /// How many entries of the owners' table have been read to find an owner since the scheduler began.
    std::size_t OwnerProbes() const { return _ownerProbes; }

private:
    /// An owner and the newest of its routines; an entry without an owner is free.
    struct OwnerEntry {
        const Object* owner = nullptr;
        RunningRoutine* newest = nullptr;
    };

    void Execute(RunningRoutine& running);
    void Index(RunningRoutine& running);
    void Unindex(RunningRoutine& running);
    std::size_t HomeOf(const Object* owner) const;
    /// The owner's entry, or null.
    OwnerEntry* FindOwner(const Object* owner);
    void AddOwner(const Object* owner, RunningRoutine& newest);
    void RemoveOwner(OwnerEntry& entry);

    /// In the order in which they were started, which is the order in which they run.
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
    /// The newest routine of each owner that they were started with, at the head of a list of that owner's routines,
    /// so that stopping an owner's routines costs what that owner has, and taking one out of the list costs nothing
    /// however many the owner has. An owner is here exactly as long as one of its routines is in `_routines`.
    ///
    /// An open table, at most half full, whose size is a power of two: an owner lies at the entry its address leads
    /// to or in the next free one after it, four entries a cache line, so that finding it mostly reads one line. A map
    /// of nodes read its bucket, the node before the bucket's first and each node of the bucket, a line apart each,
    /// and at four times the crowd all of them came from memory. The table never shrinks, so that starting a routine
    /// costs no more memory once as many owners have had routines at once.
    std::vector<OwnerEntry> _byOwner;
    std::size_t _owners = 0;
    /// 64 less the bits of the table's size: an address, multiplied by a constant, leads to the entry its top bits say.
    int _ownerShift = 64;
    std::size_t _ownerProbes = 0;
    RunningRoutine* _executing = nullptr;
    std::size_t _resumptions = 0;
};

} // namespace solvarin
