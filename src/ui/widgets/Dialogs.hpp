#pragma once

#include "engine/base/Callback.hpp"
#include "engine/widgets/controls/TextEditor.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The questions and toasts of the world's screens. An answer that comes after the world has gone does nothing.
namespace solvarin::Dialogs {

inline constexpr std::string_view InvalidCount = " Giá trị nhập không hợp lệ";

void Toast(std::string_view markup);

/// Asks, and runs `send` on Yes. The screen may show something else by then, so `send` captures values:
/// `Dialogs::Confirm("Vứt bỏ?", [id = id] { SendMsgUtils::PlayerDropItem(id, 1); });`
/// `declined`, if given, runs on No.
void Confirm(std::string_view question, std::function<void()> send, std::function<void()> declined = {});

/// Asks for a count of at most `most`. `answer` gets the text as typed, for `ReadCount`.
void AskCount(std::int64_t most, Callback<std::string> answer, InputKind kind = InputKind::Integer);

/// The typed count. A text that is no number, or a number below 1, is toasted and gives none.
std::optional<std::int32_t> ReadCount(std::string_view typed, std::string_view tooSmall = InvalidCount);

/// Asks for a line of text.
void AskText(std::string_view title, std::function<void(std::string_view)> send);

/// Puts `text` on the clipboard and says so; `what` names it: "ID".
void Copy(std::string_view what, std::string_view text);

} // namespace solvarin::Dialogs
