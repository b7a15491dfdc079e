#include "sandbox/Sandbox.hpp"

#include "engine/platform/Folders.hpp"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) try {
    using solvarin::sandbox::Sandbox;

    Sandbox::Options options{.port = 8001, .recordRequests = false, .scriptedPlayers = true, .story = true};
    CLI::App program("A local stand-in for Solvarin's account service, data server and game server.");
    program.add_option("--port", options.port, "The HTTP port; 0 lets the system choose")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    // Left out, it means the usual folder; given empty, it would mean that too, and so hide a mistake.
    const auto namesAFolder = [](const std::string& value) {
        return value.empty() ? std::string("an empty name is no folder") : std::string();
    };
    program.add_option("--data-dir", options.dataDir, "Where accounts and characters are kept")
        ->check(CLI::Validator(namesAFolder, "FOLDER"));
    CLI11_PARSE(program, argc, argv);
    if (options.dataDir.empty()) {
        options.dataDir = solvarin::Folders(std::nullopt).Data() / "sandbox";
    }

    // Blocked before any thread starts, so that only the wait below gets them and the game is saved.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&endings, ending);
    }
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const Sandbox sandbox(options);
    fmt::print("ready account={} bundles={} game=127.0.0.1:{}\n", sandbox.AccountUrl(), sandbox.BundleUrl(),
               sandbox.GamePort());
    std::fflush(stdout);

    int ending = 0;
    sigwait(&endings, &ending);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "solvarin-sandbox: {}\n", error.what());
    return 1;
}
