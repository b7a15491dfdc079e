#pragma once
#include <cstdint>

/// The values of `PlayerProperties::FlagID`.
namespace solvarin::PkFlag {

inline constexpr std::int32_t Peace = 0;
inline constexpr std::int32_t AllOut = 1;
inline constexpr std::int32_t FirstFaction = 2;
inline constexpr std::int32_t LastFaction = 8;
inline constexpr std::int32_t Duel = 14;
inline constexpr std::int32_t DuelWon = 15;
inline constexpr std::int32_t DuelLost = 16;
/// From here on the server's flags stand for teams.
inline constexpr std::int32_t FirstTeam = 100;

} // namespace solvarin::PkFlag
