/*
 * Measures what the client's frames cost in a crowd, in a village, under a flood of messages and
 * at the start menu, and also plays the crowd outside the benchmarks, for a window or a picture.
 * The benchmarks in the world enter it with a `Session`, then hand `MeasureFrames` a callback that
 * feeds the server, if anything, before each frame. Costs and draw statistics end up as counters
 * of the benchmark's state. The idle menu goes its own way, since it is timed against the real
 * clock, sleeps included.
 */
#include "bench/Benchmarks.hpp"
#include "bench/Session.hpp"
#include "characters/PlayerManager.hpp"
#include "engine/render/Renderer.hpp"
#include "net/Connection.hpp"
#include "net/MessageCenter.hpp"
#include "net/SocketManager.hpp"
#include "tests/support/Crowd.hpp"
#include "tests/support/Flood.hpp"
#include "tools/drive/Routes.hpp"
#include "tools/drive/ScratchFolder.hpp"
#include "world/GameManager.hpp"

#include <SDL_video.h>
#include <fmt/core.h>

#include <csignal>
#include <ctime>

namespace solvarin::bench {
namespace {

using namespace std::chrono_literals;

// Crowd and flood are fed once a frame, so their rates per second hold only while a second of
// feeds is a second of frames.
static_assert(1s / Session::FrameTime == Crowd::FeedsPerSecond);
static_assert(1s / Session::FrameTime == Flood::FeedsPerSecond);

/// A census looks at every unit, and would leave them all in the processor's cache for the next frame.
constexpr int FramesBetweenCensuses = 10;

// Ties a printed name to the census field it reads. A row added to `Heads` is also checked against
// `Crowd::WantedAt` and printed by `ShootCrowd`.
struct Head {
    const char* name;
    int Crowd::Census::* count;
};

constexpr Head Heads[] = {
    {"players", &Crowd::Census::players},   {"moving", &Crowd::Census::movingPlayers},
    {"monsters", &Crowd::Census::monsters}, {"projectiles", &Crowd::Census::projectiles},
    {"numbers", &Crowd::Census::numbers},   {"overlapping_texts", &Crowd::Census::overlappingTexts}};

// Takes the median of each count, so that a few thin moments do not fail the run: of five
// censuses, the third smallest decides. A median above the wanted count passes.
void ReportCensuses(benchmark::State& state, const std::vector<Crowd::Census>& censuses, int size) {
    for (const auto& [name, count] : Heads) {
        std::vector<double> counts;
        for (const Crowd::Census& census : censuses) {
            counts.push_back(census.*count);
        }
        const double seen = state.counters[name] = Percentile(counts, Median);
        if (const int wanted = Crowd::WantedAt(size).*count; seen < wanted) {
            throw std::runtime_error(fmt::format("{} on the screen: {}, not {}", name, seen, wanted));
        }
    }
}

/// Runs a frame for each iteration, after `prepare`, and reports their costs.
template <class Prepare>
void MeasureFrames(benchmark::State& state, Session& session, Prepare prepare) {
    std::vector<Cost> frames;
    std::vector<double> drawCalls;
    std::vector<double> triangles;
    std::vector<double> listBytes;
    // Drops the frames of the way here, so that none of them is held while measuring.
    session.TakeFrames();
    for (auto _ : state) {
        // The argument is the index of the coming frame, from 0, as its cost is not yet in
        // `frames`.
        prepare(std::ssize(frames));
        session.RunFrame();
        frames.push_back(session.TakeFrames().back());
        // The benchmark library takes seconds, while a `Cost` holds milliseconds.
        state.SetIterationTime(frames.back().wallMs / 1000);

        const DrawStatistics& drawn = Service<Renderer>().Statistics();
        drawCalls.push_back(static_cast<double>(drawn.drawCalls));
        triangles.push_back(static_cast<double>(drawn.triangles));
        listBytes.push_back(static_cast<double>(drawn.listBytes));
    }
    state.counters["cpu_p50_ms"] = Percentile(frames, &Cost::cpuMs, Median);
    // Of 3000 frames this is the 2970th cheapest. Of 50 it is ceil(49.5) = 50, the dearest, so in
    // a brief run it equals the maximum.
    state.counters["cpu_p99_ms"] = Percentile(frames, &Cost::cpuMs, 99);
    state.counters["cpu_max_ms"] = Percentile(frames, &Cost::cpuMs, Worst);
    state.counters["wall_p50_ms"] = Percentile(frames, &Cost::wallMs, Median);
    state.counters["wall_p99_ms"] = Percentile(frames, &Cost::wallMs, 99);
    state.counters["allocations_p50"] = Percentile(frames, &Cost::allocations, Median);
    state.counters["allocations_max"] = Percentile(frames, &Cost::allocations, Worst);
    state.counters["draw_calls_max"] = Percentile(drawCalls, Worst);
    state.counters["triangles"] = Percentile(triangles, Median);
    state.counters["list_kB"] = Percentile(listBytes, Median) / 1000;
}

// `time` is counted in frames, not on the clock: a length of 500 `FrameTime`s runs 500 frames
// however long they take. A remainder shorter than a frame still runs one.
void Play(Session& session, Crowd& crowd, std::chrono::milliseconds time) {
    for (; time > 0ms; time -= Session::FrameTime) {
        crowd.Feed();
        session.RunFrame();
    }
}

void CrowdFrame(benchmark::State& state, int size, Effort effort) {
    Session session;
    session.EnterWorld();
    Crowd crowd(session.Server(), size);
    // These frames go unmeasured, so that the first iteration already meets a crowd that has been
    // playing.
    Play(session, crowd, 1s * effort.Pick(5, 3));

    std::vector<Crowd::Census> censuses;
    double messages = 0;
    MeasureFrames(state, session, [&](std::ptrdiff_t frame) {
        messages += crowd.Feed();
        // Frames 0, 10, 20 and so on: 300 censuses in 3000 iterations, 5 in a brief run's 50.
        if (frame % FramesBetweenCensuses == 0) {
            censuses.push_back(crowd.TakeCensus());
        }
    });
    ReportCensuses(state, censuses, size);
    // Each iteration feeds once, so this is the average of a feed times the feeds in a second.
    state.counters["messages_per_s"] = messages * Crowd::FeedsPerSecond / static_cast<double>(state.iterations());
}

/// Each iteration is a frame of the flood. Then the flood stops, and the client is timed until it has handled all.
void FloodFrame(benchmark::State& state, Flood::Kind kind, int perSecond) {
    Session session;
    session.EnterWorld();
    Flood flood(session.Server(), kind, perSecond);
    MeasureFrames(state, session, [&](std::ptrdiff_t) { flood.Feed(); });
    state.counters["messages_per_s"] = perSecond;

    // Counts the frames needed to empty the queue with nothing more fed. It stays 0 when the queue
    // is already empty or there is no connection.
    int behind = 0;
    for (const Connection* connection = Service<SocketManager>().CurrentConnection();
         connection && connection->HasMessages(); ++behind) {
        session.RunFrame();
    }
    // Time in the game's frames, not as measured: 3 frames behind give 3 times `FrameTime`.
    state.counters["behind_ms"] = static_cast<double>(behind * Session::FrameTime.count());
    state.counters["players"] = Game().Players().Count();
    // `MeasureFrames` has taken the flood's own frames, so only those of catching up are left.
    // There may be none, and `Percentile` would throw on an empty vector.
    const std::vector<Cost> catchingUp = session.TakeFrames();
    state.counters["catching_up_cpu_max_ms"] = catchingUp.empty() ? 0 : Percentile(catchingUp, &Cost::cpuMs, Worst);
}

void VillageFrame(benchmark::State& state) {
    Session session;
    session.EnterWorld();
    session.Wait(10s);
    MeasureFrames(state, session, [](auto) {});
}

/// The start menu at the pace of the clock on the wall. An iteration is a frame with its sleep.
void IdleMenu(benchmark::State& state, bool isMinimised) {
    Session session(isMinimised ? Session::Display::Window : Session::Display::None);
    if (isMinimised) {
        // Only a window manager can minimise; the client treats a hidden window the same.
        SDL_HideWindow(Service<Window>().Native());
    }
    PlayToStartMenu(session);
    session.GetClient().StepInRealTime();

    // `std::clock` adds up the processor time of all the process's threads, unlike `Cost::cpuMs`,
    // which sees only the calling one.
    const std::clock_t cpuBefore = std::clock();
    double seconds = 0;
    for (auto _ : state) {
        // The wall time is used because it includes the sleep that paces the frame.
        const double frame = Cost::Of([&] { session.GetClient().StepInRealTime(); }).wallMs / 1000;
        state.SetIterationTime(frame);
        seconds += frame;
    }
    const double cpuOfAllThreads = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    state.counters["frames_per_s"] = static_cast<double>(state.iterations()) / seconds;
    // 0.05 s of processor time over 2 s gives 2.5. Several busy threads together can exceed 100.
    state.counters["cpu_percent"] = 100 * cpuOfAllThreads / seconds;
}

} // namespace

// The ending signals must be blocked before this is called, or one that arrives early ends the
// program at once instead of waiting for `sigwait`.
void PlayCrowdInWindow(Effort effort) {
    Session session(Session::Display::Window);
    if (effort.isBrief) {
        // Rasterising the way there takes long without a graphics card.
        SDL_HideWindow(Service<Window>().Native());
    }
    session.EnterWorld();
    SDL_ShowWindow(Service<Window>().Native());
    Crowd crowd(session.Server());
    Play(session, crowd, Session::FrameTime * effort.Pick(500, 3));
    fmt::print("played\n");
    // Standard output is buffered in full when it goes to a pipe, and the program now blocks, so
    // without the flush a reader would not see the line until the end.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&EndingSignals(), &signal);
}

void ShootCrowd(const std::string& file) {
    constexpr int Size = 4;
    Session session(Session::Display::Window);
    // Rasterising the way there takes long without a graphics card.
    SDL_HideWindow(Service<Window>().Native());
    // Each frame handles every message fed to it, however long the machine takes, so that every run draws the same.
    Service<MessageCenter>().SetBudget(MessageCenter::Unbounded);
    session.EnterWorld();
    Crowd crowd(session.Server(), Size);
    // Three seconds of frames rather than of the clock, so that a slow machine stops at the same
    // frame as a fast one.
    Play(session, crowd, 3s);
    session.Shot(file);
    const Crowd::Census census = crowd.TakeCensus();
    for (const auto& [name, count] : Heads) {
        fmt::print("{} {}\n", name, census.*count);
    }
}

// A brief run registers only the smallest crowd, but every other benchmark with few iterations.
void AddFrameBenchmarks(Effort effort) {
    const int frames = effort.Pick(3000, 50);
    Add("Crowd/1x", frames, [effort](benchmark::State& state) { CrowdFrame(state, 1, effort); });
    if (!effort.isBrief) {
        for (const int size : {2, 3, 4}) {
            // `size` is captured by value, since the loop's variable is gone by the time a stored
            // benchmark runs.
            Add(fmt::format("Crowd/{}x", size), frames,
                [effort, size](benchmark::State& state) { CrowdFrame(state, size, effort); });
        }
    }
    Add("Village", frames, VillageFrame);
    // Ten seconds' worth of feeds, at one feed a frame.
    const int floodFrames = effort.Pick(10 * Flood::FeedsPerSecond, 20);
    Add("Flood/Joins", floodFrames, [](benchmark::State& state) { FloodFrame(state, Flood::Kind::Joins, 5000); });
    Add("Flood/WorldChat", floodFrames,
        [](benchmark::State& state) { FloodFrame(state, Flood::Kind::WorldChat, 50'000); });
    Add("Flood/Notices", floodFrames, [](benchmark::State& state) { FloodFrame(state, Flood::Kind::Notices, 50'000); });
    Add("Idle/Menu", effort.Pick(300, 5), [](benchmark::State& state) { IdleMenu(state, false); });
    Add("Idle/Minimised", effort.Pick(100, 2), [](benchmark::State& state) { IdleMenu(state, true); });
}

} // namespace solvarin::bench
