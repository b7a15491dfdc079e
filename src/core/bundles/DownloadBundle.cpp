/*
 * Fetches the version list over HTTP into a table, then serves bundle requests against it, from
 * the disk cache if that holds the listed version and from the data server otherwise. The list has
 * to arrive first, since a bundle without an entry is not fetched. Each request runs as its own
 * routine and waits for a shared flag, so that one bundle is fetched at a time. A failure ends in
 * the caller's fail callback, with the reason left in `_lastFailure`.
 */
#include "core/bundles/DownloadBundle.hpp"

#include "core/Config.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetPath.hpp"
#include "engine/assets/BundleFormat.hpp"
#include "engine/assets/Json.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/Http.hpp"
#include "engine/platform/Preferences.hpp"

namespace solvarin {
namespace {

/// A slow line may take long; one that stalls is given up much sooner by the transfer itself.
constexpr std::chrono::minutes DownloadTimeout{30};

/// Marks a download as running. However it ends, by a quit too, it leaves the flag at its outcome.
class RunningDownload {
public:
    RunningDownload(std::string_view name, bool& isDownloading)
        : _flagKey(DownloadBundle::FlagKey(name)), _isDownloading(isDownloading) {
        _isDownloading = true;
        SetFlag(DownloadState::Running);
    }

    RunningDownload(const RunningDownload&) = delete;
    RunningDownload& operator=(const RunningDownload&) = delete;

    // Runs on a return, on a throw and when the routine is destroyed midway. Fetch's instance is
    // gone before Serve calls `done`, so a load requested from that callback finds the flag clear.
    ~RunningDownload() {
        SetFlag(_outcome);
        _isDownloading = false;
    }

    void Succeed() { _outcome = DownloadState::Done; }

private:
    void SetFlag(DownloadState state) const { Service<Preferences>().SetInt(_flagKey, static_cast<int>(state)); }

    std::string _flagKey;
    bool& _isDownloading;
    // Failed until Succeed is called, so an early exit counts as a failure.
    DownloadState _outcome = DownloadState::Failed;
};

} // namespace

DownloadBundle* DownloadBundle::Instance() {
    return &Service<DownloadBundle>();
}

std::string DownloadBundle::FlagKey(std::string_view assetName) {
    return fmt::format("Morvath_{}", assetName);
}

void DownloadBundle::LoadAssetVersion(Callback<> loadAssetAction, Callback<> loadFail) {
    _assetVersionList.clear();
    StartTask(this, FetchVersions(std::move(loadAssetAction), std::move(loadFail)));
}

void DownloadBundle::LoadAsset(std::string assetName, LoadedHandler loadCompleteHandler, Callback<> loadFail) {
    LoadAssetProcess(std::move(assetName), {}, std::move(loadCompleteHandler), std::move(loadFail));
}

void DownloadBundle::LoadAssetProcess(std::string assetName, Callback<float> actionProcess,
                                      LoadedHandler loadCompleteHandler, Callback<> loadFail) {
    StartTask(this, Serve(std::move(assetName), std::move(actionProcess), std::move(loadCompleteHandler),
                          std::move(loadFail)));
}

Routine DownloadBundle::FetchVersions(Callback<> done, Callback<> failed) {
    const std::string url = fmt::format("{}{}", Config::Build().UrlBundle, BundleFormat::VersionListFile);
    Log::Info("DownssetVersion {}", url);
    const HttpTransfer transfer({.url = url});
    co_await transfer.Finished();

    const HttpResponse& response = transfer.Response();
    // Set after the wait, because a bundle request may have changed the shared value in the
    // meantime.
    _lastFailure = BundleFailure::Download;
    if (!response.Succeeded()) {
        Log::Error("{}", response.ErrorText());
        failed();
    } else if (ReadVersions(response.body)) {
        done();
    } else {
        Log::Error("The bundle version list does not parse");
        _lastFailure = BundleFailure::Content;
        failed();
    }
}

bool DownloadBundle::ReadVersions(std::string_view text) {
    const auto versions = TryParseJson<std::map<std::string, std::string>>(text);
    if (!versions) {
        return false;
    }
    for (const auto& [key, value] : *versions) {
        // A row with a malformed hash is skipped and the others still count; its bundle is later
        // reported as Unlisted.
        if (const std::optional<VersionHash> version = VersionHash::Parse(value)) {
            _assetVersionList.try_emplace(key, *version);
            Log::Info("{} : {}", key, value);
        } else {
            Log::Error("The version of {} is no hash of 32 hexadecimal digits", key);
        }
    }
    return true;
}

Routine DownloadBundle::Serve(std::string name, Callback<float> progress, LoadedHandler done, Callback<> failed) {
    // Tested again each frame, since another waiting request may have taken the turn first.
    while (_isDownloading) {
        co_await NextFrame();
    }
    // The table is looked up by prefix plus lower-case name, so "Popup" is sought as the prefix
    // followed by "popup"; the download address in Fetch keeps the spelling it was given.
    const std::string key = fmt::format("{}{}", BundleFormat::BundlePrefix, AssetPath::Lower(name));
    std::shared_ptr<Bundle> bundle;
    // The default reason: an HTTP error, after which Fetch returns without a bundle, and an
    // exception of no special kind both keep it.
    _lastFailure = BundleFailure::Download;
    if (const auto version = _assetVersionList.find(key); version == _assetVersionList.end()) {
        Log::Error("Asset version not found for key: {}", key);
        _lastFailure = BundleFailure::Unlisted;
    } else {
        try {
            // The version is passed by value, so LoadAssetVersion may clear the table while this
            // waits.
            co_await Fetch(name, version->second, progress, &bundle);
        } catch (const StorageError& error) {
            Log::Error("Cannot keep the Asset Bundle {}: {}", name, error.what());
            _lastFailure = BundleFailure::Storage;
        } catch (const ContentError& error) {
            Log::Error("The Asset Bundle {} cannot be read: {}", name, error.what());
            _lastFailure = BundleFailure::Content;
        } catch (const std::exception& error) {
            Log::Error("Failed to load Asset Bundle {}: {}", name, error.what());
        }
    }
    if (bundle) {
        done(name, bundle);
    } else {
        failed();
    }
}

Routine DownloadBundle::Fetch(std::string name, VersionHash version, Callback<float> progress,
                              std::shared_ptr<Bundle>* bundle) {
    RunningDownload download(name, _isDownloading);
    const std::string cacheName = AssetPath::Lower(name);
    *bundle = BundleCache::Open(cacheName, version);
    if (!*bundle) {
        const HttpTransfer transfer(
            {.url = fmt::format("{}{}{}", Config::Build().UrlBundle, BundleFormat::BundlePrefix, name),
             .timeout = DownloadTimeout,
             .maxReplyBytes = BundleCache::MaxBundleBytes});
        // The body runs before the first test, so progress is reported at least once, even for a
        // transfer that ends quickly.
        do {
            progress(transfer.Progress());
            co_await NextFrame();
        } while (!transfer.IsDone());

        if (!transfer.Response().Succeeded()) {
            Log::Error("Error downloading Asset Bundle: {}", transfer.Response().ErrorText());
            co_return;
        }
        *bundle = BundleCache::Store(cacheName, version, transfer.Response().body);
    }
    // Reached on a cache hit or once Store has returned; a throw in Store skips it and leaves the
    // flag at Failed.
    download.Succeed();
    progress(1);
}

} // namespace solvarin
