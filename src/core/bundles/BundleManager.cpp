/*
 * Downloads and mounts a set of bundles one after another, and fetches single bundles on request.
 * ContinueBootSet takes the next name and passes it to LoadAssetBundle, whose done handler calls
 * ContinueBootSet again until the set is used up. A failure ends that chain and puts the count
 * back, so another InitDownload resumes at the same bundle. Both ways of loading share
 * DownloadAndMount, and the progress of the set lives in members until Reset.
 */
#include "core/bundles/BundleManager.hpp"

#include "core/bundles/DownloadBundle.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Time.hpp"
#include "engine/platform/Preferences.hpp"

namespace solvarin {
namespace {

constexpr int StepsBetweenLooks = 6;

/// A flag that stays set for longer was left by a client that died while downloading.
constexpr std::int64_t LongestWaitMs = 3000;

bool IsBeingDownloaded(std::string_view name) {
    auto& preferences = Service<Preferences>();
    // Another client may have changed the flag since the last look, so the preferences are read
    // anew.
    preferences.Refresh();
    return preferences.GetInt(DownloadBundle::FlagKey(name)) == static_cast<int>(DownloadState::Running);
}

} // namespace

BundleManager* BundleManager::Instance() {
    return &Service<BundleManager>();
}

void BundleManager::InitDownload(std::vector<std::string> assetNameArray, Callback<> initDownloadAssetCompleteHandler,
                                 Callback<> actionDoneOne, Callback<float> actionProcess,
                                 Callback<std::string> actionFail) {
    // The names and handlers must be in place before the call below, which already starts the
    // first bundle.
    _assetName = std::move(assetNameArray);
    _actionProgress = std::move(actionProcess);
    _actionFail = std::move(actionFail);
    InitDownload(std::move(initDownloadAssetCompleteHandler), Callback<int>(), std::move(actionDoneOne), Callback<>());
}

void BundleManager::InitDownload(Callback<> initDownloadAssetCompleteHandler, Callback<int> initDownloadAction,
                                 Callback<> actionDoneOne, Callback<> actionDoneAll) {
    // The first handler is kept until Reset, so one passed when resuming after a failure is
    // ignored; the other handlers are replaced.
    if (!_initDownloadAssetCompleteHandler) {
        _initDownloadAssetCompleteHandler = std::move(initDownloadAssetCompleteHandler);
    }
    _actionDoneOne = std::move(actionDoneOne);
    _actionDoneAll = std::move(actionDoneAll);
    initDownloadAction(static_cast<int>(_assetName.size()));
    ContinueBootSet();
}

void BundleManager::ContinueBootSet() {
    // An empty set gets here at once and counts as done.
    if (_initDownloadCount >= _assetName.size()) {
        Log::Info("download 2 {}", _initDownloadCount);
        _actionDoneAll();
        _initDownloadAssetCompleteHandler();
        return;
    }
    const std::size_t count = ++_initDownloadCount;
    // If the third bundle fails, the count goes back to 2 while _announcedCount stays 3. The next
    // attempt makes the count 3 again, and 3 <= 3 marks it as a retry, so it is not announced
    // twice.
    const bool isRetry = count <= _announcedCount;
    _announcedCount = std::max(_announcedCount, count);
    Log::Info("download 1 {}", count);
    // Announced first: its progress is shown against its own size, and a bundle that is already mounted goes
    // straight on to the next.
    if (!isRetry) {
        _actionDoneOne();
    }
    LoadAssetBundle(AssetPath::Lower(_assetName[count - 1]));
}

void BundleManager::LoadAssetBundle(const std::string& assetName) {
    const Callback<> done{this, [this, assetName] {
                              Log::Info("{}", assetName);
                              ContinueBootSet();
                          }};
    // The index is captured now, as the count before this bundle, so that a failure restores
    // exactly that value.
    const Callback<> failed{this, [this, assetName, index = _initDownloadCount - 1] {
                                _initDownloadCount = index;
                                _actionFail(assetName);
                            }};
    if (Assets::IsMounted(assetName)) {
        done();
    } else {
        StartTask(this, DownloadAndMount(assetName, _actionProgress, done, failed));
    }
}

// Leaves the counts of the boot set alone, so a single request does not disturb its progress.
void BundleManager::CheckAssetLoad(std::string_view assetName, Callback<> actionDone, Callback<> actionFail) {
    const std::string name = AssetPath::BundleOf(assetName);
    if (Assets::IsMounted(name)) {
        Log::Info("CheckAssetLoad cache 2 {}", assetName);
        actionDone();
        return;
    }
    const Callback<> done{this, [name, actionDone] {
                              Log::Info("LoadOneCompleteHandler {}", name);
                              actionDone();
                          }};
    StartTask(this, DownloadAndMount(name, {}, done, std::move(actionFail)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references to the caller's strings and handlers could dangle.
Routine BundleManager::DownloadAndMount(std::string name, Callback<float> progress, Callback<> done,
                                        Callback<> failed) {
    const std::int64_t giveUpAt = Time::NowMs() + LongestWaitMs;
    // The flag is looked at every six fixed steps. After 3000 ms the download starts even if the
    // flag is still set.
    while (IsBeingDownloaded(name) && Time::NowMs() < giveUpAt) {
        for (int step = 0; step < StepsBetweenLooks; ++step) {
            co_await NextFixedStep();
        }
    }
    const auto mount = [done](const std::string& loadedName, const std::shared_ptr<Bundle>& bundle) {
        // Mounted before done is called, so that the handler can already use the bundle.
        Assets::Mount(loadedName, bundle);
        done();
    };
    DownloadBundle::Instance()->LoadAssetProcess(name, progress, {this, mount}, failed);
}

void BundleManager::RemoveResource(std::string_view assetName) {
    Assets::Unmount(assetName);
}

void BundleManager::ClearResource() {
    for (const std::string& name : Assets::MountedNames()) {
        RemoveResource(name);
    }
}

// Clearing the handler lets the next InitDownload set its own. Mounted bundles stay mounted, and a
// new set passes over them without a download.
void BundleManager::Reset(std::vector<std::string> assetName) {
    _assetName = std::move(assetName);
    _initDownloadCount = 0;
    _announcedCount = 0;
    _initDownloadAssetCompleteHandler = {};
}

} // namespace solvarin
