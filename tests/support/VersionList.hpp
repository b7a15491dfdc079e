#pragma once

#include <map>
#include <string>

namespace solvarin {

/// The data server's list of bundles and their versions, to be altered and served in place of the packed one.
using VersionTable = std::map<std::string, std::string>;

VersionTable PackedVersions();
std::string ToVersionList(const VersionTable& table);

} // namespace solvarin
