#pragma once

#include <cstdint>
#include <string>

namespace solvarin {

/// The server's kinds of effect. They are also the kinds of floating number and the ids of buff icons.
enum class EffectType : std::int32_t {
    NONE = 0,
    DAMAGE_ALL = 1,
    DAMAGE_CRIT = 2,
    NUMBER_HIT = 3,
    HIT_EXP = 4,
    CURRENT_MANA = 5,
    CURRENT_HP = 6,
    CURRENT_EXP = 7,
    DAMAGE_PHAN = 8, ///< Reflected damage.
    MISS_DAMAGE = 9,
    CURRENT_AVOID = 10,
    CURRENT_ATTACK_SPEED = 11,
    CURRENT_DAMAGE = 12,
    HIT_ADD_HP = 13,
    HIT_ADD_MP = 14,
    COOLDOWN_NORMAL_ATTACK = 15,
    CURRENT_CRIT = 16,
    CURRENT_SPEED = 17,
    CURRENT_GI8P = 18,           ///< Armour.
    CURENT_GIAM_SAT_THUONG = 23, ///< Damage reduction.
    KI_SINH_1 = 51,              ///< A parasite, in three stages.
    KI_SINH_2 = 52,
    KI_SINH_3 = 53,
    DOC = 103, ///< Poison.
    KI_SINH = 104,
    HON_LOAN = 105,                 ///< Confusion.
    HAP_THU_SAT_THUONG = 106,       ///< Absorbs damage.
    TUDIEP_HANDUC = 107,            ///< A shield that bursts.
    KHAT_VONG_SINH_TON = 110,       ///< Will to live.
    HOI_SINH = 113,                 ///< Revival.
    MIEN_SAT_THUONG_HIEU_UNG = 114, ///< Immunity.
    HOI_MAU_HANDUC_5 = 115,
    BAN_NANG_DIEN_CUONG = 118,
    CUONG_HOA_BAN_THAN = 119, ///< Empowered.
    CHOANG_BY_TK = 120,       ///< Stun.
    THIEU_DOT_BY_BT = 121,    ///< Burning.
    SILENT_BY_BT = 122,
    CAM_HOI_MAU_BY_BT = 123,  ///< No healing.
    DE_TRUNG_TK = 128,        ///< The guardian.
    BI_TROI_TUYET_KI_4 = 129, ///< Bound.
    TROI_TUYET_KI_4 = 130,    ///< Binding another.
    KHIEN_NL_TK1 = 131,       ///< Shield.
    ZSKILL_CHANGE_SKIN = 132,
    BAOTAM = 133,
    TANG_HINH_TK = 134, ///< Invisibility.
    SUB_BI_THUAT_ATTACK = 136,
    SECOND_PER_HIT = 137,
    SUB_DE_TRUNG_ATTACK = 138,
    SIEU_GIAC_QUAN = 139,
    KIEN_CUONG = 140,  ///< Steadfast.
    MA_PHONG_BA = 141, ///< Sealed, which stuns.
    THIENXA = 142,
    HAP_THU = 143,
    CX = 144,
    CY = 145,
    CURRENT_MAX_HP = 146,
    CURRENT_MAX_MP = 147,
    HOA_KHONG_LO = 148,
    HAP_THU_CUTHACH = 149,
    BUFF_DAC_BIET_BY_TUYET_KI = 150, ///< Its value is one of the kinds below.
    BUFF_SPECIAL_HP = 151,
    BUFF_SPECIAL_SAT_THUONG = 152,
    BUFF_SPECIAL_NE_DON = 153,
    BUFF_SPECIAL_CHINH_XAC = 154,
    BUFF_SPECIAL_XUYEN_GIAP = 155,
    BUFF_SPECIAL_CRIT = 156,
    BUFF_SPECIAL_PHAN_DAMAGE = 157,
    BUFF_SPECIAL_CRIT_DAMAGE = 158,
    BUFF_SPECIAL_BUFF_KI = 159,
    BUFF_SPECIAL_BAO_KICH = 160,
    BUFF_SPECIAL_GIAP = 161,
    AURA_VANG = 1000000, ///< The golden aura of those; not sent by the server.
};

/// The member's name, which is also that of its template; the number for any other value.
std::string NameOf(EffectType type);

} // namespace solvarin
