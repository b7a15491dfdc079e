/*
 * Runs one client in real time against the servers named on the command line, reports its progress
 * in printed lines and then takes orders by signal. PlayCrowdAgainst enters the world with the
 * window hidden, shows it, plays for a while and then waits, writing a recorded frame when asked.
 * main blocks the awaited signals first, because sigwait needs them pending rather than delivered.
 */
#include "app/Client.hpp"
#include "bench/CrowdClient.hpp"
#include "bench/baseline/FrameFile.hpp"
#include "engine/render/Renderer.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/Routes.hpp"
#include "tools/drive/ScratchFolder.hpp"

#include <SDL_video.h>
#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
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
    // Flushed at once, since a piped stdout is otherwise held back until its buffer fills.
    std::fflush(stdout);
}

/// The ending signals and the one that asks for the last frame.
const sigset_t& AwaitedSignals() {
    // Built once, on the first call. main blocks the same set that sigwait later waits for, so the
    // two can't differ.
    static const sigset_t signals = [] {
        sigset_t set = EndingSignals();
        sigaddset(&set, RecordSignal);
        return set;
    }();
    return signals;
}

void WriteLastFrame(const std::string& path) {
    // The vertices are copied as raw bytes below, so a difference in size between the two types
    // stops the build.
    static_assert(sizeof(FrameFile::Vertex) == sizeof(DrawList::Vertex));
    const RenderDevice::Recording recording = Service<Renderer>().RecordFrame();
    FrameFile frame{.width = static_cast<uint32_t>(recording.width),
                    .height = static_cast<uint32_t>(recording.height),
                    .background = recording.background};
    for (const RenderDevice::Recording::Texture& texture : recording.textures) {
        frame.textures.push_back({texture.columns, texture.rows, texture.target});
    }
    for (const RenderDevice::Recording::Draw& draw : recording.draws) {
        FrameFile::Draw& copy = frame.draws.emplace_back();
        copy.texture = draw.texture;
        copy.vertices.resize(draw.vertices.size());
        std::memcpy(copy.vertices.data(), draw.vertices.data(), sizeof(FrameFile::Vertex) * draw.vertices.size());
        copy.indices = draw.indices;
    }
    frame.Write(path);
}

void PlayCrowdAgainst(const std::string& accountUrl, const std::string& bundleUrl, bool isBrief,
                      const std::optional<std::string>& framePath) {
    const ScratchFolder folder;
    RealTimeClient client({.options = {accountUrl, bundleUrl, folder.Path()}, .window = {.title = "Solvarin"}});
    // Rasterising the way there takes long without a graphics card.
    SDL_HideWindow(Service<Window>().Native());
    PlayIntoWorld(client, "Bench", 1);
    client.Wait(3s);
    SDL_ShowWindow(Service<Window>().Native());
    Say(CrowdReady);
    // 500 frames of 20 ms make 10 s, and the brief run's 3 make 60 ms.
    client.Wait(FrameTime * (isBrief ? 3 : 500));
    Say(CrowdPlayed);
    // Each RecordSignal is answered with CrowdRecorded, even without a frame path, when nothing is
    // written. An ending signal or a failing sigwait leaves the loop, and the client and then its
    // scratch folder are destroyed on return.
    for (int signal = 0; sigwait(&AwaitedSignals(), &signal) == 0 && signal == RecordSignal;) {
        if (framePath) {
            WriteLastFrame(*framePath);
        }
        Say(CrowdRecorded);
    }
}

} // namespace
} // namespace solvarin::bench

/// solvarin-crowd-client ACCOUNT_URL BUNDLE_URL [--brief] [--frame FILE]
int main(int argc, char** argv) {
    using namespace solvarin;
    using namespace solvarin::bench;

    bool isUsage = argc >= 3;
    bool isBrief = false;
    std::optional<std::string> framePath;
    // Options start after the two addresses and may come in any order. A --frame in last place has
    // no file to take, so it falls through to the usage message.
    for (int word = 3; isUsage && word < argc; ++word) {
        if (std::string_view(argv[word]) == "--brief") {
            isBrief = true;
        } else if (std::string_view(argv[word]) == "--frame" && word + 1 < argc) {
            framePath = argv[++word];
        } else {
            isUsage = false;
        }
    }
    if (!isUsage) {
        fmt::print(stderr, "Usage: {} ACCOUNT_URL BUNDLE_URL [--brief] [--frame FILE]\n", argv[0]);
        return EXIT_FAILURE;
    }
    // Before any thread starts, so that all of them inherit the mask.
    pthread_sigmask(SIG_BLOCK, &AwaitedSignals(), nullptr);
    // Held by reference, so that the return below sees a failure noted while the client was
    // playing.
    const std::atomic<bool>& clientFailed = RunHeadless();
    try {
        PlayCrowdAgainst(argv[1], argv[2], isBrief, framePath);
    } catch (const std::exception& error) {
        fmt::print(stderr, "The crowd's client failed: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return clientFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
