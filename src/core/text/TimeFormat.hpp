#pragma once

#include <cstdint>
#include <string>

/// Durations as the screens show them. The argument is in seconds; a negative one counts as 0.
namespace solvarin::UtilityCode {

/// "1 Giờ 2 Phút 5 Giây ", without the parts that are zero; empty for 0.
std::string ConvertTime(std::int64_t time);

/// "01:02:05", with the days in front when there are any.
std::string ConvertTime_Dot(std::int64_t time);

/// "1:2:5": hours, minutes and seconds without leading zeros, the hours running past a day.
std::string ConvertTime_Plain(std::int64_t time);

/// As `ConvertTime`, down to days (1), hours (2), minutes (3) or seconds (4).
std::string ConvertTimeControlTimeSpan(std::int64_t time, int timeSpawnCount);

/// The largest part with one letter: "3d", "1h", "5m", "9s"; empty for 0.
std::string ConvertTimesimplify(std::int64_t time);

} // namespace solvarin::UtilityCode
