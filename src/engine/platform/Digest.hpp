#pragma once

#include <string>
#include <string_view>

namespace solvarin {

/// 32 lower-case hexadecimal digits. For identifiers only: MD5 protects nothing.
std::string Md5Hex(std::string_view bytes);

} // namespace solvarin
