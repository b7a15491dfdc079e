#include "engine/base/ParallelFor.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace solvarin::detail {

void RunInParallel(std::size_t count, RangeJob run, const void* job) {
    // Below this, starting a thread takes longer than the work that it would take over.
    constexpr std::size_t SmallestShare = 4096;
    if (count < 2 * SmallestShare) {
        run(job, 0, count);
        return;
    }
    const std::size_t shares = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, count / SmallestShare);
    std::vector<std::jthread> workers;
    for (std::size_t share = 1; share < shares; ++share) {
        workers.emplace_back(run, job, count * share / shares, count * (share + 1) / shares);
    }
    run(job, 0, count / shares);
}

void RunEachInParallel(std::size_t count, std::size_t threads, IndexJob run, const void* job, Task meanwhile,
                       const void* task) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            run(job, index);
        }
    };
    const std::size_t helpers = std::min({threads, count, std::size_t{std::thread::hardware_concurrency()}});
    std::vector<std::jthread> workers;
    // This thread is one of the helpers unless it has work of its own first.
    for (std::size_t helper = meanwhile ? 0 : 1; helper < helpers; ++helper) {
        workers.emplace_back(work);
    }
    if (meanwhile) {
        meanwhile(task);
    }
    work();
}

} // namespace solvarin::detail
