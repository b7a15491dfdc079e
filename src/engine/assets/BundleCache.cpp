/*
 * Keeps downloaded bundles on disk, in a folder for each name with the version's digits as the
 * file name. Store checks a download against its version, writes it, opens it and then clears out
 * the other versions; Open repeats the check on the file before using it. Both remove a file that
 * fails to open as a bundle. The only state is the cache folder itself.
 */
#include "engine/assets/BundleCache.hpp"

#include "engine/Engine.hpp"
#include "engine/assets/AssetPath.hpp"
#include "engine/assets/Bundle.hpp"
#include "engine/assets/BundleFormat.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Folders.hpp"

#include <set>
#include <stdexcept>

namespace solvarin {
namespace {

namespace fs = std::filesystem;

fs::path Folder() {
    return Service<Folders>().Cache() / "bundles";
}

fs::path FileOf(std::string_view name, const VersionHash& version) {
    // Keeps the path inside the cache folder: "../x" is refused for its dots and its slash.
    if (!AssetPath::IsBundleName(name)) {
        throw std::invalid_argument(fmt::format("\"{}\" is no bundle name", name));
    }
    return Folder() / name / version.Digits();
}

/// Older versions, and what a killed client left half written.
void RemoveNeighbours(const fs::path& kept) {
    std::error_code ignored;
    // The listing is gathered into a set first, so that nothing is removed from a folder that is
    // still being walked.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(kept.parent_path(), ignored), {})) {
        if (file != kept) {
            fs::remove(file, ignored);
        }
    }
}

std::shared_ptr<Bundle> OpenOrRemove(const fs::path& file) {
    try {
        return std::make_shared<Bundle>(file);
    } catch (const std::exception&) {
        std::error_code ignored;
        fs::remove(file, ignored);
        return nullptr;
    }
}

} // namespace

std::optional<VersionHash> VersionHash::Parse(std::string_view text) {
    constexpr std::size_t DigitCount = 32;
    // Lowered because the digits are compared as text with Digest, which writes lower case.
    std::string digits = AssetPath::Lower(text);
    if (digits.size() != DigitCount || digits.find_first_not_of("0123456789abcdef") != std::string::npos) {
        return std::nullopt;
    }
    return VersionHash(std::move(digits));
}

std::shared_ptr<Bundle> BundleCache::Open(std::string_view name, const VersionHash& version) {
    const fs::path file = FileOf(name, version);
    // Read whole for the digest alone; the bundle is opened from the file afterwards.
    const std::optional<std::string> bytes = Files::Read(file, MaxBundleBytes);
    if (!bytes) {
        return nullptr;
    }
    if (BundleFormat::Digest(*bytes) != version.Digits()) {
        Log::Warning("The cached bundle {} is damaged", name);
        std::error_code ignored;
        fs::remove(file, ignored);
        return nullptr;
    }
    return OpenOrRemove(file);
}

std::shared_ptr<Bundle> BundleCache::Store(std::string_view name, const VersionHash& version, std::string_view bytes) {
    const fs::path file = FileOf(name, version);
    // Checked before writing, so that bytes of another version never reach the disk.
    if (BundleFormat::Digest(bytes) != version.Digits()) {
        throw std::runtime_error("the download does not match its version hash");
    }
    if (!Files::Write(file, bytes, Files::Durability::Cache)) {
        throw StorageError(fmt::format("cannot write {}", file.string()));
    }
    std::shared_ptr<Bundle> bundle = OpenOrRemove(file);
    if (!bundle) {
        throw ContentError("the download is no bundle");
    }
    // Comes last, so that an older version is still there when the new one cannot be written or
    // opened.
    RemoveNeighbours(file);
    return bundle;
}

void BundleCache::Clear() {
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
}

} // namespace solvarin
