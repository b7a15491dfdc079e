#pragma once

#include <cstdint>
#include <string>

namespace solvarin {

/// What kind of fighter a unit is: a monster, a playable class or, from 10101 on, a skin.
enum class TypeCharacter : std::int32_t {
    ENEMYBOSS = -2,
    ENEMY = -1,
    UNKNOW = 0,
    GOKU = 1,
    VEGETA = 2,
    BROLY = 3,
    PICOLO = 4,
    GOHAN = 5,
    MABU = 6,
    FRIEZA = 7,
    KID_UUB = 8,
    BABY = 10,
    SUPERBROLY = 10101,
    PICOLOORANGE = 10102,
    GOKUSUPERGOD = 10103,
    PIC = 10104,
    POC = 10105,
    KINGKONG = 10106,
    KHIDOT = 10500,
    Khi_2 = 10516,
    Khi_3 = 10527,
    VEGITO = 14000,
};

/// A character's element: wind, lightning, water, fire or earth.
enum class TypeClassCharacter : std::int32_t {
    He_Phong = 1,
    He_Loi = 2,
    He_Thuy = 3,
    He_Hoa = 4,
    He_Tho = 5,
    Baby = 10,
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
