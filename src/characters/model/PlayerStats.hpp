/*
 * Numbers the stats that `MyPlayerProperties::InitMyStats` can write, with a helper to compare
 * them to raw map keys.
 */
#pragma once

#include <cstdint>

namespace solvarin {

/// The keys of the stat maps of characters and disciples.
enum class PlayerStats : std::int32_t {
    CURRENT_HP = 1,
    MAX_HP = 2,
    CURRENT_MANA = 3,
    MAX_MANA = 4,
    EXP = 5,
    CURRENT_DAMAGE = 6,
    DEFEND = 7,
    CHINH_XAC = 8,
    AVOID = 9,
    PERCENT_CRIT = 10,
    CRIT = 11,
    ATTACK_SPEED = 12,
    FORCE_JUMP = 13,
    POWER = 14,
    GIAM_HOI_CHIEU = 15,
    KHANG_PHONG = 16,
    KHANG_LOI = 17,
    KHANG_THUY = 18,
    KHANG_HOA = 19,
    KHANG_THO = 20,
    COOLDOWN_NORMAL_ATTACK = 21,
    MOVE_SPEED = 22,
    GIAM_SAT_THUONG = 23,
    // There is no 24, so the values must stay explicit: counted on from 23, this would become 24
    // and shift those after it.
    XUYEN_GIAP = 25,
    PHAN_SAT_THUONG = 26,
    NE_HIEU_UNG = 27,
    HUT_MAU = 28,
    BAO_KICH = 29,
};

constexpr std::int32_t KeyOf(PlayerStats stat) {
    return static_cast<std::int32_t>(stat);
}

} // namespace solvarin
