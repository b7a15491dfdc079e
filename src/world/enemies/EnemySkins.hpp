#pragma once

#include <cstdint>

/// The monster skins, and ranges of them, that have rules of their own.
namespace solvarin::EnemySkins {

inline constexpr std::int32_t Giant = 51;
inline constexpr std::int32_t Colossus = 54;

/// From here on they fight as characters do, and stride further.
inline constexpr std::int32_t FirstFighter = 500;
inline constexpr std::int32_t LastComboFighter = 699;

inline constexpr std::int32_t Omega = 1000;

/// The great bosses, who fight as characters do too.
inline constexpr std::int32_t FirstChampion = 1004;

} // namespace solvarin::EnemySkins
