#include "engine/base/Log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace solvarin::Log {
namespace {

constexpr std::size_t MaxFileBytes = 4 << 20;
constexpr std::size_t OlderFilesKept = 1;

struct State {
    State() {
        console->set_level(spdlog::level::warn);
        logger.flush_on(spdlog::level::warn);
    }

    std::mutex mutex;
    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    spdlog::logger logger{"solvarin", console};
    std::function<void(LogLevel, std::string_view)> observer;
};

State& GetState() {
    static State state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels[static_cast<int>(level)];
}

} // namespace

void Write(LogLevel level, std::string_view line) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    state.logger.log(ToSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
    if (state.observer) {
        state.observer(level, line);
    }
}

void OpenFile(const std::filesystem::path& file) {
    Guarded("opening the log file", [&] {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, MaxFileBytes, OlderFilesKept, true);
        State& state = GetState();
        const std::lock_guard lock(state.mutex);
        state.logger.sinks() = {state.console, std::move(sink)};
    });
}

void SetConsoleLevel(LogLevel level) {
    GetState().console->set_level(ToSpdlog(level));
}

void SetObserver(std::function<void(LogLevel, std::string_view)> observer) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    state.observer = std::move(observer);
}

void CurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& error) {
        Error("Exception in {}: {}", where, error.what());
    } catch (...) {
        Error("Exception in {}", where);
    }
}

} // namespace solvarin::Log
