#pragma once

#include "core/catalogues/CharacterKinds.hpp"
#include "core/items/ItemKinds.hpp"

#include <cstdint>
#include <string>
#include <string_view>

/// The words for the game's codes: grades, ranks, titles and the options of auto-play.
namespace solvarin::UtilityCode {

/// The letter of a quality, "D" to "SS".
std::string TextQualityItem(Enum_ItemEquipQuality id);

/// The letter of a refinement grade, "C" to "SS".
std::string GetStringTinhAnh(std::int32_t id);

std::string ConvertRankCharacter(std::int64_t level);
std::string GetStringTypeClassCharacter(TypeClassCharacter type);
std::string GetTxtChucVuGiaToc(ChucVuGiaToc chucVuGiaToc);
std::string convertDanhHieu(Enum_DanhHieu danhHieu);

/// The path of a title's animation.
std::string GetDanhHieu(std::int64_t id);

/// The same path; `name` receives the title's name.
std::string GetDanhHieu(std::int64_t id, std::string& name);

/// The label, in markup, of the lowest quality to pick up: "NoPick", "White" ... "Golden". Empty for another key.
std::string TextAutoPickup(std::string_view variable);

/// The label, in markup, of the bean to eat: "DAUTHAN_1" to "DAUTHAN_9". Empty for another key.
std::string TextAutoPostions(std::string_view variable);

/// "1280x720" for "w1280_h720". Empty for a size that is not offered.
std::string TextScreenRatio(std::string_view variable);

} // namespace solvarin::UtilityCode
