#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

namespace solvarin {

enum class LogLevel { Info, Warning, Error };

/// The three-level log. Safe from any thread.
namespace Log {

void Write(LogLevel level, std::string_view line);

/// From now on every line also goes to this file; the previous run's file is kept beside it.
void OpenFile(const std::filesystem::path& file);

/// Lines below this level are not printed on the terminal. The default is `Warning`.
void SetConsoleLevel(LogLevel level);

/// Lets a test see every line; an empty function ends it. The observer must not log.
void SetObserver(std::function<void(LogLevel, std::string_view)> observer);

/// Logs the exception being handled as an error that begins with "Exception in".
void CurrentException(std::string_view where);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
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
