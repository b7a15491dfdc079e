#include "startup/boot/CheckTime.hpp"

#include "core/Config.hpp"
#include "core/bundles/BundleManager.hpp"
#include "core/bundles/DownloadBundle.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/assets/Json.hpp"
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
    _spineLogo->GetWidget().SetAnchoredPosition(OutOfSight);
    co_await WaitSeconds(PauseAroundLogo);

    _spineLogo->Play(LogoClip, {.fade = 0});
    co_await EndOfFrame();

    _spineLogo->GetWidget().SetAnchoredPosition({});
    co_await WaitSeconds(std::max(_spineLogo->ClipLength(LogoClip), 0.0f) + PauseAroundLogo);

    _bglogo->SetVisible(false);
    _fill->SetFillAmount(0);
    ActionTime();
}

void CheckTime::ActionTime() {
    if (!Config::Build().GooglePlay) {
        PlayRealGame();
        return;
    }
    StartRoutine(ApiUtils::CallGetApi(fmt::format("home/version-status?version={}", Config::ClientVersion),
                                      {this, &CheckTime::DataServerResult}, {this, &CheckTime::FailVersionCheck}));
}

void CheckTime::DataServerResult(const std::string& response) {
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
    const auto failed = [this] { Fail("Không thể tải danh sách dữ liệu.", {this, &CheckTime::PlayRealGame}); };
    DownloadBundle::Instance()->LoadAssetVersion({this, &CheckTime::LoadResourceDefineToByndle}, {this, failed});
}

void CheckTime::LoadResourceDefineToByndle() {
    const auto finished = [] { Scenes::Load(StartMenuScene); };
    // The list is fetched again as well: the server may have replaced the bundle since.
    const auto failed = [this](const std::string& bundle) {
        Fail(fmt::format("Không thể tải gói dữ liệu \"{}\".", bundle), {this, &CheckTime::PlayRealGame});
    };
    BundleManager::Instance()->InitDownload(std::vector<std::string>(listBundle.begin(), listBundle.end()),
                                            {this, finished}, {this, &CheckTime::FinishOne},
                                            {this, &CheckTime::SetProcess}, {this, failed});
}

void CheckTime::FinishOne() {
    ++numberComp;
    _fill->SetFillAmount(Fraction(numberComp, listBundle.size()));
}

void CheckTime::SetProcess(float fill) {
    const float size = numberComp < listBundleMb.size() ? listBundleMb[numberComp] : UnlistedBundleMb;
    _txtFill->SetText(fmt::format("Đang tải dữ liệu {0}% ({1:.2f}/{2}Mb)", Truncate(fill * 100), size * fill, size));
}

void CheckTime::Fail(std::string_view problem, Callback<> stage) {
    _failedStage = std::move(stage);
    _txtFailure->SetPlainText(problem);
    _progress->SetActive(false);
    _failure->SetActive(true);
}

void CheckTime::FailVersionCheck() {
    Fail("Không thể kiểm tra phiên bản.", {this, &CheckTime::ActionTime});
}

void CheckTime::Retry() {
    _failure->SetActive(false);
    _progress->SetActive(true);
    _failedStage();
}

} // namespace solvarin
