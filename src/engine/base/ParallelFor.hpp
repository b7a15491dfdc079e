#pragma once

#include <cstddef>

namespace solvarin {

namespace detail {
using RangeJob = void (*)(const void* job, std::size_t begin, std::size_t end);
void RunInParallel(std::size_t count, RangeJob run, const void* job);
using IndexJob = void (*)(const void* job, std::size_t index);
using Task = void (*)(const void* task);
void RunEachInParallel(std::size_t count, std::size_t threads, IndexJob run, const void* job, Task meanwhile = nullptr,
                       const void* task = nullptr);
} // namespace detail

/// Calls `job(index)` for every index below `count` and returns when all are done. Large counts are shared among
/// threads, so the job touches only its own element of plain data: no node, no handle, no service. It must not throw.
template <class Job>
void ParallelFor(std::size_t count, const Job& job) {
    const detail::RangeJob run = [](const void* erased, std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index) {
            (*static_cast<const Job*>(erased))(index);
        }
    };
    detail::RunInParallel(count, run, &job);
}

/// Calls `job(index)` for every index below `count`, each index on whichever of at most `threads` threads, this one
/// among them, is free first, and returns when all are done: for a few jobs of a millisecond or so each, of unequal
/// lengths. The same rules hold for the job as for `ParallelFor`.
template <class Job>
void ParallelEach(std::size_t count, std::size_t threads, const Job& job) {
    const detail::IndexJob run = [](const void* erased, std::size_t index) {
        (*static_cast<const Job*>(erased))(index);
    };
    detail::RunEachInParallel(count, threads, run, &job);
}

/// As `ParallelEach`, but this thread first does `meanwhile()` while the others begin the jobs, then joins them: for
/// work that only this thread may do, such as the graphics driver's, beside jobs that any thread may. Up to `threads`
/// other threads are started for the jobs, however few they are. Neither may throw.
template <class Job, class Meanwhile>
void ParallelEachMeanwhile(std::size_t count, std::size_t threads, const Job& job, const Meanwhile& meanwhile) {
    const detail::IndexJob run = [](const void* erased, std::size_t index) {
        (*static_cast<const Job*>(erased))(index);
    };
    const detail::Task task = [](const void* erased) { (*static_cast<const Meanwhile*>(erased))(); };
    detail::RunEachInParallel(count, threads, run, &job, task, &meanwhile);
}

} // namespace solvarin
