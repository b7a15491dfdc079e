#pragma once

#include <string_view>

/// What a typed text must be before it is sent. Lengths count UTF-16 units, and both bounds are included.
namespace solvarin::UtilityCode {

/// Account and guild names: lower-case ASCII letters and digits.
bool CheckValidStringName(std::string_view input, int lengthMin, int lengthMax);

/// Passwords: anything but white space.
bool CheckValidStringPass(std::string_view input, int lengthMin, int lengthMax);

/// Names that others see: no control or format characters, and nothing beyond the basic plane.
bool CheckNameDisplay(std::string_view input, int lengthMin, int lengthMax);

bool CheckLengthString(std::string_view input, int lengthMin, int lengthMax);

/// One "@" between two runs of ASCII letters, digits, "." and "-"; the first may hold "_" too.
bool IsValidEmail(std::string_view email);

} // namespace solvarin::UtilityCode
