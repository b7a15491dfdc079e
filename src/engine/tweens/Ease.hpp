#pragma once

namespace solvarin {

/// How a tween spreads its change over its time. The `Back` kinds overshoot.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InExpo, OutBack, InOutBack };

/// The share of the change that is done at `time`, which runs from 0 to 1. Both ends are exact.
float Eased(Ease ease, float time);

} // namespace solvarin
