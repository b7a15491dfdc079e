/*
 * Numbers the kinds of map and gives constexpr tests for two groups of them, so callers can branch
 * on a group without listing its members.
 */
#pragma once

#include <cstdint>

namespace solvarin {

/// The kind of a map: the open world, or one of the battle modes.
enum class TypeBattle : std::int32_t {
    // Values are written out and leave gaps, such as 9 and 17, so adding a member never shifts
    // another.
    NORMAL = 1,
    NORMAL_VIP = 2,
    PHU_BAN = 3,
    DOANH_TRAI = 4,
    DAI_CHIEN_MORVATH = 5,
    DAI_CHIEN_GIA_TOC = 6,
    BOSS = 7,
    DAU_TRUONG_HAI_TAC = 8,
    SAN_BOSS = 10,
    THAP_THU_THACH = 11,
    DAI_HOI_VO_THUAT = 12,
    CHIEN_TRUONG_MORVATH = 13,
    FIRE_BATTLE = 14,
    FREEZE_BATTLE = 15,
    TAP_KET = 16,
    TIEU_DOI_CHIEN = 18,
    SAN_BOSS_OMEGA = 19,
    SAN_BOSS_RONG_7_SAO = 20,
    THAP_SU_KIEN = 21,
    SON_THUY_PK = 22,
    DOANH_TRAI_AC_MONG = 23,
    DHVT_NHI_DONG = 24,
    DHVT_NGOAI_HANG = 25,
    BOSS_TG_HAKIEU = 26,
    BOSS_TG_COGIAP = 27,
    TO_DOI_SAN_BOSS = 28,
};

constexpr bool IsOpenWorld(TypeBattle type) {
    return type == TypeBattle::NORMAL || type == TypeBattle::NORMAL_VIP;
}

// BOSS, SAN_BOSS and the two BOSS_TG kinds give false here.
constexpr bool IsWorldBossFight(TypeBattle type) {
    return type == TypeBattle::SAN_BOSS_OMEGA || type == TypeBattle::SAN_BOSS_RONG_7_SAO;
}

} // namespace solvarin
