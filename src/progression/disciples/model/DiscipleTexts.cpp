/*
 * Builds the sentences and coloured counts of the disciple screens from plain values, without
 * touching a widget or keeping state. Grades and innate ids serve as positions in a table and are
 * checked first, so an unknown one gives an empty text, a question mark or a skipped line instead
 * of a bad read.
 */
#include "progression/disciples/model/DiscipleTexts.hpp"

#include "characters/disciples/DeTuData.hpp"
#include "core/catalogues/DiscipleTables.hpp"
#include "core/items/BuffTexts.hpp"
#include "core/text/NumberFormat.hpp"

#include <fmt/format.h>

namespace solvarin::DiscipleTexts {
namespace {

constexpr std::string_view InnateIndent = "        - ";

} // namespace

std::string_view GradeName(std::int32_t grade) {
    constexpr std::string_view Names[] = {"C", "B", "A", "S", "SS"};
    return grade >= 0 && grade < static_cast<std::int32_t>(std::size(Names)) ? Names[grade] : std::string_view();
}

std::string Rate(double percent, bool lucky) {
    constexpr double Whole = 100;
    // With luck, 40 reads 80% and 60 would read 120%, so it is cut to 100%. A rate without luck is
    // shown as given, with no cap.
    if (lucky && percent * 2 > Whole) {
        return "Tỉ lệ thành công 100%";
    }
    return fmt::format("Tỉ lệ thành công {}%", lucky ? percent * 2 : percent);
}

std::string OwnedRequired(std::int64_t owned, std::int64_t required) {
    // The first colour tag is chosen here and closed inside the format string, so both must change
    // together. Owning exactly the required count is blue.
    return fmt::format("{}{}</color><color=$ink>/{}</color>", owned < required ? "<color=$red>" : "<color=$blue>",
                       UtilityCode::FormatNumber(owned), required);
}

std::string StarStats(const ChiSoLenSao& row) {
    return fmt::format("Hp +{}%, Sát thương +{}%, Ki +{}%", row.hp, row.atk, row.ki);
}

std::string InnateLines(const std::vector<std::int32_t>& ids, const std::vector<TayNoiTai>& rows) {
    std::string lines;
    for (const std::int32_t id : ids) {
        if (id >= 0 && static_cast<std::size_t>(id) < rows.size()) {
            lines += fmt::format("- {}\n", rows[id].des);
        }
    }
    return lines;
}

std::string InfoInnate(const DeTuData& disciple) {
    // This heading appears only when there are lines for it, while the level 50 heading below is
    // written even if no bonus follows.
    std::string text = disciple.listDesBuffMain.empty() ? "" : "Nội tại: \n";
    for (const std::string& line : disciple.listDesBuffMain) {
        text += fmt::format("{}{}\n", InnateIndent, line);
    }
    text += "Lv. 50: \n";
    for (const auto& [kind, value] : disciple.listBuffLevel50) {
        text += fmt::format("{}{}\n", InnateIndent, UtilityCode::GetStringItemBuff(ItemTypeBuff{kind}, value));
    }
    return text;
}

std::string PotentialGrowth(std::int32_t grade, const std::vector<std::string>& perGrade) {
    const bool known = grade >= 0 && static_cast<std::size_t>(grade) < perGrade.size();
    return fmt::format(
        "Lên mỗi cấp tăng <color=$bonus>{}</color> điểm cho ngẫu nhiên một trong các chỉ số : Sức "
        "mạnh, Thể Lực, nội lực, nhanh nhẹn.",
        known ? perGrade[grade] : "?");
}

} // namespace solvarin::DiscipleTexts
