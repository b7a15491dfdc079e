#pragma once

#include "engine/assets/BundleCache.hpp"
#include "engine/routines/Routine.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace solvarin {

/// The values of a bundle's flag in the preferences, by which running clients avoid fetching it at the same time.
enum class DownloadState { Failed = 0, Running = 1, Done = 2 };

/// Why the latest bundle did not load.
/// Why the latest bundle or version list did not arrive: the network or the data server failed, the disk would not
/// keep it, the server's file cannot be read, or its version list does not name the bundle.
enum class BundleFailure { Download, Storage, Content, Unlisted };

/// Fetches the bundle version list, and bundles one at a time. It lasts as long as the engine.
class DownloadBundle final : public Object {
public:
    using LoadedHandler = Callback<std::string, std::shared_ptr<Bundle>>;

    static DownloadBundle* Instance();

    /// The preference key of a bundle's `DownloadState`.
    static std::string FlagKey(std::string_view assetName);

    /// Replaces the version table with the data server's.
    void LoadAssetVersion(Callback<> loadAssetAction, Callback<> loadFail = {});

    /// A version that is in the disk cache completes inside the call.
    void LoadAsset(std::string assetName, LoadedHandler loadCompleteHandler, Callback<> loadFail);

    /// The same with the progress, 0..1, reported every frame and once more at the end.
    void LoadAssetProcess(std::string assetName, Callback<float> actionProcess, LoadedHandler loadCompleteHandler,
                          Callback<> loadFail);

    BundleFailure LastFailure() const { return _lastFailure; }

private:
    Routine FetchVersions(Callback<> done, Callback<> failed);
    bool ReadVersions(std::string_view text);
    Routine Serve(std::string name, Callback<float> progress, LoadedHandler done, Callback<> failed);
    Routine Fetch(std::string name, VersionHash version, Callback<float> progress, std::shared_ptr<Bundle>* bundle);

    std::map<std::string, VersionHash, std::less<>> _assetVersionList;
    bool _isDownloading = false;
    BundleFailure _lastFailure = BundleFailure::Download;
};

} // namespace solvarin
