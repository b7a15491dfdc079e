#pragma once

#include "engine/base/Log.hpp"

#include <string>
#include <vector>

namespace solvarin {

/// Collects the warnings and errors that are logged while it exists.
struct LogCapture {
    LogCapture() {
        Log::SetObserver([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) {
                lines.emplace_back(line);
            }
        });
    }

    ~LogCapture() { Log::SetObserver({}); }

    std::vector<std::string> lines;
};

} // namespace solvarin
