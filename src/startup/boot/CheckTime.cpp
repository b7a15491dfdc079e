/*
 * Runs the boot as a chain of stages: the logo, the version check, the list of bundle versions,
 * the downloads, the check for missing catalogues, and then the start menu. Each stage starts the
 * next from its success callback. A failure goes through Fail, which keeps the stage to run again,
 * and Retry resumes from there. numberComp links the download callbacks, since it drives the bar
 * and picks the size in the text.
 */
#include "startup/boot/CheckTime.hpp"

#include "core/Config.hpp"
#include "core/bundles/BundleManager.hpp"
#include "core/bundles/DownloadBundle.hpp"
#include "core/catalogues/Catalogues.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/assets/Json.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Scenes.hpp"
#include "startup/StartupScenes.hpp"
#include "startup/account/ApiUtils.hpp"
#include "startup/boot/StartBundles.hpp"

namespace solvarin {
namespace {

constexpr std::string_view LogoClip = "animation";
constexpr Vec2 OutOfSight{0, -5000};
constexpr float PauseAroundLogo = 1;
constexpr float UnlistedBundleMb = 5;
constexpr std::string_view NetworkHint = "Hãy kiểm tra kết nối mạng rồi thử lại.";
constexpr std::string_view StorageHint = "Hãy kiểm tra thư mục dữ liệu: nó phải ghi được và còn chỗ trống.";
constexpr std::string_view ContentHint = "Máy chủ dữ liệu cần sửa gói này. Hãy thử lại sau.";
constexpr std::string_view CatalogueBundle = "json";

/// The first catalogue that the client needs and the bundles do not hold.
std::optional<std::string_view> FindMissingCatalogue() {
    // The order of neededCatalogues decides which name is reported when several are missing.
    const auto missing = std::ranges::find_if_not(neededCatalogues, &UtilityCode::HasCatalogue);
    return missing == neededCatalogues.end() ? std::nullopt : std::optional(*missing);
}

} // namespace

void CheckTime::OnCreate() {
    btnclearData->Clicked.Add(this, &CanvasNotice::ActionClearData);
    _btnRetry->Clicked.Add(this, &CheckTime::Retry);
}

void CheckTime::OnStart() {
    StartRoutine(PlayLogo());
}

Routine CheckTime::PlayLogo() {
    _bglogo->SetVisible(true);
    ShowUnderSky(false);
    _spineLogo->GetWidget().SetAnchoredPosition(OutOfSight);
    co_await WaitSeconds(PauseAroundLogo);

    _spineLogo->Play(LogoClip, {.fade = 0});
    // The clip gets one frame to take its pose while the figure is still far below the screen;
    // moved into place at once, it could show for a moment in its former pose.
    co_await EndOfFrame();

    _spineLogo->GetWidget().SetAnchoredPosition({});
    // A negative length counts as 0, so that the closing pause is kept whole. A clip of 2.5
    // seconds makes this wait 3.5 seconds.
    co_await WaitSeconds(std::max(_spineLogo->ClipLength(LogoClip), 0.0f) + PauseAroundLogo);

    ShowUnderSky(true);
    _bglogo->SetVisible(false);
    _fill->SetFillAmount(0);
    ActionTime();
}

void CheckTime::ShowUnderSky(bool show) {
    _progress->SetActive(show);
    _txtHealth->SetVisible(show);
    btnclearData->SetVisible(show);
    _versionText->SetVisible(show);
}

void CheckTime::ActionTime() {
    // Only the Google Play build asks the service about its version; the others go straight to the
    // bundles.
    if (!Config::Build().GooglePlay) {
        PlayRealGame();
        return;
    }
    StartRoutine(ApiUtils::CallGetApi(fmt::format("home/version-status?version={}", Config::ClientVersion),
                                      {this, &CheckTime::DataServerResult}, {this, &CheckTime::FailVersionCheck}));
}

void CheckTime::DataServerResult(const std::string& response) {
    // The reply is a bare number: "1" goes on to the bundles, "0" or less opens the offline scene.
    // A reply that is no number counts as a failed check and can be tried again.
    const std::optional<std::int64_t> status = TryParseJson<std::int64_t>(response);
    if (!status) {
        FailVersionCheck();
    } else if (*status <= 0) {
        Scenes::Load(OfflineScene);
    } else {
        PlayRealGame();
    }
}

void CheckTime::PlayRealGame() {
    const auto failed = [this] {
        if (DownloadBundle::Instance()->LastFailure() == BundleFailure::Content) {
            Fail("Danh sách dữ liệu bị hỏng, không đọc được.", ContentHint, {this, &CheckTime::PlayRealGame});
        } else {
            Fail("Không thể tải danh sách dữ liệu.", NetworkHint, {this, &CheckTime::PlayRealGame});
        }
    };
    DownloadBundle::Instance()->LoadAssetVersion({this, &CheckTime::LoadResourceDefineToByndle}, {this, failed});
}

void CheckTime::LoadResourceDefineToByndle() {
    const auto finished = [this] {
        // This can only be asked once the downloads are done, as the catalogues come with them.
        if (const std::optional<std::string_view> catalogue = FindMissingCatalogue()) {
            Log::Error("The bundle {} lacks the catalogue {}", CatalogueBundle, *catalogue);
            Fail(fmt::format("Gói dữ liệu \"{}\" thiếu \"{}\".", CatalogueBundle, *catalogue), ContentHint,
                 {this, &CheckTime::RetryCatalogues});
        } else {
            Scenes::Load(StartMenuScene);
        }
    };
    // The list is fetched again as well: the server may have replaced the bundle since.
    const auto failed = [this](const std::string& bundle) {
        const BundleFailure failure = DownloadBundle::Instance()->LastFailure();
        if (failure == BundleFailure::Storage) {
            Fail(fmt::format("Không thể lưu gói dữ liệu \"{}\" vào máy.", bundle), StorageHint,
                 {this, &CheckTime::PlayRealGame});
        } else if (failure == BundleFailure::Content) {
            Fail(fmt::format("Gói dữ liệu \"{}\" bị hỏng, không đọc được.", bundle), ContentHint,
                 {this, &CheckTime::PlayRealGame});
        } else if (failure == BundleFailure::Unlisted) {
            Fail(fmt::format("Danh sách dữ liệu không có gói \"{}\".", bundle), ContentHint,
                 {this, &CheckTime::PlayRealGame});
        } else {
            // Whatever is not a storage, content or listing failure is put down to the network.
            Fail(fmt::format("Không thể tải gói dữ liệu \"{}\".", bundle), NetworkHint,
                 {this, &CheckTime::PlayRealGame});
        }
    };
    BundleManager::Instance()->InitDownload(std::vector<std::string>(listBundle.begin(), listBundle.end()),
                                            {this, finished}, {this, &CheckTime::FinishOne},
                                            {this, &CheckTime::SetProcess}, {this, failed});
}

void CheckTime::FinishOne() {
    ++numberComp;
    // The bar moves by whole bundles, while the text follows the current one: with 49 of the 98
    // counted, the bar is half full.
    _fill->SetFillAmount(Fraction(numberComp, listBundle.size()));
}

void CheckTime::SetProcess(float fill) {
    // The size table has 80 entries for 98 bundles, so from a count of 80 on the fixed 5 Mb stands
    // in and the table is not read past its end. At count 0 and a fill of 0.5 the text says 50%
    // (0.84/1.69Mb).
    const float size = numberComp < listBundleMb.size() ? listBundleMb[numberComp] : UnlistedBundleMb;
    _txtFill->SetText(fmt::format("Đang tải dữ liệu {0}% ({1:.2f}/{2}Mb)", Truncate(fill * 100), size * fill, size));
}

void CheckTime::RetryCatalogues() {
    // The server may have mended the bundle since: it is fetched again, with the version list.
    BundleManager::Instance()->RemoveResource(CatalogueBundle);
    BundleManager::Instance()->Reset(std::vector<std::string>(listBundle.begin(), listBundle.end()));
    // The count starts over together with the manager's list; left as it was, further calls of
    // FinishOne would carry it past the number of bundles.
    numberComp = 0;
    PlayRealGame();
}

void CheckTime::Fail(std::string_view problem, std::string_view hint, Callback<> stage) {
    // Retry runs this stage, so it must be one that can be entered again from its beginning.
    _failedStage = std::move(stage);
    _txtFailure->SetPlainText(problem);
    _txtHint->SetPlainText(hint);
    _progress->SetActive(false);
    _failure->SetActive(true);
}

void CheckTime::FailVersionCheck() {
    Fail("Không thể kiểm tra phiên bản.", NetworkHint, {this, &CheckTime::ActionTime});
}

void CheckTime::Retry() {
    // The panels are swapped back before the stage runs: if it fails at once, Fail shows its panel
    // again, and a later swap would hide it.
    _failure->SetActive(false);
    _progress->SetActive(true);
    _failedStage();
}

} // namespace solvarin
