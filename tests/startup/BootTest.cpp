#include "core/Config.hpp"
#include "engine/base/Time.hpp"
#include "startup/boot/CheckTime.hpp"
#include "tests/startup/StartupJourney.hpp"

namespace solvarin {
namespace {

using Boot = StartupJourney;

TEST_F(Boot, AWarmStartFetchesOnlyTheVersionListAndShowsTheButtonsWithinFiveSeconds) {
    StartToMenu();
    EXPECT_EQ(Server().WebRequests().front().path, "bundles/Android.json");
    EXPECT_EQ(WebRequests("bundles/apk-").size(), 98u);

    Server().ForgetRequests();
    StartToMenu();
    EXPECT_EQ(WebRequests("bundles/").size(), 1u);
    EXPECT_LT(Time::RealMs(), 4200);
}

TEST_F(Boot, TheProgressTextTakesItsSizeFromTheNumberOfBundlesStarted) {
    StartClient();
    CheckTime& boot = *Scenes::FindComponent<CheckTime>();
    const Label& text = *boot.GetNode().FindByName("_txtFill")->GetComponent<Label>();

    boot.FinishOne();
    boot.SetProcess(0.5f);
    EXPECT_EQ(text.Text(), "Đang tải dữ liệu 50% (13.93/27.851Mb)");

    for (int started = 1; started < 80; ++started) {
        boot.FinishOne();
    }
    boot.SetProcess(1);
    EXPECT_EQ(text.Text(), "Đang tải dữ liệu 100% (5.00/5Mb)");
}

TEST_F(Boot, EachStageSaysWhatFailedAndGoesOnOnceItsServiceIsBack) {
    Server().SetUp(Part::Accounts, false);
    Server().SetUp(Part::Bundles, false);
    Server().OverrideReply("bundles/apk-json", sandbox::WebReply{.status = 503});
    StartClient();
    Config::Build().GooglePlay = true;
    WaitFor(Text("Không thể kiểm tra phiên bản"));

    Server().SetUp(Part::Accounts, true);
    Server().OverrideReply("home/version-status", sandbox::WebReply{"<html>", 502});
    Tap(Text("Thử lại"));
    WaitFor(Text("Không thể kiểm tra phiên bản"));

    Server().OverrideReply("home/version-status", std::nullopt);
    Tap(Text("Thử lại"));
    WaitFor(Text("Không thể tải danh sách dữ liệu"));
    EXPECT_EQ(WebRequests("home/version-status").back().Value("version"), "60");

    Server().SetUp(Part::Bundles, true);
    Tap(Text("Thử lại"));
    WaitFor(Text("Không thể tải gói dữ liệu \"json\""));

    Server().OverrideReply("bundles/apk-json", std::nullopt);
    Server().SetUp(Part::Accounts, false);
    Tap(Text("Thử lại"));
    WaitFor(Text("Đang tải danh sách máy chủ"));
    WaitFor(Text(Unreachable));
    EXPECT_FALSE(Shows("btnJoinGame"));
    EXPECT_EQ(WebRequests("bundles/apk-aura").size(), 1u);

    Server().SetUp(Part::Accounts, true);
    WaitFor("btnJoinGame");
}

} // namespace
} // namespace solvarin
