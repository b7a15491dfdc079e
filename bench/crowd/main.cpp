#include "app/Client.hpp"
#include "bench/CrowdClient.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/Routes.hpp"
#include "tools/drive/ScratchFolder.hpp"

#include <SDL_video.h>
#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace solvarin::bench {
namespace {

using namespace std::chrono_literals;

/// As long as the benchmarks' frames, which have a fixed step in each.
constexpr Driver::Milliseconds FrameTime{20};

/// The client alone, in real time, against a server elsewhere.
class RealTimeClient final : public Driver {
public:
    explicit RealTimeClient(const Client::Settings& settings) : _client(settings) {}

    void RunFrame() override { _client.StepInRealTime(); }

private:
    Client _client;
};

void Say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

void PlayCrowdAgainst(const std::string& accountUrl, const std::string& bundleUrl, bool isBrief) {
    const ScratchFolder folder;
    RealTimeClient client({.options = {accountUrl, bundleUrl, folder.Path()}, .window = {.title = "Solvarin"}});
    // Rasterising the way there takes long without a graphics card.
    SDL_HideWindow(Service<Window>().Native());
    PlayIntoWorld(client, "Bench", 1);
    client.Wait(3s);
    SDL_ShowWindow(Service<Window>().Native());
    Say(CrowdReady);
    client.Wait(FrameTime * (isBrief ? 3 : 500));
    Say(CrowdPlayed);
    int signal = 0;
    sigwait(&EndingSignals(), &signal);
}

} // namespace
} // namespace solvarin::bench

/// solvarin-crowd-client ACCOUNT_URL BUNDLE_URL [--brief]
int main(int argc, char** argv) {
    using namespace solvarin;
    using namespace solvarin::bench;

    const bool isBrief = argc == 4 && std::string_view(argv[3]) == "--brief";
    if (argc != 3 && !isBrief) {
        fmt::print(stderr, "Usage: {} ACCOUNT_URL BUNDLE_URL [--brief]\n", argv[0]);
        return EXIT_FAILURE;
    }
    // Before any thread starts, so that all of them inherit the mask.
    pthread_sigmask(SIG_BLOCK, &EndingSignals(), nullptr);
    const std::atomic<bool>& clientFailed = RunHeadless();
    try {
        PlayCrowdAgainst(argv[1], argv[2], isBrief);
    } catch (const std::exception& error) {
        fmt::print(stderr, "The crowd's client failed: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return clientFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
