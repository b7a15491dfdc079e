#pragma once

#include <filesystem>
#include <optional>

namespace solvarin {

/// Where the client keeps its files: `Service<Folders>()`. The application provides one; an engine that is given
/// none, as in a test, works in a scratch folder that goes with it. Folders are made when something is written.
class Folders {
public:
    Folders();

    /// Everything under `dataDir`; without one, the user's XDG folders.
    explicit Folders(const std::optional<std::filesystem::path>& dataDir);

    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;
    ~Folders();

    const std::filesystem::path& Settings() const { return _settings; }
    const std::filesystem::path& Data() const { return _data; }
    const std::filesystem::path& Cache() const { return _cache; }
    std::filesystem::path LogFile() const { return _state / "solvarin.log"; }

    /// Whether nothing may be kept outside these folders, the desktop's keyring included.
    bool IsSelfContained() const { return _selfContained; }

    /// The packer's output, beside the folder of the running program.
    static std::filesystem::path PackedContent();

    /// The bundles and their version list, as the data server serves them.
    static std::filesystem::path PackedBundles();

private:
    std::filesystem::path _settings;
    std::filesystem::path _data;
    std::filesystem::path _cache;
    std::filesystem::path _state;
    bool _selfContained = true;
    bool _isScratch = false;
};

} // namespace solvarin
