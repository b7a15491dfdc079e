/*
 * Words a number of seconds as a duration in several styles, with Split breaking it into days,
 * hours, minutes and seconds for all but the plain clock, whose hours may pass 24.
 */
#include "core/text/TimeFormat.hpp"

#include "core/text/NumberFormat.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace solvarin::UtilityCode {
namespace {

constexpr int PartCount = 4;

/// Days, hours, minutes and seconds.
std::array<std::int64_t, PartCount> Split(std::int64_t time) {
    const std::int64_t seconds = std::max<std::int64_t>(time, 0);
    // 93,784 seconds give 1, 2, 3 and 4: the divisions drop the smaller parts and the remainders
    // take off the larger ones.
    return {seconds / 86'400, seconds / 3'600 % 24, seconds / 60 % 60, seconds % 60};
}

} // namespace

std::string ConvertTime(std::int64_t time) {
    return ConvertTimeControlTimeSpan(time, PartCount);
}

std::string ConvertTime_Dot(std::int64_t time) {
    const auto [days, hours, minutes, seconds] = Split(time);
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return days > 0 ? fmt::format("{:02}:{}", days, clock) : clock;
}

std::string ConvertTime_Plain(std::int64_t time) {
    const std::int64_t seconds = std::max<std::int64_t>(time, 0);
    return fmt::format("{}:{}:{}", seconds / 3'600, seconds / 60 % 60, seconds % 60);
}

std::string ConvertTimeControlTimeSpan(std::int64_t time, int timeSpawnCount) {
    static constexpr std::array Words{" Ngày ", " Giờ ", " Phút ", " Giây "};
    const auto parts = Split(time);
    std::string text;
    // The clamp keeps the index inside both arrays. Parts below the cut are dropped, not rounded:
    // 3,599 with a count of 2 gives an empty text.
    for (int i = 0; i < std::clamp(timeSpawnCount, 1, PartCount); ++i) {
        if (parts[i] > 0) {
            text += ParseNumberToString(parts[i]) + Words[i];
        }
    }
    return text;
}

std::string ConvertTimesimplify(std::int64_t time) {
    static constexpr std::array Letters{'d', 'h', 'm', 's'};
    const auto parts = Split(time);
    for (int i = 0; i < PartCount; ++i) {
        if (parts[i] > 0) {
            // Whatever lies below the first part is dropped: 7,199 gives "1h".
            return ParseNumberToString(parts[i]) + Letters[i];
        }
    }
    return "";
}

} // namespace solvarin::UtilityCode
