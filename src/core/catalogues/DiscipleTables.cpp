/*
 * Reads a row of tier bonuses and keeps its parsed map in step with its texts.
 */
#include "core/catalogues/DiscipleTables.hpp"

namespace solvarin {

void ThucTinhChiSo::ReadJson(const Json& json) {
    std::vector<std::string> texts;
    JSON_READ(json, infoId);
    json.ReadFields("listBuffByLevelString", texts);
    // Goes through the setter so that the map is rebuilt too: the text at index 2 becomes the
    // entry for tier 2.
    SetListBuffByLevelString(std::move(texts));
}

void ThucTinhChiSo::SetListBuffByLevelString(std::vector<std::string> texts) {
    _listBuffByLevelString = std::move(texts);
    mapBuffByLevel.clear();
    for (std::size_t tier = 0; tier < _listBuffByLevelString.size(); ++tier) {
        mapBuffByLevel[static_cast<float>(tier)] = ParseBuffs(_listBuffByLevelString[tier]);
    }
}

} // namespace solvarin
