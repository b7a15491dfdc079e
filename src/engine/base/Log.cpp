/*
 * Sends lines to the console, a rotating file and an observer, and holds back repeats. `Admit`
 * decides whether a line's kind is new in its window: a new one goes on to `Put`, while a repeat
 * only raises a count, which `EndWindows` later writes as one summary. One mutex guards the table,
 * the sinks and the observer. The observer runs while it is held, so it must not log itself.
 */
#include "engine/base/Log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

namespace solvarin::Log {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t MaxFileBytes = 4 << 20;
// With the current file of 4 MiB, the log takes about 8 MiB on disk.
constexpr std::size_t OlderFilesKept = 1;
/// What the file holds is at most this old, without a write to the disk for each line.
constexpr auto FlushInterval = std::chrono::seconds(1);

/// A place in the code, or else a whole line.
struct Kind {
    const char* file = nullptr;
    std::uint_least32_t line = 0;
    std::string text;

    // `file` is compared by address, not by its characters.
    auto operator<=>(const Kind&) const = default;
};

/// A kind that has come in the current window: its first line was written, the others only counted.
struct Repeat {
    LogLevel level;
    Clock::time_point since;
    std::string pattern;
    std::int64_t more = 0;
};

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    // Indexed by the enum's value, so the order must follow `LogLevel`.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels[static_cast<int>(level)];
}

class State {
public:
    State() {
        // Applies to the console alone; the file sink keeps its own level.
        console->set_level(spdlog::level::warn);
        logger.flush_on(spdlog::level::err);
    }

    ~State() {
        const std::lock_guard lock(mutex);
        // No window begins as late as `max`, so this ends them all and writes the pending counts.
        EndWindows(Clock::time_point::max());
        logger.flush();
    }

    /// Whether a line of `kind` is to be written now; if not, it is counted.
    bool Admit(LogLevel level, Kind&& kind, std::string_view pattern, Clock::time_point now) {
        // There is no timer: a window that has run out is closed when a later line of whatever
        // kind arrives, or by `Flush`.
        if (now >= _firstWindowEnd) {
            EndWindows(now - RepeatWindow);
        }
        if (const auto repeat = _repeats.find(kind); repeat != _repeats.end()) {
            ++repeat->second.more;
            return false;
        }
        // `kind` is moved from only here, after the search has used it.
        _repeats.emplace(std::move(kind), Repeat{level, now, std::string(pattern)});
        _firstWindowEnd = std::min(_firstWindowEnd, now + RepeatWindow);
        return true;
    }

    void Put(LogLevel level, std::string_view line, Clock::time_point now) {
        Emit(level, line);
        if (now - _lastFlush >= FlushInterval) {
            Flush(now);
        }
    }

    void Flush(Clock::time_point now) {
        _lastFlush = now;
        logger.flush();
    }

    /// Writes the counts of the kinds whose windows began before `start`, and forgets them.
    void EndWindows(Clock::time_point start) {
        // Found anew from the windows that stay; with none left it remains `max`.
        _firstWindowEnd = Clock::time_point::max();
        for (auto repeat = _repeats.begin(); repeat != _repeats.end();) {
            if (repeat->second.since >= start) {
                _firstWindowEnd = std::min(_firstWindowEnd, repeat->second.since + RepeatWindow);
                ++repeat;
                continue;
            }
            if (const std::int64_t more = repeat->second.more; more > 0) {
                // Ten lines of a kind in one window give the first line and then "9 more like
                // this". `Emit` bypasses `Admit`, so summaries are not counted as repeats.
                Emit(repeat->second.level, fmt::format("{} more like this: {}", more, repeat->second.pattern));
            }
            repeat = _repeats.erase(repeat);
        }
    }

    std::mutex mutex;
    // Sinks without locks of their own suffice, because logging happens under `mutex`.
    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    spdlog::logger logger{"solvarin", console};
    std::function<void(LogLevel, std::string_view)> observer;

private:
    void Emit(LogLevel level, std::string_view line) {
        logger.log(ToSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
        if (observer) {
            observer(level, line);
        }
    }

    std::map<Kind, Repeat> _repeats;
    /// When the oldest window ends; until then no window needs a look.
    Clock::time_point _firstWindowEnd = Clock::time_point::max();
    Clock::time_point _lastFlush;
};

State& GetState() {
    // Built on first use, so that constructors of other static objects can log too.
    static State state;
    return state;
}

} // namespace

void Write(LogLevel level, std::string_view line) {
    State& state = GetState();
    const auto now = Clock::now();
    const std::lock_guard lock(state.mutex);
    if (state.Admit(level, {.text = std::string(line)}, line, now)) {
        state.Put(level, line, now);
    }
}

void Write(LogLevel level, std::string_view pattern, const std::source_location& where, fmt::format_args args) {
    State& state = GetState();
    const auto now = Clock::now();
    const std::lock_guard lock(state.mutex);
    // The place alone makes the kind: "Loaded {}" with other arguments is still a repeat.
    // Formatting waits until the line is admitted, so a repeat costs little.
    if (state.Admit(level, {.file = where.file_name(), .line = where.line()}, pattern, now)) {
        state.Put(level, fmt::vformat(fmt::string_view(pattern.data(), pattern.size()), args), now);
    }
}

void Flush() {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    // Forgets the kinds as well, so the next line of each is written in full again.
    state.EndWindows(Clock::time_point::max());
    state.Flush(Clock::now());
}

void OpenFile(const std::filesystem::path& file) {
    Guarded("opening the log file", [&] {
        // Opened before the lock is taken, so a slow disk holds up no other thread; if it throws,
        // the sinks stay as they were. The last argument rotates at opening, so each run starts a
        // new file.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, MaxFileBytes, OlderFilesKept, true);
        State& state = GetState();
        const std::lock_guard lock(state.mutex);
        state.logger.sinks() = {state.console, std::move(sink)};
    });
}

void SetConsoleLevel(LogLevel level) {
    // Needs no lock: spdlog keeps a sink's level in an atomic, and `console` is never replaced.
    GetState().console->set_level(ToSpdlog(level));
}

void SetObserver(std::function<void(LogLevel, std::string_view)> observer) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    // Pending counts go to the old observer, which saw their first lines.
    state.EndWindows(Clock::time_point::max());
    state.observer = std::move(observer);
}

void CurrentException(std::string_view where) {
    try {
        // Rethrows to learn the type, so this must be called while an exception is being handled;
        // otherwise `throw` ends the program.
        throw;
    } catch (const std::exception& error) {
        Error("Exception in {}: {}", where, error.what());
    } catch (...) {
        Error("Exception in {}", where);
    }
}

} // namespace solvarin::Log
