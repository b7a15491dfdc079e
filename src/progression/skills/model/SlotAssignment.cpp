/*
 * Edits a popup's copy of the slots so that a skill sits in one slot at a time, and turns that
 * copy into slot-to-id maps.
 */
#include "progression/skills/model/SlotAssignment.hpp"

namespace solvarin::SlotAssignment {

void Assign(SkillSlots& slots, std::int32_t slot, const SkillProperties& skill) {
    std::optional<std::int32_t> was;
    // The old slot is looked up before anything changes, as the swap below needs it.
    for (const auto& [key, held] : slots) {
        if (held && held->IdSkill == skill.IdSkill) {
            was = key;
        }
    }
    if (was == slot) {
        return;
    }
    // A slot may exist and hold null, which counts as empty.
    if (const SkillProperties** held = slots.Find(slot); held && *held) {
        const SkillProperties* displaced = *held;
        if (was) {
            // An incoming skill that had no slot simply replaces the one held.
            slots[*was] = displaced;
        }
    } else if (was) {
        slots.erase(*was);
    }
    slots[slot] = &skill;
}

SlotMap Confirmed(const SkillSlots& slots, std::int32_t lastSlot) {
    SlotMap map;
    for (const auto& [slot, skill] : slots) {
        if (slot <= lastSlot && skill) {
            map[slot] = skill->IdSkill;
        }
    }
    return map;
}

SlotMap ClearedArts(const SkillSlots& slots) {
    SlotMap map;
    for (const auto& [slot, skill] : slots) {
        if (skill) {
            map[slot + ClearedArtOffset] = skill->IdSkill;
        }
    }
    return map;
}

bool IsArtSlotOpen(std::int64_t level, std::int32_t slot) {
    // Divides as floats with a strict comparison: level 20 gives 1.0 and keeps slot 1 shut, level
    // 21 gives 1.05 and opens it.
    return static_cast<float>(level) / LevelsPerArtSlot > static_cast<float>(slot);
}

} // namespace solvarin::SlotAssignment
