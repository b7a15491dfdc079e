/*
 * Bends a share of time, clamped to 0 to 1, into a share of change; the Out curves are In curves
 * run backwards through `rest`.
 */
#include "engine/tweens/Ease.hpp"

#include "engine/base/Math.hpp"

namespace solvarin {
namespace {

/// These make the curves overshoot by a tenth.
constexpr float Overshoot = 1.70158f;
constexpr float OvershootBothWays = Overshoot * 1.525f;

// Negative while t is below overshoot / (overshoot + 1), about 0.63 for `Overshoot`; subtracted
// from 1, that carries `OutBack` above 1.
float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

} // namespace

float Eased(Ease ease, float time) {
    const float t = Clamp01(time);
    // Keeps the ends exact: `InExpo` would otherwise start at 2^-10, about 0.001.
    if (t == 0 || t == 1) {
        return t;
    }
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - rest * rest;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InExpo:
            return std::exp2(-10 * rest);
        case Ease::OutBack:
            return 1 - Back(rest, Overshoot);
        case Ease::InOutBack:
            return t < 0.5f ? Back(2 * t, OvershootBothWays) / 2 : 1 - Back(2 * rest, OvershootBothWays) / 2;
    }
    return t;
}

} // namespace solvarin
