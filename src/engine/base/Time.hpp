#pragma once

#include <cstdint>

/// The engine's clocks. They advance only in `Engine::Step`, so a test decides how time passes.
namespace solvarin::Time {

inline constexpr int FixedStepMs = 20;
inline constexpr float FixedDelta = FixedStepMs / 1000.0f;

/// Scaled seconds since the previous frame; inside a fixed step, the step's length.
float Delta();

/// Scaled time since the engine started; inside a fixed step, that step's time.
double Now();
std::int64_t NowMs();

/// The same, whatever the time scale and however long a frame stalled.
float RealDelta();
std::int64_t RealMs();

/// Milliseconds since 1970 (UTC). The only clock that can be set back.
std::int64_t WallMs();

std::int64_t FrameCount();
std::int64_t FixedStepCount();

/// How far this frame lies between the last fixed step and the next, 0..1.
float FixedAlpha();

float Scale();
void SetScale(float scale);

} // namespace solvarin::Time
