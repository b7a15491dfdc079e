/*
 * Reads the version table from the packed `Android.json`, which must exist, and writes such a
 * table as one flat JSON object with its keys in sorted order.
 */
#include "tests/support/VersionList.hpp"

#include "engine/assets/Json.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Folders.hpp"

#include <fmt/format.h>

namespace solvarin {

VersionTable PackedVersions() {
    return Json::Parse(Files::Read(Folders::PackedBundles() / "Android.json").value()).As<VersionTable>();
}

std::string ToVersionList(const VersionTable& table) {
    std::string list = "{";
    for (const auto& [key, value] : table) {
        // Before the first entry the list is just the brace, of length 1, so it gets no comma.
        list += fmt::format("{}\"{}\":\"{}\"", list.size() > 1 ? "," : "", key, value);
    }
    return list + "}";
}

} // namespace solvarin
