#pragma once

#include "core/items/ItemTypeBuff.hpp"

#include <cstdint>
#include <string>

/// Bonus lines. A kind that has no wording shows its name, and an unknown kind its number.
namespace solvarin::UtilityCode {

/// Label first: "Hp +12.5%".
std::string GetStringItemBuff(ItemTypeBuff itemTypeBuff, std::int64_t value);

/// Value first: "12.5% Hp".
std::string GetStringItemBuff2(ItemTypeBuff itemTypeBuff, std::int64_t value);

/// The label alone: "Hp ".
std::string GetStringItemBuff(ItemTypeBuff itemTypeBuff);

/// A value kept in hundredths, without trailing zeros: 1250 gives "12.5".
std::string FormatHundredths(std::int64_t value);

} // namespace solvarin::UtilityCode
