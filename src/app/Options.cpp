/*
 * Reads the command line into Options with CLI11, checking each value as it is parsed. The two
 * checkers return an empty string to accept a value and a message to refuse it, as CLI11
 * validators do.
 */
#include "app/Options.hpp"

#include <CLI/CLI.hpp>

namespace solvarin {
namespace {

/// Returns the complaint, or nothing after supplying a missing final slash.
std::string CheckBaseAddress(std::string& address) {
    // An address with neither scheme falls to the second and then fails starts_with. A slash
    // straight after the scheme means that the host is missing.
    const std::string_view scheme = address.starts_with("https://") ? "https://" : "http://";
    const bool hasHost = address.starts_with(scheme) && address.size() > scheme.size() && address[scheme.size()] != '/';
    if (!hasHost || address.find_first_of(" ?#") != std::string::npos) {
        return "\"" + address + "\" is not a base address such as https://example.org:8001/";
    }
    if (!address.ends_with('/')) {
        address += '/';
    }
    return {};
}

std::string CheckFolder(const std::string& folder) {
    std::error_code ignored;
    const auto status = std::filesystem::status(folder, ignored);
    // A folder that does not exist yet is accepted; only an empty name or an existing path of
    // another sort is refused.
    if (folder.empty() || (std::filesystem::exists(status) && !std::filesystem::is_directory(status))) {
        return "\"" + folder + "\" is not a folder";
    }
    return {};
}

} // namespace

std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& description, Options& options,
                                std::span<const ExtraOption> extras) {
    const CLI::Validator baseAddress(CheckBaseAddress, "");
    CLI::App app(description);
    // Used with transform rather than check, so that the slash added by CheckBaseAddress reaches
    // the stored value.
    app.add_option("--account-url", options.accountUrl, "The account service's base address, with its port")
        ->transform(baseAddress)
        ->type_name("URL");
    app.add_option("--bundle-url", options.bundleUrl, "The address of the folder that holds the bundles")
        ->transform(baseAddress)
        ->type_name("URL");
    app.add_option("--data-dir", options.dataDir, "Keeps preferences, cache and log here instead of the XDG folders")
        ->check(CheckFolder)
        ->type_name("DIR");
    for (const ExtraOption& extra : extras) {
        // A name without a leading dash is a positional argument, and those are required.
        app.add_option(extra.name, *extra.value, extra.help)->required(!extra.name.starts_with('-'));
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well. CLI11 prints the text and returns the exit
        // code, so a returned value tells the caller to stop.
        return app.exit(error);
    }
    return std::nullopt;
}

} // namespace solvarin
