#pragma once

#include "app/Options.hpp"

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

namespace solvarin {

class Driver;

/// A real client in a process of its own, `solvarin-drive`, which is killed when this goes.
class SecondClient {
public:
    /// `host` drives the test's own client, which goes on running while `Finish` waits.
    SecondClient(const Options& options, Driver& host);
    SecondClient(const SecondClient&) = delete;
    SecondClient& operator=(const SecondClient&) = delete;
    ~SecondClient();

    /// Hands over lines of a script and returns at once. Between them the client stays in the game.
    void Play(std::string_view steps);

    /// Waits, while the host goes on running, until what the script has printed holds `part`: the step `say` tells how
    /// far it has got.
    void WaitForOutput(std::string_view part, std::chrono::milliseconds timeout);

    /// Waits for all steps and the client's end, and returns what it printed. Throws when a step has failed.
    std::string Finish();

    bool IsRunning() const { return _process != 0; }

private:
    Driver& _host;
    std::filesystem::path _outputFile;
    pid_t _process = 0;
    int _script = -1;
};

} // namespace solvarin
