/*
 * Turns codes and option keys into the text shown to the player, without keeping any state.
 * Numeric codes mostly go through ByNumber, which picks a word by position and has a fallback,
 * while option keys go through ByKey, which gives an empty string when nothing matches. Title ids
 * are first reduced to a position by TitleNumber, whose 0 leads to the fallback.
 */
#include "core/text/Labels.hpp"

#include <fmt/format.h>

#include <array>
#include <initializer_list>
#include <utility>

namespace solvarin::UtilityCode {
namespace {

constexpr std::string_view NoTitle = "Chưa có danh hiệu";

/// The word for a code that counts from 1.
template <class Code>
std::string ByNumber(Code code, std::initializer_list<std::string_view> words, std::string_view otherwise) {
    // The cast lets enums and plain integers share this code. The range is checked before
    // indexing: with five words, 1 reads index 0 and 5 reads index 4, while 0, 6 and negative
    // codes give `otherwise`.
    const auto number = static_cast<std::int64_t>(code);
    return std::string(number >= 1 && number <= std::ssize(words) ? words.begin()[number - 1] : otherwise);
}

std::string ByKey(std::string_view key, std::initializer_list<std::pair<std::string_view, std::string_view>> labels) {
    // Keys must match exactly, including case, and the first match wins.
    for (const auto& [candidate, label] : labels) {
        if (candidate == key) {
            return std::string(label);
        }
    }
    return "";
}

/// 1 to 8 for a title, otherwise 0.
std::int64_t TitleNumber(std::int64_t id) {
    constexpr auto First = static_cast<std::int64_t>(Enum_DanhHieu::DanhHieu_1);
    constexpr auto Last = static_cast<std::int64_t>(Enum_DanhHieu::DanhHieu_8);
    // The result is a position only as long as the title enumerators have consecutive values,
    // since it is found by subtraction.
    return id >= First && id <= Last ? id - First + 1 : 0;
}

} // namespace

std::string TextQualityItem(Enum_ItemEquipQuality id) {
    return ByNumber(id, {"C", "B", "A", "S", "SS"}, "D");
}

std::string GetStringTinhAnh(std::int32_t id) {
    // Grades 4 and 5 share "SS"; 0 and anything above 5 read as "C".
    return ByNumber(id, {"B", "A", "S", "SS", "SS"}, "C");
}

std::string ConvertRankCharacter(std::int64_t level) {
    // The upper bounds differ in kind: 9 is still the first rank, 10 to 28 the second, 29 to 58
    // the third, and 59 starts the last. Negative levels fall into the first.
    if (level < 10) {
        return "Academia";
    }
    if (level <= 28) {
        return "Tân Sĩ";
    }
    return level <= 58 ? "Trung Sĩ" : "Special Thượng Sĩ";
}

std::string GetStringTypeClassCharacter(TypeClassCharacter type) {
    return ByNumber(type, {"Phong", "Lôi", "Thủy", "Hỏa", "Thổ"}, "???");
}

std::string GetTxtChucVuGiaToc(ChucVuGiaToc chucVuGiaToc) {
    return ByNumber(chucVuGiaToc, {"Bang Chủ", "Bang Phó", "Thành Viên", "Trưởng lão"}, "");
}

std::string convertDanhHieu(Enum_DanhHieu danhHieu) {
    if (danhHieu == Enum_DanhHieu::KhongDanhHieu) {
        return std::string(NoTitle);
    }
    const auto id = static_cast<std::int64_t>(danhHieu);
    const std::int64_t number = TitleNumber(id);
    // An id outside the eight titles comes out as its bare digits, so an unknown code still shows
    // something.
    return number != 0 ? fmt::format("Danh hiệu {}", number) : std::to_string(id);
}

std::string GetDanhHieu(std::int64_t id) {
    // The id is not checked, so a path is built even for one that has no title.
    return fmt::format("Assets/AssetBundles/Resource/DanhHieu/{}/ske.asset", id);
}

std::string GetDanhHieu(std::int64_t id, std::string& name) {
    // `name` is always overwritten. An id outside the titles becomes 0 here, which ByNumber turns
    // into NoTitle, though the path returned still contains that id.
    name = ByNumber(TitleNumber(id),
                    {"Dân chơi", "Thợ săn Boss", "Thôn Chủ", "Trùm Server", "\"Danh hiệu 5\"", "\"Danh hiệu 6\"",
                     "\"Danh hiệu 7\"", "\"Danh hiệu 8\""},
                    NoTitle);
    return GetDanhHieu(id);
}

std::string TextAutoPickup(std::string_view variable) {
    return ByKey(variable, {{"NoPick", "Không nhặt gì"},
                            {"White", "Nhặt tất cả"},
                            {"Green", "Đồ <color=$gradeC>C</color> trở lên"},
                            {"Blue", "Đồ <color=$gradeB>B</color> trở lên"},
                            {"Purple", "Đồ <color=$gradeA>A</color> trở lên"},
                            {"Red", "Đồ <color=red>S</color> trở lên"},
                            {"Yellow", "Đồ <color=yellow>SS</color> trở lên"},
                            {"Golden", "Đồ <color=$gradeSSS>SSS</color>"}});
}

std::string TextAutoPostions(std::string_view variable) {
    static constexpr std::array Colors{"$gradeC", "$gradeB", "$gradeA", "red"};
    constexpr std::size_t HighestBean = 9;
    for (std::size_t level = 1; level <= HighestBean; ++level) {
        if (variable == fmt::format("DAUTHAN_{}", level)) {
            // The four colours repeat: level 4 takes index 3, level 5 wraps to index 0, and level
            // 9 is at index 0 again. Keys are compared whole, so "DAUTHAN_10" and "DAUTHAN_01"
            // match nothing.
            return fmt::format("Đậu thần cấp <color={}>{}</color>", Colors[(level - 1) % Colors.size()], level);
        }
    }
    return "";
}

std::string TextScreenRatio(std::string_view variable) {
    // The key is looked up, not parsed, so a well-formed "w800_h600" still gives an empty string
    // until it has a pair here.
    return ByKey(variable, {{"w1024_h600", "1024x600"},
                            {"w1280_h720", "1280x720"},
                            {"w1366_h768", "1366x768"},
                            {"w1600_h900", "1600x900"},
                            {"w1920_h1080", "1920x1080"}});
}

} // namespace solvarin::UtilityCode
