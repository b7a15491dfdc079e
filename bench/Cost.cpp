/*
 * Reads the calling thread's running totals of time and allocations, subtracts them to get the
 * cost of the work between, and picks percentiles from many such costs.
 */
#include "bench/Cost.hpp"

#include "tests/support/Allocations.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace solvarin::bench {
namespace {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

Cost Cost::SoFar() {
    // The last two figures are per thread, so both readings of a difference must come from one
    // thread.
    return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID),
            static_cast<double>(AllocationsOfThisThread())};
}

Cost Cost::operator+(const Cost& other) const {
    return {wallMs + other.wallMs, cpuMs + other.cpuMs, allocations + other.allocations};
}

Cost Cost::operator-(const Cost& other) const {
    return {wallMs - other.wallMs, cpuMs - other.cpuMs, allocations - other.allocations};
}

double Percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    // Nearest rank, without interpolation: 50 percent of 5 samples gives ceil(2.5) = 3, the third
    // smallest. Zero percent is raised to rank 1, and without samples `at` throws.
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(samples.size())));
    return samples.at(std::max<std::size_t>(rank, 1) - 1);
}

double Percentile(const std::vector<Cost>& samples, double Cost::* figure, double percent) {
    std::vector<double> figures;
    for (const Cost& sample : samples) {
        figures.push_back(sample.*figure);
    }
    return Percentile(std::move(figures), percent);
}

} // namespace solvarin::bench
