#pragma once

#include "engine/base/Callback.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The number dialog of the forge's stack tabs: "Nhập số lượng", starting at 1, with its step buttons.
namespace solvarin::CountDialog {

/// Asks for at most `most`; `yes` gets the text as typed.
void Ask(std::int64_t most, Callback<std::string> yes);

/// The typed text as a whole number, without the zero-width spaces that a field may add at either end.
std::optional<std::int32_t> Parse(std::string_view text);

} // namespace solvarin::CountDialog
