/*
 * Builds the text blocks of an equipment's details from its data and the catalogues. The functions
 * are independent and keep no state; most collect lines through AddLine, which puts breaks only
 * between lines, and Lit colours the bonuses that are reached. Where a level or piece count
 * unlocks a list of bonuses, only the first is printed.
 */
#include "items/details/EquipTexts.hpp"

#include "core/catalogues/CharacterKinds.hpp"
#include "core/items/BuffTexts.hpp"
#include "core/text/TimeFormat.hpp"
#include "engine/base/Math.hpp"

#include <fmt/core.h>

#include <utility>

namespace solvarin::EquipTexts {
namespace {

using UtilityCode::GetStringItemBuff;

std::string Lit(std::string_view text, bool lit) {
    return lit ? fmt::format("<color=$lit>{}</color>", text) : std::string(text);
}

void AddLine(std::string& text, std::string_view line) {
    if (!text.empty()) {
        text += '\n';
    }
    text += line;
}

std::string FirstBonus(const std::vector<InfoBuff>& bonuses) {
    return bonuses.empty() ? std::string() : GetStringItemBuff(bonuses.front().Kind(), bonuses.front().valueBuff);
}

} // namespace

std::string Stats(const OrderedMap<std::int32_t, std::int32_t>& stats, double factor) {
    std::string text;
    for (const auto& [kind, value] : stats) {
        // With factor 1.5 a value of 5 becomes 7.5 and shows as 7, while -5 shows as -7.
        AddLine(text, GetStringItemBuff(ItemTypeBuff{kind}, Truncate<std::int64_t>(value * factor)));
    }
    return text;
}

std::string LevelBonuses(const EquipInfo& info, std::int32_t level) {
    constexpr float LastWideGap = 10;
    std::string text;
    std::int32_t previous = 0;
    // Keys are cut to whole levels, and neighbours with the same level share one entry: 4 and 4.5
    // would give a single "+4" with the second bonus on an indented line below. The wider gap,
    // used up to key 10, makes up for the missing digit.
    for (const auto& [key, bonuses] : info.mapBuffByLevel) {
        const std::int32_t needed = Truncate(key);
        // The test for empty text lets a first key of 0 start its own line, although `previous`
        // also begins at 0.
        if (needed == previous && !text.empty()) {
            text += Lit(",\n          " + FirstBonus(bonuses), needed <= level);
        } else {
            const std::string_view gap = key > LastWideGap ? "   " : "    ";
            AddLine(text, Lit(fmt::format("+{}{}{}", needed, gap, FirstBonus(bonuses)), needed <= level));
        }
        previous = needed;
    }
    return text;
}

std::string SetBonuses(std::span<const TypeSpecialEquip> catalogue, std::int32_t typeSpecial, std::int32_t wornPieces) {
    std::string text;
    std::int32_t line = 0;
    for (const TypeSpecialEquip& bonus : catalogue) {
        if (typeSpecial != 0 && bonus.typeBo == typeSpecial) {
            AddLine(text, Lit(bonus.des, line++ < wornPieces / 2));
        }
    }
    return text;
}

std::string CoverEquipKichHe(const EquipKichHe& set) {
    std::string text;
    for (const auto& [pieces, bonuses] : set.listBuffInfoByNumber) {
        // Each line starts with a break, the first included, so the result can be appended
        // directly to a heading.
        text += fmt::format("\n{} món: {}", pieces, FirstBonus(bonuses));
    }
    return text;
}

std::string Gem(std::int32_t typeBuff, std::int64_t value, std::int32_t level) {
    const std::string levelPart = level > 0 ? fmt::format(" [Lv.{0}]", level) : std::string();
    return Lit(GetStringItemBuff(ItemTypeBuff{typeBuff}, value) + levelPart, true);
}

std::string TimeLimit(const EquipData& equip) {
    constexpr int DownToMinutes = 3;
    const std::int64_t remainingMs = equip.GetTimeRemain();
    // Zero covers both an expired piece and one without a limit, and HetHan tells them apart.
    // Otherwise the milliseconds are cut to seconds, 90500 becoming 90.
    if (remainingMs == 0) {
        return equip.HetHan ? "Đã hết thời hạn sử dụng" : "";
    }
    if (!equip.coHanSuDung) {
        return {};
    }
    return "Thời hạn: " + UtilityCode::ConvertTimeControlTimeSpan(remainingMs / 1000, DownToMinutes);
}

std::string Wearer(const EquipData& equip) {
    constexpr std::int32_t DiscipleOnly = 2;
    // Checked first, so a piece for disciples never names a character, whatever its characterType
    // says.
    if (equip.typeCharUse == DiscipleOnly) {
        return "Dùng cho Đệ tử";
    }
    static constexpr std::pair<TypeCharacter, std::string_view> Wearers[] = {
        {TypeCharacter::KHAVU, "Dùng cho KHA VŨ"},         {TypeCharacter::HANDUC, "Dùng cho HÀN DỰC"},
        {TypeCharacter::LACKHE, "Dùng cho LẠC KHÊ"},       {TypeCharacter::XICHDIEM, "Dùng cho XÍCH DIÊM"},
        {TypeCharacter::THACHBANG, "Dùng cho THẠCH BÀNG"}, {TypeCharacter::TUDIEP, "Dùng cho TÚ DIỆP"},
    };
    const TypeCharacter wearer{equip.ItemInfo->characterType};
    for (const auto& [type, line] : Wearers) {
        if (type == wearer) {
            return std::string(line);
        }
    }
    return "";
}

} // namespace solvarin::EquipTexts
