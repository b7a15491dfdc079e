#pragma once

#include <cstdint>
#include <string>

namespace solvarin {

/// What kind of fighter a unit is: a monster, a playable class or, from 10101 on, a skin.
enum class TypeCharacter : std::int32_t {
    ENEMYBOSS = -2,
    ENEMY = -1,
    UNKNOW = 0,
    KHAVU = 1,
    HANDUC = 2,
    LACKHE = 3,
    XICHDIEM = 4,
    THACHBANG = 5,
    BAMOC = 6,
    HAKIEU = 7,
    KID_ANKHA = 8,
    TUDIEP = 10,
    SUPERLACKHE = 10101,
    XICHDIEMORANGE = 10102,
    KHAVUSUPERGOD = 10103,
    TIKA = 10104,
    TOKA = 10105,
    KINGKONG = 10106,
    KHIDOT = 10500,
    Khi_2 = 10516,
    Khi_3 = 10527,
    KHADUC = 14000,
};

/// A character's element: wind, lightning, water, fire, earth or the stars.
enum class TypeClassCharacter : std::int32_t {
    He_Phong = 1,
    He_Loi = 2,
    He_Thuy = 3,
    He_Hoa = 4,
    He_Tho = 5,
    He_Tinh = 10,
};

/// A member's rank in a guild.
enum class ChucVuGiaToc : std::int32_t {
    BANG_CHU = 1, ///< Leader.
    PHO_BANG = 2, ///< Deputy.
    MEMBER = 3,
    TRUONG_LAO = 4, ///< Elder.
};

/// The titles; each value is the title's item id.
enum class Enum_DanhHieu : std::int32_t {
    KhongDanhHieu = 0,
    DanhHieu_1 = 13001,
    DanhHieu_2,
    DanhHieu_3,
    DanhHieu_4,
    DanhHieu_5,
    DanhHieu_6,
    DanhHieu_7,
    DanhHieu_8,
};

/// The member's name as spelt, or the number for a value that has no member.
std::string ToString(TypeCharacter type);

namespace UtilityCode {

/// The element of a class; wind for every kind that has none of its own.
TypeClassCharacter GetTypeClass(TypeCharacter typeCharacter);

} // namespace UtilityCode
} // namespace solvarin
