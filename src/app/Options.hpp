#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace solvarin {

/// What the command line says. An empty value means the default.
struct Options {
    std::string accountUrl; ///< The account service's whole base, with its final slash.
    std::string bundleUrl;  ///< The folder of the bundles, with its final slash.
    std::filesystem::path dataDir;
};

/// An option that a tool takes beside the client's. A name without dashes is a required argument.
struct ExtraOption {
    std::string name;
    std::string help;
    std::string* value;
};

/// Returns the code to exit with when the program is not to run: it has then printed the help or the error.
std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& description, Options& options,
                                std::span<const ExtraOption> extras = {});

} // namespace solvarin
