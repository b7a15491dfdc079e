/*
 * Turns the command line into one call to Pack or Preview, and its outcome into an exit code.
 * Errors that come back as a set are printed one per line by Run. Standard exceptions thrown on
 * the way end in main, with the same failure code.
 */
#include "tools/pack/Packer.hpp"

#include <fmt/core.h>

#include <cstdlib>
#include <span>

namespace {

namespace fs = std::filesystem;
using namespace solvarin::pack;

constexpr int BadUsage = 2;
constexpr const char* Usage = R"(Turns content sources into built-in resources and bundles (docs/CONTENT.md).

  solvarin-pack CONTENT OUTPUT [FONT...]
  solvarin-pack --preview SVG-OR-MANIFEST PICTURE.png

Rasterised pictures and sounds are kept in $XDG_CACHE_HOME/solvarin-pack, which may be deleted at any time.
)";

// An empty variable counts as unset. Without either one the result is `fallback/solvarin-pack`,
// with no `.cache` level.
fs::path CacheFolder(const fs::path& fallback) {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
        return fs::path(cache) / "solvarin-pack";
    }
    const char* home = std::getenv("HOME");
    return (home && *home ? fs::path(home) / ".cache" : fallback) / "solvarin-pack";
}

int Run(std::span<char*> arguments) {
    const bool preview = arguments.size() == 3 && std::string_view(arguments[0]) == "--preview";
    // The size test must come first, as it guards the read of `arguments[0]`. `--preview a.svg`
    // has two arguments, so it fails on the dash and prints the usage.
    if (!preview && (arguments.size() < 2 || arguments[0][0] == '-')) {
        fmt::print(stderr, "{}", Usage);
        return BadUsage;
    }
    // `canonical` throws if the input path does not exist; the output path may be new.
    const std::set<std::string> errors =
        preview ? Preview(fs::canonical(arguments[1]), arguments[2], CacheFolder(fs::current_path()))
                : Pack({.content = fs::canonical(arguments[0]),
                        .output = arguments[1],
                        .cache = CacheFolder(arguments[1]),
                        .fonts = {arguments.begin() + 2, arguments.end()}});
    for (const std::string& error : errors) {
        fmt::print(stderr, "{}\n", error);
    }
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::span(argv, static_cast<std::size_t>(argc)).subspan(1));
    } catch (const std::exception& error) {
        fmt::print(stderr, "solvarin-pack: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
