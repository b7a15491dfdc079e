/*
 * Settles at construction where settings, data, cache and state live. There are three layouts: a
 * folder that the caller names, the user's XDG folders, or a scratch folder that the destructor
 * deletes. The packed content is found from where the running program lies, whichever layout is in
 * use.
 */
#include "engine/platform/Folders.hpp"

#include "engine/assets/BundleFormat.hpp"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace solvarin {
namespace {

namespace fs = std::filesystem;

fs::path UserFolder(const char* variable, const char* underHome) {
    // A relative path in the variable is ignored, as the XDG rules ask; ".config" with
    // HOME=/home/a then gives /home/a/.config/solvarin.
    if (const char* chosen = std::getenv(variable); chosen && fs::path(chosen).is_absolute()) {
        return fs::path(chosen) / "solvarin";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome / "solvarin";
}

fs::path MakeScratchFolder() {
    std::string folder = fs::temp_directory_path() / "solvarin-XXXXXX";
    if (!mkdtemp(folder.data())) {
        throw std::system_error(errno, std::generic_category(), "making a scratch folder");
    }
    return folder;
}

} // namespace

Folders::Folders() : Folders(MakeScratchFolder()) {
    // Set only here, so a folder that the caller names is never deleted.
    _isScratch = true;
}

Folders::Folders(const std::optional<fs::path>& dataDir) : _selfContained(dataDir.has_value()) {
    if (dataDir) {
        // Made absolute so that a later change of working directory does not move them.
        _settings = _data = _state = fs::absolute(*dataDir);
        _cache = _data / "cache";
        return;
    }
    _settings = UserFolder("XDG_CONFIG_HOME", ".config");
    _data = UserFolder("XDG_DATA_HOME", ".local/share");
    _cache = UserFolder("XDG_CACHE_HOME", ".cache");
    _state = UserFolder("XDG_STATE_HOME", ".local/state");
}

Folders::~Folders() {
    if (_isScratch) {
        std::error_code ignored;
        fs::remove_all(_data, ignored);
    }
}

fs::path Folders::PackedContent() {
    // For example, /opt/game/bin/game gives /opt/game/content.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

fs::path Folders::PackedBundles() {
    return PackedContent() / BundleFormat::BundleFolder;
}

} // namespace solvarin
