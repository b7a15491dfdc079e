#pragma once

#include "core/items/EquipData.hpp"

#include <span>
#include <string>

/// The lines of an equipment's details, as markup. A bonus that is at work is coloured.
namespace solvarin::EquipTexts {

/// One line for each stat, with its value multiplied by `factor` and cut toward zero.
std::string Stats(const OrderedMap<std::int32_t, std::int32_t>& stats, double factor = 1);

/// What each enhancement level unlocks.
std::string LevelBonuses(const EquipInfo& info, std::int32_t level);

/// The bonuses of the set `typeSpecial`, of which every two worn pieces switch one on.
std::string SetBonuses(std::span<const TypeSpecialEquip> catalogue, std::int32_t typeSpecial, std::int32_t wornPieces);

/// The first bonus for each piece count of a class set.
std::string CoverEquipKichHe(const EquipKichHe& set);

/// A gem in its socket.
std::string Gem(std::int32_t typeBuff, std::int64_t value, std::int32_t level);

/// These are empty for a piece that has no time limit, and for one that anybody may wear.
std::string TimeLimit(const EquipData& equip);
std::string Wearer(const EquipData& equip);

} // namespace solvarin::EquipTexts
