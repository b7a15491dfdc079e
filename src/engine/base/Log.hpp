#pragma once

#include <fmt/core.h>

#include <chrono>
#include <concepts>
#include <filesystem>
#include <functional>
#include <source_location>
#include <string_view>
#include <utility>

namespace solvarin {

enum class LogLevel { Info, Warning, Error };

/// The three-level log. Safe from any thread.
///
/// Lines of one kind come once in `RepeatWindow`: the rest are counted, and the count follows as a line of its own, so
/// that a server that provokes a warning a million times costs the log two lines. A kind is the place in the code of
/// an information or a warning, and the whole line of an error, each of which may tell something new.
namespace Log {

inline constexpr auto RepeatWindow = std::chrono::seconds(1);

/// A line that is its own kind.
void Write(LogLevel level, std::string_view line);

/// A pattern and the place that logs it, which is its kind.
template <class... Args>
struct Located {
    template <class Text>
        requires std::convertible_to<const Text&, std::string_view>
    consteval Located(const Text& text, std::source_location where = std::source_location::current())
        : pattern(text), where(where) {}

    fmt::format_string<Args...> pattern;
    std::source_location where;
};

/// Formats the line only if its kind has not come in the current window.
void Write(LogLevel level, std::string_view pattern, const std::source_location& where, fmt::format_args args);

/// Writes the counts of the kinds repeated so far, whatever their windows, and everything still buffered. The engine
/// does it once a second.
void Flush();

/// From now on every line also goes to this file; the previous run's file is kept beside it.
void OpenFile(const std::filesystem::path& file);

/// Lines below this level are not printed on the terminal. The default is `Warning`.
void SetConsoleLevel(LogLevel level);

/// Lets a test see every line that is written; an empty function ends it. Either ends the windows of repeated lines,
/// so that each test sees the first line of every kind. The observer must not log.
void SetObserver(std::function<void(LogLevel, std::string_view)> observer);

/// Logs the exception being handled as an error that begins with "Exception in".
void CurrentException(std::string_view where);

template <class... Args>
void Info(Located<std::type_identity_t<Args>...> located, Args&&... args) {
    const fmt::string_view pattern = located.pattern;
    Write(LogLevel::Info, {pattern.data(), pattern.size()}, located.where, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(Located<std::type_identity_t<Args>...> located, Args&&... args) {
    const fmt::string_view pattern = located.pattern;
    Write(LogLevel::Warning, {pattern.data(), pattern.size()}, located.where, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

} // namespace Log

/// Runs `action`; an exception is logged and goes no further. Returns whether it ran to its end.
template <class Action>
bool Guarded(std::string_view where, Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        Log::CurrentException(where);
        return false;
    }
}

} // namespace solvarin
