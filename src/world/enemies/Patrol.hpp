#pragma once

#include "engine/base/Math.hpp"
#include "engine/base/Time.hpp"

#include <cstdint>

namespace solvarin {

/// Where a monster is in its round of walking and pausing. Plain data, so that all are stepped in one parallel job.
struct Patrol {
    /// Every leg takes this long, whatever its length.
    static constexpr std::int64_t LegMs = 2000;
    static constexpr std::int64_t PauseMs = 1000;

    /// One fixed step. The end of a leg sets the pause; it is for the monster to stop then.
    void Step() {
        if (!isMoving) {
            waitTime = std::max<std::int64_t>(waitTime - ratioStep * Time::FixedStepMs, 0);
            return;
        }
        moveTime += Time::FixedStepMs;
        if (moveTime >= LegMs) {
            waitTime = PauseMs;
        }
    }

    Vec2 Position() const { return Lerp(startPos, targetPos, Fraction(moveTime, LegMs)); }

    Vec2 startPos;
    Vec2 targetPos;
    std::int64_t moveTime = 0;  ///< Milliseconds into the leg.
    std::int64_t waitTime = 0;  ///< Milliseconds until the next one.
    std::int64_t ratioStep = 1; ///< How many times faster than the clock a pause runs out.
    bool isMoving = false;
};

} // namespace solvarin
