#pragma once

#include "bench/CrowdClient.hpp"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>

namespace solvarin::bench {

/// How long to measure. A brief run only shows that every benchmark works; its figures mean nothing.
struct Effort {
    int Pick(int full, int brief) const { return isBrief ? brief : full; }

    bool isBrief = false;
};

/// A benchmark of so many iterations, whose time column is what it passes to `SetIterationTime`.
/// It throws when its scene is not what it claims to measure.
void Add(const std::string& name, int iterations, std::function<void(benchmark::State&)> run);

void AddFrameBenchmarks(Effort effort);
void AddLoadingBenchmarks(Effort effort);
void AddProcessBenchmarks(Effort effort);

/// The benchmark of memory starts this program again with this option, to have the crowd in a process of its own.
constexpr std::string_view PlayCrowdOption = "--play-crowd";

/// Plays the crowd in a window, prints a line and returns at one of the ending signals.
void PlayCrowdInWindow(Effort effort);

/// With a file after it, this option plays four times the crowd for a fixed time, the same each run, then saves a
/// picture of the screen there and prints its census: two builds that draw alike give the same picture.
constexpr std::string_view ShootCrowdOption = "--shoot-crowd";

void ShootCrowd(const std::string& file);

} // namespace solvarin::bench
