#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace solvarin::pack {

struct Options {
    std::filesystem::path content;
    std::filesystem::path output;
    std::filesystem::path cache;
    std::vector<std::filesystem::path> fonts;
};

/// Brings the output folder up to date, touching only the bundles that changed. Returns the faults of the sources.
std::set<std::string> Pack(const Options& options);

/// Draws the sprites of one SVG or manifest side by side into a PNG file. Returns the faults of the sources.
std::set<std::string> Preview(const std::filesystem::path& source, const std::filesystem::path& picture,
                              const std::filesystem::path& cache);

} // namespace solvarin::pack
