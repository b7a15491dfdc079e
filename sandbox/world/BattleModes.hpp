#pragma once

#include "core/catalogues/TypeBattle.hpp"
#include "protocol/records/BattleModeRecords.hpp"

#include <cstdint>

namespace solvarin::sandbox {

class Session;

/// The states that the hub's info pages know.
namespace ModeState {
enum : int32_t { Closed = 0, Open = 1, Registered = 2, Running = 4 };
} // namespace ModeState

/// Where a battle mode stands on the clock: its state for a player who has done nothing, and the time until the next.
struct ModePhase {
    int32_t state = ModeState::Closed;
    int64_t remainingMs = 0;
    /// Counts the times round the cycle; what a player did in one round does not hold in the next.
    int64_t round = 0;
};

/// Every mode goes round a cycle of its own on the game's clock, begun at another moment than the others, so that
/// the hub's headers show different states at once. A mode without a cycle is open in rounds of ten minutes.
ModePhase PhaseOf(int64_t nowMs, TypeBattle mode);

/// The record that a mode's info page reads, in the message that answers its request.
void SendModeInfo(Session& session, const InfoPhoBanPB& info);

} // namespace solvarin::sandbox
