#pragma once

#include <cstddef>

namespace solvarin {

namespace detail {
using RangeJob = void (*)(const void* job, std::size_t begin, std::size_t end);
void RunInParallel(std::size_t count, RangeJob run, const void* job);
using IndexJob = void (*)(const void* job, std::size_t index);
void RunEachInParallel(std::size_t count, std::size_t threads, IndexJob run, const void* job);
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

} // namespace solvarin
