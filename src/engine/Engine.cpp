/*
 * Advances one clock in whole microseconds and, on each step, drives the phase events, the scene
 * and the routines in a fixed order. The static functions of `Time` read that clock through the
 * file's `current` pointer, which the constructor sets and the destructor clears, so most of them
 * throw when no engine exists. Services are held twice: by id for quick lookup, and by age so that
 * they can be destroyed in reverse.
 */
#include "engine/Engine.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Math.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Time.hpp"
#include "engine/routines/RoutineScheduler.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/scene/Scenes.hpp"

#include <random>
#include <stdexcept>

namespace solvarin {
namespace {

constexpr std::int64_t MicrosPerMs = 1000;
constexpr double MicrosPerSecond = 1e6;
constexpr std::int64_t FixedStepMicros = Time::FixedStepMs * MicrosPerMs;

/// After a longer stall the game slows down instead of freezing again to catch up.
constexpr std::int64_t LongestFrameMicros = 200 * MicrosPerMs;
constexpr float HighestTimeScale = 100;
constexpr std::int64_t LogFlushMicros = std::chrono::microseconds(Log::RepeatWindow).count();

Engine* current = nullptr;

const Engine::Clock& CurrentClock() {
    return Engine::Current().GetClock();
}

// Within a fixed step, time is the step's own, so several steps run in one frame still see evenly
// spaced times.
std::int64_t ScaledMicros() {
    const Engine::Clock& clock = CurrentClock();
    return clock.inFixedStep ? clock.fixedSteps * FixedStepMicros : clock.scaled;
}

} // namespace

Engine::Engine() : Engine(Settings{}) {}

Engine::Engine(const Settings& settings) {
    // Checked before anything changes: no destructor runs for a constructor that throws, so the
    // first engine stays current.
    if (current) {
        throw std::logic_error("an engine already exists");
    }
    // Set before the services are made, because their constructors may already ask for
    // `Engine::Current()`.
    current = this;
    Random::Seed(settings.seed ? *settings.seed : std::random_device{}());
    if (settings.wallClockMs) {
        SetWallClock(*settings.wallClockMs);
    }
    // These two are provided here, so services created later are destroyed before them.
    Provide<SceneGraph>();
    Provide<RoutineScheduler>();
}

Engine::~Engine() {
    Service<SceneGraph>().Quit();
    Service<RoutineScheduler>().StopAll();
    // The list is read afresh each time round: a service first created by another's destructor
    // lands at the back and is destroyed next.
    while (!_servicesByAge.empty()) {
        const OwnedService newest = _servicesByAge.back();
        _servicesByAge.pop_back();
        newest.destroy(_servicesById[newest.id]);
        _servicesById[newest.id] = nullptr;
    }
    // Cleared last, so that destructors can still reach other services and the time.
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) {
        throw std::logic_error("there is no engine");
    }
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Step(std::chrono::microseconds elapsed) {
    // A negative `elapsed` counts as no time, so the real clock never runs backwards.
    _clock.realDelta = std::max<std::int64_t>(elapsed.count(), 0);
    _clock.real += _clock.realDelta;
    // The cap comes before the scale: a stall of 500 ms adds 500000 to `real`, but at scale 2 it
    // adds 2 * 200000 = 400000 to `scaled`.
    _clock.scaledDelta = std::llround(std::min(_clock.realDelta, LongestFrameMicros) * double{_clock.scale});
    _clock.scaled += _clock.scaledDelta;
    ++_clock.frames;

    auto& scene = Service<SceneGraph>();
    auto& routines = Service<RoutineScheduler>();
    On(Phase::Input).Invoke();
    RunFixedSteps();
    On(Phase::Interpolation).Invoke();
    scene.Run(ComponentStep::Frame);
    routines.Resume(ResumePoint::Frame);
    On(Phase::Animation).Invoke();
    scene.Run(ComponentStep::LateFrame);
    On(Phase::Layout).Invoke();
    On(Phase::Render).Invoke();
    routines.Resume(ResumePoint::EndOfFrame);
    On(Phase::EndOfFrame).Invoke();
    // Destruction waits until the components, routines and listeners of this frame have run, and
    // the scene changes only after that.
    scene.DestroyDoomed();
    Scenes::ApplyPendingChange();
    // The log's counts of repeated lines follow the engine's seconds, so that a test that steps time sees them too.
    if (_clock.real / LogFlushMicros != (_clock.real - _clock.realDelta) / LogFlushMicros) {
        // The quotients differ when this frame crossed a multiple of the window. Were it 1000000,
        // going from 990000 to 1010000 would give 0 and 1.
        Log::Flush();
    }
}

// Compares the count of steps with the total scaled time, so remainders carry over without drift.
// With a step of 20000 and `scaled` at 50000, it stops at two steps and leaves 10000 for later
// frames.
void Engine::RunFixedSteps() {
    _clock.inFixedStep = true;
    while ((_clock.fixedSteps + 1) * FixedStepMicros <= _clock.scaled) {
        // Counted before it runs, so `Time::Now` within a step gives the time at that step's end.
        ++_clock.fixedSteps;
        Service<SceneGraph>().Run(ComponentStep::Fixed);
        On(Phase::Physics).Invoke();
        Service<RoutineScheduler>().Resume(ResumePoint::FixedStep);
    }
    _clock.inFixedStep = false;
}

// The last frame is cut to what remains: 50 ms in frames of 20 gives 20, 20 and 10. `frame` must
// be above zero, since it alone brings `duration` down.
void Engine::Advance(std::chrono::microseconds duration, std::chrono::microseconds frame) {
    for (; duration.count() > 0; duration -= frame) {
        Step(std::min(frame, duration));
    }
}

void Engine::SetTimeScale(float scale) {
    // Zero, negative and NaN scales all fail the comparison and pause scaled time, while real time
    // goes on.
    _clock.scale = scale > 0 ? std::min(scale, HighestTimeScale) : 0;
}

void Engine::SetWallClock(std::int64_t millisecondsSince1970) {
    // Takes off the real time already run, which `WallMs` adds back. At `real` 5000000, setting
    // 1000 ms stores -4000000, and `WallMs` then gives 1000.
    _clock.wallAtStart = millisecondsSince1970 * MicrosPerMs - _clock.real;
}

void Engine::ThrowMissingService(const char* function) {
    throw std::logic_error(fmt::format("a service was not provided: {}", function));
}

// Ids belong to the process and outlast an engine, so a type keeps its id when a second engine is
// made.
std::size_t Engine::NextServiceId() {
    static std::size_t next = 0;
    return next++;
}

// An id may lie beyond the vector, which grows only when a service is adopted.
void* Engine::FindService(std::size_t id) const {
    return id < _servicesById.size() ? _servicesById[id] : nullptr;
}

void Engine::Adopt(std::size_t id, void* service, void (*destroy)(void*)) {
    if (FindService(id)) {
        // Ownership passes on entry, so a refused duplicate is destroyed here and the first one
        // stays.
        destroy(service);
        throw std::logic_error("a service was provided twice");
    }
    _servicesById.resize(std::max(_servicesById.size(), id + 1));
    _servicesById[id] = service;
    _servicesByAge.push_back({id, destroy});
}

float Time::Delta() {
    const Engine::Clock& clock = CurrentClock();
    return clock.inFixedStep ? FixedDelta : static_cast<float>(clock.scaledDelta / MicrosPerSecond);
}

double Time::Now() {
    return ScaledMicros() / MicrosPerSecond;
}

std::int64_t Time::NowMs() {
    return ScaledMicros() / MicrosPerMs;
}

float Time::RealDelta() {
    return static_cast<float>(CurrentClock().realDelta / MicrosPerSecond);
}

std::int64_t Time::RealMs() {
    return CurrentClock().real / MicrosPerMs;
}

std::int64_t Time::WallMs() {
    const Engine::Clock& clock = CurrentClock();
    if (clock.wallAtStart) {
        return (*clock.wallAtStart + clock.real) / MicrosPerMs;
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::int64_t Time::FrameCount() {
    return CurrentClock().frames;
}

std::int64_t Time::FixedStepCount() {
    return CurrentClock().fixedSteps;
}

float Time::FixedAlpha() {
    const Engine::Clock& clock = CurrentClock();
    // The scaled time since the last fixed step, against one step: 10000 of 20000 when `scaled` is
    // 50000 after two steps.
    return Fraction(clock.scaled - clock.fixedSteps * FixedStepMicros, FixedStepMicros);
}

float Time::Scale() {
    return CurrentClock().scale;
}

void Time::SetScale(float scale) {
    Engine::Current().SetTimeScale(scale);
}

} // namespace solvarin
