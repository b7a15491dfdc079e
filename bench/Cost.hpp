#pragma once

#include <cstdint>
#include <vector>

namespace solvarin::bench {

/// What some work on the calling thread took. On a busy machine `wallMs` includes the waits for a processor.
struct Cost {
    /// The thread's totals so far.
    static Cost SoFar();

    template <class Work>
    static Cost Of(Work work) {
        const Cost before = SoFar();
        work();
        return SoFar() - before;
    }

    Cost operator+(const Cost& other) const;
    Cost operator-(const Cost& other) const;

    double wallMs = 0;
    double cpuMs = 0;
    double allocations = 0;
};

/// The value that `percent` of the samples do not exceed.
double Percentile(std::vector<double> samples, double percent);
double Percentile(const std::vector<Cost>& samples, double Cost::* figure, double percent);

constexpr double Median = 50;
constexpr double Worst = 100;

} // namespace solvarin::bench
