#pragma once

#include "combat/skills/SkillLoadout.hpp"

namespace solvarin {

/// What the two slot popups do to their copy of the equipped slots.
namespace SlotAssignment {

/// The highest skill slot, and the highest secret-art slot.
inline constexpr std::int32_t LastSkillSlot = 9;
inline constexpr std::int32_t LastArtSlot = 6;
/// A secret-art slot opens every this many levels.
inline constexpr int LevelsPerArtSlot = 20;
/// The clearing of secret arts sends each one under its slot plus this.
inline constexpr std::int32_t ClearedArtOffset = 100;

/// Puts `skill` into `slot`. A skill already there moves to where `skill` was, if it was anywhere; otherwise
/// `skill` leaves its old slot.
void Assign(SkillSlots& slots, std::int32_t slot, const SkillProperties& skill);

/// Slot to skill id, for the slots up to `lastSlot`.
SlotMap Confirmed(const SkillSlots& slots, std::int32_t lastSlot);

/// Every secret art taken off its slot.
SlotMap ClearedArts(const SkillSlots& slots);

/// Slot 0 opens at level 1, slot 1 at 21, and so on.
bool IsArtSlotOpen(std::int64_t level, std::int32_t slot);

} // namespace SlotAssignment
} // namespace solvarin
