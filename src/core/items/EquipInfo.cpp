/*
 * Parses the compact bonus texts of the equipment catalogues into lists and maps. Text is split at
 * semicolons into entries and at hyphens into numbers. Entries with the wrong number of parts are
 * skipped, but a part that is no number throws.
 */
#include "core/items/EquipInfo.hpp"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace solvarin {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // Empty parts are kept: "1-2;" gives "1-2" and "". The callers' length checks then drop the
    // empty entry.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

std::int32_t ParseNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string_view::npos) {
        const char* end = text.data() + text.find_last_not_of(' ') + 1;
        std::int32_t number = 0;
        // Parsing must reach the end of the trimmed text, so "12x" is refused, as is a number too
        // large for 32 bits.
        if (const auto [stop, error] = std::from_chars(text.data() + first, end, number);
            error == std::errc{} && stop == end) {
            return number;
        }
    }
    throw std::invalid_argument(fmt::format("A bonus holds \"{}\" where a number belongs", text));
}

/// Reads "key-type-value;...".
std::vector<std::pair<std::int32_t, InfoBuff>> ParseKeyedBuffs(std::string_view text) {
    std::vector<std::pair<std::int32_t, InfoBuff>> buffs;
    for (const std::string_view entry : Split(text, ';')) {
        if (const auto parts = Split(entry, '-'); parts.size() == 3) {
            buffs.emplace_back(ParseNumber(parts[0]), InfoBuff{ParseNumber(parts[1]), ParseNumber(parts[2])});
        }
    }
    return buffs;
}

} // namespace

std::vector<InfoBuff> ParseBuffs(std::string_view text) {
    std::vector<InfoBuff> buffs;
    for (const std::string_view entry : Split(text, ';')) {
        if (const auto parts = Split(entry, '-'); parts.size() == 2 || parts.size() == 3) {
            buffs.push_back(
                {ParseNumber(parts[0]), ParseNumber(parts[1]), parts.size() == 3 ? ParseNumber(parts[2]) : 0});
        }
    }
    return buffs;
}

void EquipInfo::InitData() {
    // A further tenth would reach the next level's key.
    constexpr int LastTenth = 9;

    listBuff = ParseBuffs(infoBuff);
    // Cleared first, so that a repeated call does not double the bonuses.
    mapBuffByLevel.clear();
    OrderedMap<std::int32_t, int> countByLevel;
    for (const auto& [level, buff] : ParseKeyedBuffs(buffLevel)) {
        // Three bonuses of level 4 go under 4, 4.1 and 4.2. From the tenth on, they share 4.9.
        const int tenths = std::min(countByLevel[level]++, LastTenth);
        mapBuffByLevel[static_cast<float>(level) + static_cast<float>(tenths) / 10].push_back(buff);
    }
}

void EquipKichHe::InitData() {
    listBuffInfoByNumber.clear();
    for (const auto& [pieces, buff] : ParseKeyedBuffs(buffKichHe)) {
        listBuffInfoByNumber[pieces].push_back(buff);
    }
}

} // namespace solvarin
