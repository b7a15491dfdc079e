#pragma once

#include "engine/base/Log.hpp"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace solvarin::bench {

/// The program that `PeakMemory` measures: the client alone, which plays the crowd in a window against a sandbox in
/// another process, given the addresses of the account service and of the data server after it. The sandbox and the
/// benchmarks are not linked into it, so that none of their code or libraries is counted against the client.
constexpr std::string_view CrowdClientProgram = "solvarin-crowd-client";

/// What the crowd's client prints once its character stands in the world, and when it has played. It then returns at
/// one of the ending signals.
constexpr std::string_view CrowdReady = "ready";
constexpr std::string_view CrowdPlayed = "played";

/// Sent to the crowd's client once it has played and its memory has been read, it has the client write the last frame
/// that it showed to the file named after `--frame` (a `FrameFile`) and say "recorded".
constexpr int RecordSignal = SIGUSR1;
constexpr std::string_view CrowdRecorded = "recorded";

/// SIGINT and SIGTERM. Blocked in every thread, they are left for a program that has played the crowd to take, so
/// that it ends in an orderly way (and a profiler attached to it can write what it saw).
inline const sigset_t& EndingSignals() {
    static const sigset_t signals = [] {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGINT);
        sigaddset(&set, SIGTERM);
        return set;
    }();
    return signals;
}

/// Has windows open nowhere and sound play nowhere, unless the caller names other drivers, and watches the log for an
/// exception that cut work short, which would look fast: the flag that it gives is set from then on.
inline const std::atomic<bool>& RunHeadless() {
    setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/0);
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/0);
    static std::atomic<bool> failed = false;
    Log::SetObserver([](LogLevel, std::string_view line) {
        if (line.starts_with("Exception in")) {
            failed = true;
        }
    });
    return failed;
}

} // namespace solvarin::bench
