/*
 * Runs a script against a headless client in real time. `main` reads the options, and `Drive` sets
 * up the data folder, the servers and the client, then hands the script to `RunStep` line by line
 * until it ends or a step fails. While no input is ready, `ScriptReader` runs the driver's frames
 * itself, so the client keeps going between steps.
 */
#include "app/Client.hpp"
#include "sandbox/Sandbox.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/ScratchFolder.hpp"
#include "tools/drive/Script.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>

namespace solvarin {
namespace {

// Both limits are allowed values and hold for either side: 64x8192 passes, 63x720 does not.
constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

class RealTimeDriver final : public Driver {
public:
    explicit RealTimeDriver(const Client::Settings& settings) : _client(settings) {}

    void RunFrame() override {
        // Looked at before each frame, so a script that waits on a client that has quit ends with
        // a failure at the next frame.
        if (Engine::Current().QuitRequested()) {
            throw StepFailure("the client has quit");
        }
        _client.StepInRealTime();
    }

private:
    Client _client;
};

/// The lines of a script. One that comes through a pipe may take its time; the game goes on meanwhile.
class ScriptReader {
public:
    // Standard input is duplicated so that the destructor closes a descriptor of its own and
    // leaves the process's one open.
    explicit ScriptReader(const std::string& file)
        : _descriptor(file == "-" ? dup(STDIN_FILENO) : open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (_descriptor < 0) {
            throw std::system_error(errno, std::generic_category(), file);
        }
    }

    ScriptReader(const ScriptReader&) = delete;
    ScriptReader& operator=(const ScriptReader&) = delete;
    ~ScriptReader() { close(_descriptor); }

    // Reads byte by byte, so that `poll` knows of all that is still unread; a buffer could hold a
    // whole line while `poll` reports nothing. A last line without a line break is still returned,
    // and only then comes the empty optional.
    std::optional<std::string> NextLine(Driver& driver) {
        std::string line;
        for (char letter = 0; letter != '\n'; line += letter) {
            // A result of 0 means nothing has arrived yet. The end of a pipe also ends this loop,
            // and `read` then reports it with 0.
            for (pollfd waiting{_descriptor, POLLIN}; poll(&waiting, 1, 0) == 0;) {
                driver.RunFrame();
            }
            const ssize_t count = read(_descriptor, &letter, 1);
            if (count < 0) {
                throw std::system_error(errno, std::generic_category(), "reading the script");
            }
            if (count == 0) {
                return line.empty() ? std::nullopt : std::optional(line);
            }
        }
        line.pop_back();
        return line;
    }

private:
    int _descriptor;
};

void ReadSize(const std::string& size, WindowSettings& window) {
    char extra = 0;
    // The final %c must find nothing: 1280x720 fills two fields, 1280x720p fills three and is
    // refused. At most five digits are read for a side, so the numbers fit an int.
    const bool read = std::sscanf(size.c_str(), "%5dx%5d%c", &window.width, &window.height, &extra) == 2;
    if (!read || std::min(window.width, window.height) < SmallestSide ||
        std::max(window.width, window.height) > LargestSide) {
        throw std::invalid_argument(fmt::format("--size: \"{}\" is not a size such as 1280x720", size));
    }
}

int Drive(Client::Settings settings, const std::string& scriptFile) {
    // Opened first, so that a wrong file name fails before a server or the client starts.
    ScriptReader script(scriptFile);

    // A script never touches the player's own preferences unless it is told to.
    const ScratchFolder scratch;
    Options& options = settings.options;
    if (options.dataDir.empty()) {
        options.dataDir = scratch.Path();
    }

    std::optional<sandbox::Sandbox> server;
    // One missing address is enough to start the sandbox; an address that was given is kept.
    if (options.accountUrl.empty() || options.bundleUrl.empty()) {
        server.emplace(sandbox::Sandbox::Options{
            .dataDir = options.dataDir / "sandbox", .recordRequests = false, .scriptedPlayers = true, .story = true});
        options.accountUrl = options.accountUrl.empty() ? server->AccountUrl() : options.accountUrl;
        options.bundleUrl = options.bundleUrl.empty() ? server->BundleUrl() : options.bundleUrl;
    }

    // Declared last and so destroyed first: the client goes before the server it may be talking
    // to, and both before the scratch folder.
    RealTimeDriver driver(settings);
    // A script in a regular file is always ready to read, so without this the first step would
    // meet a client that has run no frame.
    driver.RunFrame();
    // Blank lines and comments are counted too, so the number matches the file. What `NextLine`
    // throws passes by the handler below and reaches `main`, without a line number.
    for (int number = 1; const std::optional<std::string> line = script.NextLine(driver); ++number) {
        try {
            fmt::print("{}", RunStep(driver, *line));
            // A program at the other end of a pipe needs the answer before it sends the next line.
            std::fflush(stdout);
        } catch (const std::exception& error) {
            fmt::print(stderr, "Line {} failed: {}\n{}\n", number, *line, error.what());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace solvarin

int main(int argc, char** argv) {
    using namespace solvarin;

    Client::Settings settings{.window = {.headless = true}};
    std::string size = "1280x720";
    std::string script;
    const ExtraOption extras[] = {{"--size", "The window's size in pixels, as WxH", &size},
                                  {"SCRIPT", "The file of steps; - for standard input", &script}};
    if (const auto exitCode = ParseOptions(argc, argv, ScriptHelp, settings.options, extras)) {
        return *exitCode;
    }
    try {
        ReadSize(size, settings.window);
        return Drive(settings, script);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
