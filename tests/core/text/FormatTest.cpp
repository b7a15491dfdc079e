/*
 * Checks the functions that turn numbers, durations and codes into the texts shown to players.
 * Most cases are tables of a value and its expected text, run through one helper that takes the
 * formatter as a function pointer. The values sit on either side of a change of unit, at zero,
 * below zero and at the limits of 64 bits. Functions with a second argument or another parameter
 * type are called directly.
 */
#include "core/text/Labels.hpp"
#include "core/text/NumberFormat.hpp"
#include "core/text/TimeFormat.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace solvarin::UtilityCode {
namespace {

constexpr std::int64_t Highest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();

// The pointer's type also selects the overload with one argument where a formatter has several. A
// default argument would not do, since it is not part of a function's type.
void ExpectTexts(std::string (*format)(std::int64_t),
                 std::initializer_list<std::pair<std::int64_t, const char*>> cases) {
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(format(value), text) << "for " << value;
    }
}

TEST(NumberFormat, CompactCountsChangeUnitJustAboveEachThousand) {
    // A unit begins strictly above its threshold: 1,000 stays as it is, 1,001 becomes 1k, and a
    // million is still 1,000k. One digit of tenths follows the unit and is cut, not rounded, so
    // 999,999 gives 999k9. Billions show no tenths, and negative numbers are left plain.
    ExpectTexts(FormatNumber, {{-5000, "-5000"},
                               {1000, "1000"},
                               {1001, "1k"},
                               {1100, "1k1"},
                               {999'999, "999k9"},
                               {1'000'000, "1,000k"},
                               {1'000'001, "1m"},
                               {1'000'000'000, "1,000m"},
                               {2'500'000'000, "2b"},
                               {Highest, "9,223,372,036b"}});
}

TEST(NumberFormat, PowerFiguresRoundInSinglePrecision) {
    // Fractions get three decimals and whole results none. 999,999,999 divided by a million rounds
    // to 1000 in single precision, yet it keeps its unit instead of moving up to the next. From
    // 10^18 on, and below zero, the plain digits are shown.
    ExpectTexts(FormatNumberSucManh, {{999, "999"},
                                      {1000, "1 Nghìn"},
                                      {1050, "1.050 Nghìn"},
                                      {1'234'567, "1.235 Triệu"},
                                      {999'999'999, "1000 Triệu"},
                                      {999'999'999'999'999'999, "1000 Triệu Tỷ"},
                                      {1'000'000'000'000'000'000, "1000000000000000000"},
                                      {Lowest, "-9223372036854775808"}});
}

TEST(NumberFormat, LongNumbersSkipZeroGroups) {
    // Groups of zeros are left out, so 1,000,500 has no thousands. Zero itself still prints, while
    // a negative number gives an empty text.
    ExpectTexts(FormatLongNumber, {{0, "0"},
                                   {-5, ""},
                                   {1'000'500, "1 triệu 500"},
                                   {12'345, "12 nghìn 345"},
                                   {2'000'000, "2 triệu"},
                                   {9'000'000'000'000'000'000, "9000 triệu tỷ"}});
    ExpectTexts(FormatLongNumberEn, {{1'250'000, "1m250k"}, {Highest, "9223q372t36b854m775k807"}});
    // The second argument limits how many groups are read from the top, and a zero group uses up a
    // place: 1,000,567 with 2 reads millions and thousands and shows 1m. An argument of 0 still
    // shows one group.
    EXPECT_EQ(FormatLongNumber(1'234'567, 2), "1m234k");
    EXPECT_EQ(FormatLongNumber(1'000'567, 2), "1m");
    EXPECT_EQ(FormatLongNumber(5'100'000'000, 0), "5b");
}

TEST(NumberFormat, ThousandsAreGrouped) {
    // The lowest value has no positive counterpart in 64 bits, so removing its sign by negation
    // would overflow.
    ExpectTexts(ParseNumberToString,
                {{0, "0"}, {-100, "-100"}, {1000, "1,000"}, {-1234, "-1,234"}, {Lowest, "-9,223,372,036,854,775,808"}});
    // The comma and the point change places.
    EXPECT_EQ(ConvertNumberToString("1,234.5"), "1.234,5");
}

TEST(TimeFormat, ZeroPartsAreLeftOutAndNegativeDurationsAreZero) {
    // 3725 is 3600 + 120 + 5. Each part carries a trailing space, and 86,400,060 is exactly 1,000
    // days and one minute, so hours and seconds vanish.
    ExpectTexts(ConvertTime, {{3725, "1 Giờ 2 Phút 5 Giây "}, {86'400'060, "1,000 Ngày 1 Phút "}, {0, ""}, {-70, ""}});
    // Days appear as a fourth field only when there are some: 90,061 is one each of day, hour,
    // minute and second.
    ExpectTexts(ConvertTime_Dot, {{3725, "01:02:05"}, {90'061, "01:01:01:01"}, {-5, "00:00:00"}, {Lowest, "00:00:00"}});
    // This form has no days and no padding, so a full day reads as 24 hours.
    ExpectTexts(ConvertTime_Plain, {{1, "0:0:1"}, {3723, "1:2:3"}, {86'400, "24:0:0"}, {-5, "0:0:0"}});
    // Just the largest unit is kept and the rest cut off, so one second short of a day reads 23h.
    ExpectTexts(ConvertTimesimplify, {{86'400, "1d"}, {86'399, "23h"}, {60, "1m"}, {9, "9s"}, {0, ""}, {-1, ""}});
    // The second argument counts units from days downwards, whether or not they are zero. For 61
    // seconds the first two, days and hours, are both empty and nothing is left. A negative count
    // is treated as one.
    EXPECT_EQ(ConvertTimeControlTimeSpan(90'061, 2), "1 Ngày 1 Giờ ");
    EXPECT_EQ(ConvertTimeControlTimeSpan(90'061, -3), "1 Ngày ");
    EXPECT_EQ(ConvertTimeControlTimeSpan(61, 2), "");
}

TEST(Labels, CodesOutsideATableGetItsFallback) {
    // The pairs mark the edges of each rank: 10 to 28 share one title, 29 to 58 the next, and 59
    // opens another.
    ExpectTexts(ConvertRankCharacter, {{9, "Academia"},
                                       {10, "Tân Sĩ"},
                                       {28, "Tân Sĩ"},
                                       {29, "Trung Sĩ"},
                                       {58, "Trung Sĩ"},
                                       {59, "Special Thượng Sĩ"}});
    EXPECT_EQ(TextQualityItem(Enum_ItemEquipQuality::Yellow), "SS");
    EXPECT_EQ(TextQualityItem(Enum_ItemEquipQuality::Golden), "D");
    EXPECT_EQ(GetStringTinhAnh(-1), "C");
    EXPECT_EQ(GetTxtChucVuGiaToc(ChucVuGiaToc::TRUONG_LAO), "Trưởng lão");
    EXPECT_EQ(GetTxtChucVuGiaToc(ChucVuGiaToc{5}), "");
    EXPECT_EQ(convertDanhHieu(Enum_DanhHieu::DanhHieu_8), "Danh hiệu 8");
    // A title without an entry is shown as its number.
    EXPECT_EQ(convertDanhHieu(Enum_DanhHieu{13009}), "13009");
    EXPECT_EQ(TextAutoPickup("blue"), "");
    EXPECT_EQ(TextAutoPostions("DAUTHAN_8"), "Đậu thần cấp <color=red>8</color>");
    EXPECT_EQ(TextAutoPostions("DAUTHAN_9"), "Đậu thần cấp <color=$gradeC>9</color>");
    EXPECT_EQ(TextAutoPostions("DAUTHAN_10"), "");

    // The function returns the asset path and writes the title's name through this argument. An
    // unknown id writes a placeholder name, replacing what an earlier call left.
    std::string name;
    EXPECT_EQ(GetDanhHieu(13002, name), "Assets/AssetBundles/Resource/DanhHieu/13002/ske.asset");
    EXPECT_EQ(name, "Thợ săn Boss");
    GetDanhHieu(Lowest, name);
    EXPECT_EQ(name, "Chưa có danh hiệu");
}

} // namespace
} // namespace solvarin::UtilityCode
