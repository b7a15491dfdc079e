/*
 * Turns a kind of bonus and its amount into a line of text for the player. The three public
 * functions look the kind up in one constant table and differ in the column they read: label
 * first, value first, or the label alone. The two with a value run their pattern through Fill,
 * which offers the amount both as it is and divided by a hundred. Where the row or the wording is
 * absent, NameOf supplies the text, so a line never comes out empty.
 */
#include "core/items/BuffTexts.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace solvarin::UtilityCode {
namespace {

/// The wordings of one kind. In a pattern {0} is the value and {1} the value as a percentage.
/// Where a wording is empty, the kind's name stands in.
struct Wording {
    // The key of the search. The order of the rows has no meaning, but a second row for the same
    // kind would never be reached.
    ItemTypeBuff kind;
    // Shown as it stands and never used as a pattern, so it takes no placeholders.
    std::string_view name;
    // The pattern for the label-first line. When empty, the line becomes the name and the unscaled
    // value, as in "ADD_HEAL 50".
    std::string_view labelFirst;
    // The pattern for the value-first line. It may be empty while the label-first one is not:
    // BUFF_BAC_FARM_ENEMY then shows only its name here.
    std::string_view valueFirst;
    // Plain text that does not pass through the formatter, so a placeholder would be shown
    // literally. A space at its end belongs to the text. HAP_THU has both patterns but no label,
    // so its label is its name.
    std::string_view label;
};

using enum ItemTypeBuff;

// The placeholder decides the unit: for 1250, {0} prints "1250" and {1} prints "12.5". A percent
// sign is ordinary text and must be written out, while a literal brace would have to be doubled. A
// pattern may leave out either argument. A new kind needs a row here, or the player sees its bare
// number.
constexpr Wording Wordings[] = {
    {ADD_DAMAGE, "ADD_DAMAGE", "Sát thương +{0}", "{0} Sát thương", "Sát thương "},
    {ADD_MANA, "ADD_MANA", "Ki +{0}", "{0} Ki", "Ki "},
    {ADD_HP, "ADD_HP", "Hp +{0}", "{0} Hp", "Hp "},
    {ADD_DEFEND, "ADD_DEFEND", "Giáp +{0}", "{0} Giáp", "Giáp "},
    {ADD_MOVE_SPEED, "ADD_MOVE_SPEED", "Tốc độ di chuyển +{0}", "{0} Tốc độ di chuyển +", "Tốc độ di chuyển "},
    {ADD_ATTACK_SPEED, "ADD_ATTACK_SPEED", "Tốc độ đánh +{0}", "{0} Tốc độ đánh", "Tốc độ đánh "},
    {ADD_CRIT, "ADD_CRIT", "Chí mạng +{0}", "{0} Chí mạng", "Chí mạng "},
    {ADD_CRIT_DAMAGE, "ADD_CRIT_DAMAGE", "St chí mạng +{0}", "{0} Sát thương chí mạng", "St chí mạng "},
    {PERCENT_DAMAGE, "PERCENT_DAMAGE", "Sát Thương +{1}%", "{1}% Sát Thương", "Sát Thương "},
    {PERCENT_MANA, "PERCENT_MANA", "Ki +{1}%", "{1}% Ki", "Ki "},
    {PERCENT_HP, "PERCENT_HP", "Hp +{1}%", "{1}% Hp", "Hp "},
    {ADD_AVOID, "ADD_AVOID", "Né +{0}", "{0} Né", "Né "},
    {ADD_DAMAGE_PHAN, "ADD_DAMAGE_PHAN", "Phản St +{0}", "{0} Phản St", "Phản St "},
    {HEAL_HP_PER_SECOND, "HEAL_HP_PER_SECOND", "Hồi Hp / 30s +{0}", "{0} Hồi Hp / 30s", "Hồi Hp / 30s "},
    {HEAL_MP_PER_SECOND, "HEAL_MP_PER_SECOND", "Hồi Ki / 30s +{0}", "{0} Hồi Ki / 30s", "Hồi Ki / 30s "},
    {ADD_HUT_MAU, "ADD_HUT_MAU", "Hút Hp +{0}", "{0} Hút Hp", "Hút Hp "},
    {ADD_HUT_MANA, "ADD_HUT_MANA", "Hút Ki +{0}", "{0} Hút Ki", "Hút Ki "},
    {ADD_HUT_MAU_QUAI, "ADD_HUT_MAU_QUAI", "Hút Hp +{0}", "{0} Hút Hp", "Hút Hp "},
    {ADD_HUT_MANA_QUAI, "ADD_HUT_MANA_QUAI", "Hút Ki +{0}", "{0} Hút Ki", "Hút Ki "},
    {BUFF_EXP, "BUFF_EXP", "Tăng sức mạnh đánh quái +{1}%", "{0}% Tăng sức mạnh", "Tăng sức mạnh đánh quái "},
    {GIAM_SAT_THUONG, "GIAM_SAT_THUONG", "Giảm sát thương +{0}", "{0} Giảm sát thương", "Giảm sát thương "},
    {SAT_THUONG_PHONG, "SAT_THUONG_PHONG", "Sát thương Phong +{0}", "{0} Sát thương Kim", "Sát thương Phong "},
    {SAT_THUONG_LOI, "SAT_THUONG_LOI", "Sát thương Lôi +{0}", "{0} Sát thương Mộc", "Sát thương Lôi "},
    {SAT_THUONG_THUY, "SAT_THUONG_THUY", "Sát thương Thủy +{0}", "{0} Sát thương Thủy", "Sát thương Thủy "},
    {SAT_THUONG_HOA, "SAT_THUONG_HOA", "Sát thương Hỏa +{0}", "{0} Sát thương Hỏa", "Sát thương Hỏa "},
    {SAT_THUONG_THO, "SAT_THUONG_THO", "Sát thương Thổ +{0}", "{0} Sát thương Thổ", "Sát thương Thổ "},
    {ST_LEN_KHAVU, "ST_LEN_KHAVU", "St lên Kha Vũ tăng: {0}", "{0} ST Kha Vũ", "St lên Kha Vũ tăng: "},
    {ST_LEN_HANDUC, "ST_LEN_HANDUC", "St lên Hàn Dực tăng: {0}", "{0} ST Hàn Dực", "St lên Hàn Dực tăng: "},
    {ST_LEN_LACKHE, "ST_LEN_LACKHE", "St lên Lạc Khê tăng: {0}", "{0} ST Lạc Khê", "St lên Lạc Khê tăng: "},
    {ST_LEN_XICHDIEM, "ST_LEN_XICHDIEM", "St lên Xích Diêm tăng: {0}", "{0} ST Xích Diêm", "St lên Xích Diêm tăng: "},
    {ST_LEN_THACHBANG, "ST_LEN_THACHBANG", "St lên Thạch Bàng tăng: {0}", "{0} ST Thạch Bàng",
     "St lên Thạch Bàng tăng: "},
    {ADD_HEAL, "ADD_HEAL", "", "", ""},
    {REPLACE_CHARKA_FOR_HP, "REPLACE_CHARKA_FOR_HP", "", "", ""},
    {ADD_BAO_KICH_HACNHA, "ADD_BAO_KICH_HACNHA", "", "", ""},
    {BUFF_HEAL, "BUFF_HEAL", "", "", ""},
    {BUFF_BAC_FARM_ENEMY, "BUFF_BAC_FARM_ENEMY", "Bạc khi đánh quái +{1}%", "", "Bạc khi đánh quái "},
    {BUFF_DAMAGE_ATTACK_ENEMY, "BUFF_DAMAGE_ATTACK_ENEMY", "Tăng sát thương lên quái +{1}%", "",
     "Tăng sát thương lên quái "},
    {ADD_XUYEN_GIAP, "ADD_XUYEN_GIAP", "Xuyên giáp +{0}", "{0} Xuyên Giáp", "Xuyên giáp "},
    {GIAM_HOI_CHIEU_NHAN_THUAT, "GIAM_HOI_CHIEU_NHAN_THUAT", "Giảm hồi chiêu Nội Tại +{1}%", "",
     "Giảm hồi chiêu Nội Tại "},
    {GIAM_HOI_CHIEU_BI_THUAT, "GIAM_HOI_CHIEU_BI_THUAT", "Giảm hồi chiêu Tuyệt Kĩ +{1}%", "",
     "Giảm hồi chiêu Tuyệt Kĩ "},
    {STUN_BY_NORMAL_ATTACK, "STUN_BY_NORMAL_ATTACK", "Đòn đánh thường có tỉ lệ gây Choáng 3s: {1}%",
     "Đòn đánh thường có tỉ lệ gây Choáng 3s: {1}%", "Đòn đánh thường có tỉ lệ gây Cháng 3s "},
    {THIEU_DOT_BY_NORMAL_ATK, "THIEU_DOT_BY_NORMAL_ATK", "", "", ""},
    {SILENT_BY_NORMAL_ATK, "SILENT_BY_NORMAL_ATK", "Đòn đánh thường có tỉ lệ câm lặng 5s: {1}%",
     "Gây sát thương có tỉ lệ câm lặng 5s: {1}%", "Đòn đánh thường có tỉ lệ câm lặng trong 5 giây "},
    {CANT_HEAL_BY_NORMAL_ATK, "CANT_HEAL_BY_NORMAL_ATK", "", "", ""},
    {HUT_MAU_BY_NORMAL_ATK, "HUT_MAU_BY_NORMAL_ATK", "", "", ""},
    {HUT_MANA_BY_NORMAL_ATK, "HUT_MANA_BY_NORMAL_ATK", "", "", ""},
    {TI_LE_NE_HIEU_UNG_BAT_LOI, "TI_LE_NE_HIEU_UNG_BAT_LOI", "Né hiệu ứng {0}", "{0} Né hiệu ứng", "Né hiệu ứng "},
    {BUFF_DAMAGE_ALL_BI_THUAT, "BUFF_DAMAGE_ALL_BI_THUAT", "", "", ""},
    {ADD_CHINH_XAC, "ADD_CHINH_XAC", "Chính xác +{0}", "{0} Chính xác", "Chính xác "},
    {CAM_HEALTH_BY_TIME, "CAM_HEALTH_BY_TIME", "", "", ""},
    {BUFF_HUT_MAU_BY_NOI_TAI_DE_TU, "BUFF_HUT_MAU_BY_NOI_TAI_DE_TU", "", "", ""},
    {BUFF_KIMLANG_XU_FARM_ENEMY, "BUFF_KIMLANG_XU_FARM_ENEMY", "Vàng, Bạc trên quái +{1}%", "{1}% Bạc, Vàng trên quái",
     "Vàng, Bạc trên quái "},
    {HEAL_PERCEND_MAX_VALUE, "HEAL_PERCEND_MAX_VALUE", "Hồi phục HP/MP {1}% cho Đệ Tử và chủ nhân mỗi 30 giây",
     "Hồi phục HP/MP {1}% cho Đệ Tử và chủ nhân mỗi 30 giây", "Hồi phục % HP/MP cho Đệ Tử và chủ nhân mỗi 30 giây"},
    {BUFF_VANG_FARM_ENEMY, "BUFF_VANG_FARM_ENEMY", "Vàng trên quái +{1}%", "{1}% Vàng trên quái", "Vàng trên quái "},
    {TRUNG_DOC_BY_NOMAL_ATK, "TRUNG_DOC_BY_NOMAL_ATK", "Đòn đánh thường có tỉ lệ gây trúng độc( 10% Hp trong 2s) {1}%",
     "Đòn đánh thường có tỉ lệ gây trúng độc( 10% Hp trong 2s) {1}%",
     "Đòn đánh thường có tỉ lệ gây trúng độc( 10% Hp trong 2s) "},
    {SUY_YEU, "SUY_YEU", "Suy yếu +{0}", "{0} Suy Yếu", "Suy yếu "},
    {BAO_KICK, "BAO_KICK", "Bạo kích +{0}", "{0} Bạo kích", "Bạo kích "},
    {HEAL_HP_MP_30S, "HEAL_HP_MP_30S", "Mỗi 30s hồi phục Hp/Ki: {0}", "Mỗi 30s hồi phục Hp/Ki {0}",
     "Mỗi 30s hồi phục Hp/Ki: "},
    {PERCENT_HUT_MAU, "PERCENT_HUT_MAU", "Hút Hp: {1}%", "Hút Hp: {1}%", "Hút Hp "},
    {PERCENT_HUT_MANA, "PERCENT_HUT_MANA", "Hút Ki: {1}%", "Hút Ki: {1}%", "Hút Ki "},
    {BUFF_SAT_THUONG_DANH_THUONG, "BUFF_SAT_THUONG_DANH_THUONG", "Sát thương đòn đánh thường +{1}%",
     "{1}% Sát thương dòn đánh thường", "Sát thương dòn đánh thường "},
    {BUFF_ST_DICH_CHUYEN_TUC_THOI, "BUFF_ST_DICH_CHUYEN_TUC_THOI", "Sát thương Dịch chuyển tức thời +{1}% ",
     "{1}% Sát thương Dịch chuyển tức thời", "Sát thương Dịch chuyển tức thời "},
    {GIAM_SAT_THUONG_TU_QUAI, "GIAM_SAT_THUONG_TU_QUAI", "Giảm sát thương từ quái +{1}% ",
     "{1}% Giảm sát thương từ quái", "Giảm sát thương từ quái "},
    {BUFF_SAT_THUONG_CHUONG, "BUFF_SAT_THUONG_CHUONG", "Sát thương Chưởng +{1}% ", "{1}% Sát thương chưởng",
     "Sát thương Chưởng "},
    {RATE_STUN_3S, "RATE_STUN_3S", "Gây sát thương có tỉ lệ làm choáng 3s: {1}%",
     "Gây sát thương có tỉ lệ làm Choáng 3s: {1}%", "Gây sát thương có tỉ lệ làm choáng trong 3 giây "},
    {HAP_THU, "HAP_THU", "Khi dưới 30%HP, bật trạng thái HẤP THỤ 5s \n(chuyển {1}% ST phải nhận thành Hp)(90s hồi)",
     "Khi dưới 30%HP, bật trạng thái HẤP THỤ 5s \n(chuyển {1}% ST phải nhận thành Hp)(90s hồi)", ""},
    {ADD_HP_KI_1s, "ADD_HP_KI_1s", "Hồi {0} HP/KI mỗi 1 giây", "Hồi {0} HP/KI mỗi 1 giây", ""},
    {HAP_THU_CUTHACH, "HAP_THU_CUTHACH",
     "Khi dưới 30%HP, bật trạng thái HẤP THỤ 5s \n(chuyển {1}% ST phải nhận thành Hp)(70s hồi)",
     "Khi dưới 30%HP, bật trạng thái HẤP THỤ 5s \n(chuyển {1}% ST phải nhận thành Hp)(70s hồi)", ""},
    {ALL_PARTY_BUFF_AVOID, "ALL_PARTY_BUFF_AVOID", "", "", ""},
    {ALL_PARTY_BUFF_ATTACKSPEED, "ALL_PARTY_BUFF_ATTACKSPEED", "", "", ""},
    {ALL_PARTY_BUFF_HEAL_HP, "ALL_PARTY_BUFF_HEAL_HP", "", "", ""},
    {ALL_PARTY_BUFF_DAMAGE, "ALL_PARTY_BUFF_DAMAGE", "", "", ""},
    {ALL_PARTY_BUFF_MAX_HP, "ALL_PARTY_BUFF_MAX_HP", "", "", ""},
};

// Returns the first row of a kind, or null when the table has none, which callers must check.
// Kinds can be cast from plain numbers, as InfoBuff::Kind does, so values without a row are
// possible. The pointer leads into a constant table and stays valid for the whole run.
const Wording* FindWording(ItemTypeBuff kind) {
    const auto* found = std::ranges::find(Wordings, kind, &Wording::kind);
    // The end of the array is not a row and must not be read, so it is turned into null.
    return found == std::end(Wordings) ? nullptr : found;
}

// The last resort of all three public functions. A kind with a row but no wording gives its name,
// and a kind with the value 9999 and no row would give "9999".
std::string NameOf(ItemTypeBuff kind) {
    const Wording* wording = FindWording(kind);
    return wording ? std::string(wording->name) : std::to_string(static_cast<std::int32_t>(kind));
}

// Both forms of the value are passed every time, and the pattern picks one. With 1250, "Hp +{1}%"
// becomes "Hp +12.5%" and "Hp +{0}" becomes "Hp +1250".
std::string Fill(std::string_view pattern, std::int64_t value) {
    // The pattern is known only at run time, so the compiler cannot check it. A malformed one
    // throws fmt::format_error when its line is first built.
    return fmt::format(fmt::runtime(pattern), value, FormatHundredths(value));
}

} // namespace

std::string FormatHundredths(std::int64_t value) {
    // The cast comes before the division, since dividing integers would lose the fraction. Seven
    // significant digits are kept and trailing zeros dropped: 1200 gives "12", 5 gives "0.05" and
    // -250 gives "-2.5". Larger values are rounded, so 123456789 gives "1234568", and from ten
    // million upward the result takes an exponent: 1000000000 gives "1E+07".
    return fmt::format("{:.7G}", static_cast<float>(value) / 100.0f);
}

std::string GetStringItemBuff(ItemTypeBuff itemTypeBuff, std::int64_t value) {
    const Wording* wording = FindWording(itemTypeBuff);
    // The null test must come first, as the second test reads the row. Without the test for an
    // empty pattern, Fill would return an empty line.
    if (!wording || wording->labelFirst.empty()) {
        // The value is not divided here, because without a wording nothing tells whether the kind
        // counts in hundredths.
        return fmt::format("{} {}", NameOf(itemTypeBuff), value);
    }
    return Fill(wording->labelFirst, value);
}

// Takes the same parameters as the label-first form, so it needs a name of its own and cannot be
// an overload.
std::string GetStringItemBuff2(ItemTypeBuff itemTypeBuff, std::int64_t value) {
    const Wording* wording = FindWording(itemTypeBuff);
    // Unlike the label-first form, the fallback leaves the value out: BUFF_HEAL with 1250 gives
    // just "BUFF_HEAL".
    return wording && !wording->valueFirst.empty() ? Fill(wording->valueFirst, value) : NameOf(itemTypeBuff);
}

std::string GetStringItemBuff(ItemTypeBuff itemTypeBuff) {
    const Wording* wording = FindWording(itemTypeBuff);
    // The label is copied into a string of its own, so the caller does not depend on the table.
    return wording && !wording->label.empty() ? std::string(wording->label) : NameOf(itemTypeBuff);
}

} // namespace solvarin::UtilityCode
