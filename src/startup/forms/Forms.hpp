#pragma once

namespace solvarin {

/// How long a form that has been sent stays locked, whether or not a reply comes.
inline constexpr float FormLockSeconds = 2;

inline constexpr int characterLimitUser = 25;
inline constexpr int characterLimitPass = 25;

} // namespace solvarin
