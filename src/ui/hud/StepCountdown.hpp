#pragma once

#include "engine/base/Time.hpp"

#include <algorithm>
#include <cstdint>

namespace solvarin {

/// Time left, counted down by fixed steps. It says when the whole seconds change, so that a label is rewritten no
/// oftener.
class StepCountdown {
public:
    static constexpr std::int64_t MsPerSecond = 1000;

    /// A time below zero counts as none.
    void Set(std::int64_t milliseconds) { _leftMs = std::max<std::int64_t>(milliseconds, 0); }

    bool IsRunning() const { return _leftMs > 0; }
    std::int64_t LeftMs() const { return _leftMs; }
    std::int64_t Seconds() const { return _leftMs / MsPerSecond; }

    /// Returns whether `Seconds` has changed or the time has just run out.
    bool Step() {
        if (!IsRunning()) {
            return false;
        }
        const std::int64_t before = Seconds();
        Set(_leftMs - Time::FixedStepMs);
        return Seconds() != before || !IsRunning();
    }

private:
    std::int64_t _leftMs = 0;
};

} // namespace solvarin
