#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

struct ChiSoLenSao;
struct DeTuData;
struct TayNoiTai;

/// The wordings of the disciple screens, apart from their widgets.
namespace DiscipleTexts {

/// "C", "B", "A", "S", "SS" for grades 0 to 4; empty for any other.
std::string_view GradeName(std::int32_t grade);

/// A success rate in percent; a luck item doubles it, up to 100.
std::string Rate(double percent, bool lucky);

/// The count owned against the count required, red when it falls short.
std::string OwnedRequired(std::int64_t owned, std::int64_t required);

/// "Hp +10%, Sát thương +8%, Ki +6%".
std::string StarStats(const ChiSoLenSao& row);

/// One line per innate ability, "- " and its wording; an id without a row is left out.
std::string InnateLines(const std::vector<std::int32_t>& ids, const std::vector<TayNoiTai>& rows);

/// The innate block of the info page: the innate lines, then the bonuses of level 50.
std::string InfoInnate(const DeTuData& disciple);

/// The sentence on potential growth for a grade; with "?" for a grade that the table lacks.
std::string PotentialGrowth(std::int32_t grade, const std::vector<std::string>& perGrade);

} // namespace DiscipleTexts
} // namespace solvarin
