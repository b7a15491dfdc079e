#pragma once

#include "engine/assets/Json.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace solvarin {

/// One guild level: the row at position L - 1 describes level L. A guild is upgradable while a row for the next
/// level follows.
struct JsonGuidInfo {
    static constexpr std::string_view Catalogue = "guild_info";

    std::int32_t level = 0;
    std::int64_t expRequire = 0;   ///< experience that fills the bar of this level
    std::int64_t pointRequire = 0; ///< guild coins that the upgrade to the next level costs
    std::int32_t maxMember = 0;

    JSON_FIELDS(level, expRequire, pointRequire, maxMember)
};

/// One guild emblem, in the order of the buttons of the create popup; its id on the wire is its position + 1.
struct JsonGuildFlagInfo {
    static constexpr std::string_view Catalogue = "guild_flag_info";

    std::int32_t id = 0;
    std::int32_t priceType = 0; ///< 1 gold, 2 diamonds
    std::int64_t price = 0;
    std::int32_t typeBuff = 0; ///< an `ItemTypeBuff`
    std::int32_t valueBuff = 0;

    JSON_FIELDS(id, priceType, price, typeBuff, valueBuff)
};

/// What an emblem's price is paid in.
namespace GuildFlagPrice {
inline constexpr std::int32_t Gold = 1;
inline constexpr std::int32_t Diamonds = 2;
} // namespace GuildFlagPrice

/// One guild technique at one level (its stars, 1 to 5).
struct GuildTechInfo {
    static constexpr std::string_view Catalogue = "guild_tech_info";

    std::int32_t id = 0;
    std::int32_t techId = 0;
    std::int32_t level = 0;
    std::int32_t typeBuff = 0;     ///< an `ItemTypeBuff`, 0 for none
    std::int32_t valueBuff = 0;    ///< hundredths of a percent
    std::int32_t pointUpLevel = 0; ///< guild coins for the next level
    std::int32_t rateUpgrade = 0;  ///< the chance of that upgrade, in percent

    JSON_FIELDS(id, techId, level, typeBuff, valueBuff, pointUpLevel, rateUpgrade)
};

/// What a guild log entry tells of.
enum class GuildLogType : std::int32_t {
    CREATE_GUILD = 1,
    JOIN_GUILD = 2,
    EXIT_GUILD = 3,
    KICK_PLAYER = 4,
    CHANGE_TYPE_MEMBER = 5,
    DONG_GOP = 6, ///< a contribution
    GUILD_UP_LEVEL = 7,
    EDIT_GUILD = 8,
    UNLOCK_TECH = 9,
    UPGRADE_TECH_SUCCESS = 10,
    UPGRADE_TECH_FAIL = 11,
};

/// The most stars a technique has.
inline constexpr std::int32_t GuildTechTopLevel = 5;

/// The guild level that opens each technique slot; slot s is at position s - 1. The techniques page has one slot
/// for each, and the server opens no other.
inline constexpr std::array<std::int32_t, 6> GuildTechSlotLevels{1, 1, 2, 3, 4, 5};

/// The row at position `position` (0 for the first), or null when the catalogue has none there.
template <class Row>
const Row* RowAt(const std::vector<Row>& rows, std::int64_t position) {
    return position >= 0 && position < std::ssize(rows) ? &rows[position] : nullptr;
}

} // namespace solvarin
