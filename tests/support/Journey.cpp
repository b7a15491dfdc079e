/*
 * Runs a client and its sandbox for a test, one frame at a time. The constructor fills the
 * settings and begins to collect log lines; `Start` builds the client, then the lockstep that ties
 * it to the sandbox. Each `RunFrame` waits a while for web requests, moves the server's time on,
 * settles the socket, steps the client and settles again. At the end the clients are closed before
 * the collected log is searched for faults.
 */
#include "tests/support/Journey.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/Http.hpp"
#include "sandbox/game/Game.hpp"
#include "tests/support/Lockstep.hpp"
#include "tools/drive/Routes.hpp"

#include <algorithm>
#include <set>
#include <thread>

namespace solvarin {
namespace {

constexpr std::string_view ExceptionMessage = "Exception in";
constexpr auto LongestWebWaitInAFrame = 500ms;

/// The web answers in real time; without this wait the client's time-outs would race ahead of it.
void AwaitWebRequests() {
    // A request that hangs holds up a frame for about 500 ms at most; then the client's time goes
    // on regardless.
    const auto deadline = std::chrono::steady_clock::now() + LongestWebWaitInAFrame;
    while (HttpTransfer::AnyRunning() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(200us);
    }
}

bool Contains(std::string_view line, std::string_view part) {
    return line.find(part) != std::string_view::npos;
}

} // namespace

Journey::Journey() : _server({.manualClock = true}) {
    settings.options = {_server.AccountUrl(), _server.BundleUrl(), Folder() / "client"};
    settings.window.headless = true;
    settings.engine.seed = 1;
    Log::SetObserver([this](LogLevel, std::string_view line) {
        const std::lock_guard lock(_logMutex);
        _log.emplace_back(line);
    });
}

Journey::~Journey() {
    // The clients go first, so that what the test's own client logs while it closes is still
    // collected. The observer comes off before the log that it writes to is gone.
    _secondClients.clear();
    StopClient();
    Log::SetObserver({});
    ReviewLog();
}

void Journey::ReviewLog() {
    const std::lock_guard lock(_logMutex);
    // Holds views into the lines of the log, which is why the log is replaced only after the loop.
    // A fault logged many times over is reported once.
    std::set<std::string_view> reported;
    for (const std::string& line : _log) {
        const bool isFault = line.starts_with(ExceptionMessage) || line.starts_with(Assets::MissingMessage);
        const auto excuses = [&line](const std::string& part) { return Contains(line, part); };
        if (isFault && std::ranges::none_of(_allowed, excuses) && reported.insert(line).second) {
            ADD_FAILURE() << "The client logged: " << line;
        }
    }
    _log = std::vector<std::string>();
}

void Journey::StartClient() {
    Start(/*boot=*/true);
}

void Journey::StartEmptyClient() {
    Start(/*boot=*/false);
    Assets::MountPacked();
}

void Journey::EnterWorld(std::string_view name, int classId) {
    if (!_client) {
        StartClient();
    }
    PlayIntoWorld(*this, name, classId);
}

void Journey::RunFrame() {
    Client& client = _client.value();
    if (std::ranges::any_of(_secondClients, &SecondClient::IsRunning)) {
        // A client in another process can't be stepped from here, so frames keep to 1 s / 20 ms =
        // 50 a second, even where `frameTime` is longer.
        Service<Window>().WaitForNextFrame(1s / FrameTime);
    }
    AwaitWebRequests();
    _server.Advance(frameTime);
    // What the server sent as its time moved on must have arrived before the client steps, or the
    // frame that handles it would depend on the machine's load.
    _lockstep->Settle();
    const auto stepStart = std::chrono::steady_clock::now();
    client.Step(frameTime);
    const auto stepTime = std::chrono::steady_clock::now() - stepStart;
    longestStep = std::max(longestStep, std::chrono::duration_cast<std::chrono::microseconds>(stepTime));
    // So that a test finds the requests of this frame handled.
    _lockstep->Settle();
}

SecondClient& Journey::StartSecondClient() {
    // The first one gets `client2`, beside the test's own `client`. After `StopSecondClients` the
    // numbers start over, and a new client gets a folder that was used before.
    const Options options{_server.AccountUrl(), _server.BundleUrl(),
                          Folder() / fmt::format("client{}", _secondClients.size() + 2)};
    return _secondClients.emplace_back(options, *this);
}

void Journey::WaitUntilStill(const std::function<std::vector<Vec2>()>& positions, std::string_view what,
                             Milliseconds timeout) {
    constexpr int StillFrames = 20;
    std::vector<Vec2> before;
    int still = 0;
    WaitUntil(
        [&] {
            std::vector<Vec2> now = positions();
            // The first reading of any points has nothing to match, so figures that never move
            // take 21 readings. A single point that moves sets the count back to 0; an empty list
            // counts as still.
            still = now == before ? still + 1 : 0;
            before = std::move(now);
            return still >= StillFrames;
        },
        what, timeout);
}

bool Journey::Logged(std::string_view part) const {
    const std::lock_guard lock(_logMutex);
    return std::ranges::any_of(_log, [part](const std::string& line) { return Contains(line, part); });
}

void Journey::Start(bool boot) {
    StopClient();
    settings.boot = boot;
    // The client begins with the sandbox's time, not the machine's, since the sandbox runs on a
    // manual clock.
    settings.engine.wallClockMs = _server.Run([](sandbox::Game& game) { return game.Now(); });
    _client.emplace(settings);
    _lockstep = std::make_unique<Lockstep>(_server);
}

} // namespace solvarin
