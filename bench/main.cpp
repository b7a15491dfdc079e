/*
 * Turns the command line into one of three runs: a picture of the crowd, the crowd in a window, or
 * the registered benchmarks. main takes out its own options first, because the benchmark library
 * rejects words that it doesn't know. The picture wins if both crowd options are given.
 */
#include "bench/Benchmarks.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace solvarin::bench {
namespace {

/// Takes the option out of the arguments.
bool TakeOption(int& argc, char** argv, std::string_view option) {
    const int before = argc;
    // Kept words slide forward over each match: with `prog --brief x`, argc falls from 3 to 2 and
    // x moves to argv[1].
    argc = static_cast<int>(std::remove(argv + 1, argv + argc, option) - argv);
    return argc != before;
}

} // namespace

void Add(const std::string& name, int iterations, std::function<void(benchmark::State&)> run) {
    // With manual time, `run` has to report each iteration's time itself, through
    // State::SetIterationTime.
    benchmark::RegisterBenchmark(name.c_str(), std::move(run))
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace solvarin::bench

int main(int argc, char** argv) {
    using namespace solvarin;
    using namespace solvarin::bench;

    const Effort effort{.isBrief = TakeOption(argc, argv, "--brief")};
    const bool onlyPlaysCrowd = TakeOption(argc, argv, PlayCrowdOption);
    std::string crowdPicture;
    // The option needs a word after it. Without one it stays in argv and is reported as
    // unrecognised below. Otherwise the pair is rotated to the end and cut off by lowering argc.
    if (const auto option = std::find(argv + 1, argv + argc, ShootCrowdOption); option + 1 < argv + argc) {
        crowdPicture = option[1];
        std::rotate(option, option + 2, argv + argc);
        argc -= 2;
    }
    if (onlyPlaysCrowd) {
        // Before any thread starts, so that all of them inherit the mask.
        pthread_sigmask(SIG_BLOCK, &EndingSignals(), nullptr);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }

    const std::atomic<bool>& clientFailed = RunHeadless();

    try {
        if (!crowdPicture.empty()) {
            ShootCrowd(crowdPicture);
            return clientFailed ? EXIT_FAILURE : EXIT_SUCCESS;
        }
        if (onlyPlaysCrowd) {
            PlayCrowdInWindow(effort);
            return clientFailed ? EXIT_FAILURE : EXIT_SUCCESS;
        }
        AddFrameBenchmarks(effort);
        AddLoadingBenchmarks(effort);
        AddProcessBenchmarks(effort);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } catch (const std::exception& error) {
        fmt::print(stderr, "The benchmark failed: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return clientFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
