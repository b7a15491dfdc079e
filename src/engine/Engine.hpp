#pragma once

#include "engine/base/Event.hpp"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace solvarin {

/// The points of a frame at which the engine's services do their work, in order.
enum class Phase {
    /// Devices are read, pointers routed and finished web requests delivered.
    Input,
    /// Once for each fixed step that is due, after every component's `OnFixedStep`.
    Physics,
    /// After the fixed steps and before `OnFrame`: bodies are placed between their last two steps.
    Interpolation,
    /// After `OnFrame` and the routines, before `OnLateFrame`: tweens and figures advance.
    Animation,
    /// After `OnLateFrame`.
    Layout,
    Render,
    /// Just before nodes are destroyed and the scene changes.
    EndOfFrame,
};

/// Runs frames and owns the scene and every service. One exists at a time.
class Engine {
public:
    /// What a test fixes to make a run repeatable.
    struct Settings {
        std::optional<std::uint64_t> seed;
        /// When given, the wall clock starts here and advances with `Step`; otherwise it is the system's.
        std::optional<std::int64_t> wallClockMs;
    };

    /// The state behind the functions of `Time`, in microseconds.
    struct Clock {
        std::int64_t real = 0;
        std::int64_t realDelta = 0;
        std::int64_t scaled = 0;
        std::int64_t scaledDelta = 0;
        std::int64_t frames = 0;
        std::int64_t fixedSteps = 0;
        std::optional<std::int64_t> wallAtStart;
        float scale = 1;
        bool inFixedStep = false;
    };

    Engine();
    explicit Engine(const Settings& settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs every component's `OnQuit`, destroys the scene, then the services, newest first.
    ~Engine();

    /// Throws when there is no engine.
    static Engine& Current();
    static bool Exists();

    /// Runs one frame, `elapsed` after the one before.
    void Step(std::chrono::microseconds elapsed);

    /// Runs frames of `frame` each until `duration` has passed, without waiting.
    void Advance(std::chrono::microseconds duration, std::chrono::microseconds frame = std::chrono::milliseconds(20));

    Event<>& On(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// Asks whoever runs the frames to stop after this one.
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    /// The rate that whoever runs the frames keeps to.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return _targetFrameRate; }

    const Clock& GetClock() const { return _clock; }
    void SetTimeScale(float scale);
    void SetWallClock(std::int64_t millisecondsSince1970);

    /// Creates a service that needs arguments, before anything asks for it.
    template <class T, class... Args>
    T& Provide(Args&&... args) {
        T* service = new T(std::forward<Args>(args)...);
        Adopt(ServiceId<T>(), service, [](void* erased) { delete static_cast<T*>(erased); });
        return *service;
    }

    /// The service, or null if it has not been created.
    template <class T>
    T* FindService() const {
        return static_cast<T*>(FindService(ServiceId<T>()));
    }

    [[noreturn]] static void ThrowMissingService(const char* function);

private:
    struct OwnedService {
        std::size_t id;
        void (*destroy)(void*);
    };

    template <class T>
    static std::size_t ServiceId() {
        static const std::size_t id = NextServiceId();
        return id;
    }

    static std::size_t NextServiceId();
    void* FindService(std::size_t id) const;
    void Adopt(std::size_t id, void* service, void (*destroy)(void*));
    void RunFixedSteps();

    Clock _clock;
    std::array<Event<>, static_cast<std::size_t>(Phase::EndOfFrame) + 1> _phases;
    std::vector<void*> _servicesById;
    std::vector<OwnedService> _servicesByAge;
    int _targetFrameRate = 60;
    bool _quitRequested = false;
};

/// The current engine's one `T`, created on first use and destroyed with the engine. Main thread only.
/// State that would otherwise be static lives here, so that a second engine starts afresh.
template <class T>
T& Service() {
    Engine& engine = Engine::Current();
    if (T* service = engine.FindService<T>()) {
        return *service;
    }
    if constexpr (requires { new T(); }) {
        return engine.Provide<T>();
    } else {
        Engine::ThrowMissingService(__PRETTY_FUNCTION__);
    }
}

} // namespace solvarin
