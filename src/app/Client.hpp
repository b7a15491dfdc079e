#pragma once

#include "app/Options.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/Window.hpp"

#include <chrono>

namespace solvarin {

/// The whole game in one object: the engine, its services, and the tables of components and scenes. The program, the
/// driver, the journeys and the benchmark all run this. One exists at a time.
class Client {
public:
    struct Settings {
        Options options;
        WindowSettings window{.title = "Solvarin"};
        Engine::Settings engine;
        bool boot = true; ///< Without it the scene stays empty, for a test to fill.
    };

    explicit Client(const Settings& settings);

    /// Reads the devices and runs one frame, `elapsed` after the one before.
    void Step(std::chrono::microseconds elapsed);

    /// Sleeps until the next frame is due, and runs it.
    void StepInRealTime();

    /// Runs until the player quits.
    void Run();

private:
    Engine _engine;
    std::chrono::steady_clock::time_point _lastFrame;
};

} // namespace solvarin
