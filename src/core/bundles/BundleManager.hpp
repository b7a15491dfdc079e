#pragma once

#include "engine/assets/AssetPath.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/routines/Routine.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

/// Gets bundles downloaded and mounted: the boot set in order, and single ones on demand. It lasts as long as the
/// engine. Once a bundle is mounted, its assets come from `Assets::Load` like any other.
class BundleManager final : public Object {
public:
    static BundleManager* Instance();

    /// Loads the boot set, one bundle after another. `actionDoneOne` runs once for each as its turn comes.
    /// When one fails, `actionFail` is given its name and the set halts; calling this again resumes with that bundle.
    void InitDownload(std::vector<std::string> assetNameArray, Callback<> initDownloadAssetCompleteHandler,
                      Callback<> actionDoneOne, Callback<float> actionProcess = {},
                      Callback<std::string> actionFail = {});

    /// Continues the boot set that was given before, having told `initDownloadAction` its size.
    void InitDownload(Callback<> initDownloadAssetCompleteHandler, Callback<int> initDownloadAction,
                      Callback<> actionDoneOne, Callback<> actionDoneAll);

    /// Calls `actionDone` once the bundle of an asset path is mounted: inside the call if it already is.
    void CheckAssetLoad(std::string_view assetName, Callback<> actionDone, Callback<> actionFail = {});

    template <class T>
    Asset<T> LoadAsset(std::string_view name) const {
        return Assets::Load<T>(name);
    }

    /// Every `T` in the bundle of the path.
    template <class T>
    std::vector<Asset<T>> LoadAllTypeAsset(std::string_view name) const {
        return LoadAllAsset<T>("@" + AssetPath::BundleOf(name));
    }

    /// The asset at the path and those under it, such as the sprites of a sheet.
    template <class T>
    std::vector<Asset<T>> LoadAllAsset(std::string_view name) const {
        std::vector<Asset<T>> assets;
        if (Assets::Exists<T>(name)) {
            assets.push_back(Assets::Load<T>(name));
        }
        for (const std::string& path : Assets::List(name, T::Kind)) {
            assets.push_back(Assets::Load<T>(path));
        }
        return assets;
    }

    void RemoveResource(std::string_view assetName);
    void ClearResource();

    /// Starts the boot set afresh with other names.
    void Reset(std::vector<std::string> assetName);

private:
    void ContinueBootSet();
    void LoadAssetBundle(const std::string& assetName);
    Routine DownloadAndMount(std::string name, Callback<float> progress, Callback<> done, Callback<> failed);

    std::vector<std::string> _assetName;
    /// How many of the boot set have been started, and for how many `_actionDoneOne` has been due.
    std::size_t _initDownloadCount = 0;
    std::size_t _announcedCount = 0;
    Callback<> _initDownloadAssetCompleteHandler;
    Callback<> _actionDoneOne;
    Callback<> _actionDoneAll;
    Callback<float> _actionProgress;
    Callback<std::string> _actionFail;
};

/// Typed access to the assets of mounted bundles.
namespace LoadPrefab {

template <class T>
Asset<T> Load(std::string_view url) {
    return BundleManager::Instance()->LoadAsset<T>(url);
}

template <class T>
std::vector<Asset<T>> LoadAllObjectsAtPath(std::string_view path) {
    return BundleManager::Instance()->LoadAllTypeAsset<T>(path);
}

} // namespace LoadPrefab
} // namespace solvarin
