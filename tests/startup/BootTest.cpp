/*
 * Boots the client against the test server and checks what it fetches, what it tells the player
 * and how it recovers. The failure tests spoil a service, a reply or the data folder, wait for the
 * matching message, then mend the cause and go on, mostly by tapping the retry text. Replies
 * overridden on the server stay in force until they are reset with nullopt, so every stage has to
 * clear its own fault before the next one can show.
 */
#include "core/Config.hpp"
#include "engine/assets/BundleFormat.hpp"
#include "engine/assets/Json.hpp"
#include "engine/base/Time.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Folders.hpp"
#include "startup/boot/CheckTime.hpp"
#include "tests/startup/StartupJourney.hpp"
#include "tests/support/VersionList.hpp"

namespace solvarin {
namespace {

using Boot = StartupJourney;

TEST_F(Boot, AWarmStartFetchesOnlyTheVersionListAndShowsTheButtonsWithinFiveSeconds) {
    StartToMenu();
    EXPECT_EQ(Server().WebRequests().front().path, "bundles/Android.json");
    EXPECT_EQ(WebRequests("bundles/apk-").size(), 98u);

    // Clearing the record makes the next counts cover the second start alone. The bundles kept
    // from the first start are still there, so the one request left under bundles/ is the version
    // list.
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
    // One call has been made, and half of 27.851 is 13.9255, shown rounded as 13.93.
    EXPECT_EQ(text.Text(), "Đang tải dữ liệu 50% (13.93/27.851Mb)");

    // The loop adds 79 calls to the one above, 80 in all, at which the total in the text drops to
    // 5.
    for (int started = 1; started < 80; ++started) {
        boot.FinishOne();
    }
    boot.SetProcess(1);
    EXPECT_EQ(text.Text(), "Đang tải dữ liệu 100% (5.00/5Mb)");
}

TEST_F(Boot, EachStageSaysWhatFailedAndGoesOnOnceItsServiceIsBack) {
    // Three faults are laid out at once, and each comes to light only when the boot gets past the
    // one before it: the version check, then the version list, then the bundle json.
    Server().SetUp(Part::Accounts, false);
    Server().SetUp(Part::Bundles, false);
    Server().OverrideReply("bundles/apk-json", sandbox::WebReply{.status = 503});
    StartClient();
    Config::Build().GooglePlay = true;
    WaitFor(Text("Không thể kiểm tra phiên bản"));

    Server().SetUp(Part::Accounts, true);
    // The service answers again, but with status 502 and a page for a body; that must count as a
    // failed check and not as a version status.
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
    // The accounts go down again after the version check has passed, so the next thing to fail is
    // the server list.
    Server().SetUp(Part::Accounts, false);
    Tap(Text("Thử lại"));
    WaitFor(Text("Đang tải danh sách máy chủ"));
    WaitFor(Text(Unreachable));
    EXPECT_FALSE(Shows("btnJoinGame"));
    // One request in spite of the retries: a bundle that arrived before json failed is not fetched
    // again.
    EXPECT_EQ(WebRequests("bundles/apk-aura").size(), 1u);

    Server().SetUp(Part::Accounts, true);
    // Nothing is tapped here, so the client has to ask for the server list again by itself.
    WaitFor("btnJoinGame");
}

TEST_F(Boot, ADataFolderThatCannotBeWrittenIsNamedAsSuch) {
    // A file where the bundles' folder should be stops every download from being kept.
    const std::filesystem::path blocker = Folder() / "client" / "cache" / "bundles";
    // Only the parent is created, which leaves the name bundles free for the file.
    std::filesystem::create_directories(blocker.parent_path());
    ASSERT_TRUE(Files::Write(blocker, "x", Files::Durability::Cache));
    AllowInLog("cannot write");
    StartClient();
    WaitFor(Text("Không thể lưu gói dữ liệu \"aura\" vào máy."));
    EXPECT_TRUE(Shows(Text("thư mục dữ liệu")));
    // The download itself worked, so the message must point to the data folder and not to the
    // network.
    EXPECT_FALSE(Shows(Text("kết nối mạng")));

    std::filesystem::remove(blocker);
    Tap(Text("Thử lại"));
    WaitFor("btnJoinGame");
}

TEST_F(Boot, ABundleWithAGoodHashThatLacksWhatTheClientNeedsFailsTheBoot) {
    // The data server sends another bundle under the name of the catalogues, with that bundle's own hash.
    const std::filesystem::path packed = Folders::PackedBundles();
    VersionTable table = PackedVersions();
    // The list and the reply are swapped together, so the digest matches and only a look at the
    // contents can reveal the wrong bundle.
    table["apk-json"] = table.at("apk-aura");
    Server().OverrideReply("bundles/Android.json", sandbox::WebReply{ToVersionList(table)});
    Server().OverrideReply("bundles/apk-json", sandbox::WebReply{Files::Read(packed / "apk-aura").value()});
    StartClient();
    WaitFor(Text("Gói dữ liệu \"json\""));
    EXPECT_TRUE(Shows(Text("Máy chủ dữ liệu cần sửa gói này")));
    EXPECT_TRUE(Logged("The bundle json lacks the catalogue"));
    EXPECT_FALSE(Shows("btnJoinGame"));

    // Mended on the server, it is fetched again and the boot goes on.
    Server().OverrideReply("bundles/Android.json", std::nullopt);
    // Both overrides have to go: the true list with the swapped bundle would fail on the digest
    // instead.
    Server().OverrideReply("bundles/apk-json", std::nullopt);
    Tap(Text("Thử lại"));
    WaitFor("btnJoinGame");
}

TEST_F(Boot, AVersionListOrABundleThatCannotBeReadBlamesTheDataServer) {
    // Waits for the problem first, so the two checks after it read the message that belongs to
    // this failure.
    const auto expectTheServerBlamed = [this](const std::string& problem) {
        WaitFor(Text(problem));
        EXPECT_TRUE(Shows(Text("Máy chủ dữ liệu cần sửa gói này")));
        EXPECT_FALSE(Shows(Text("kết nối mạng")));
    };
    // The JSON breaks off after the key, so parsing fails before any bundle is named.
    Server().OverrideReply("bundles/Android.json", sandbox::WebReply{"{\"apk-json\": "});
    StartClient();
    expectTheServerBlamed("Danh sách dữ liệu bị hỏng, không đọc được.");

    // The very file that the list names, with its digest, and no bundle: its index is not there to be read.
    const std::string broken = "PK\x05\x06 this index is broken";
    VersionTable table = PackedVersions();
    table["apk-json"] = BundleFormat::Digest(broken);
    Server().OverrideReply("bundles/Android.json", sandbox::WebReply{ToVersionList(table)});
    Server().OverrideReply("bundles/apk-json", sandbox::WebReply{broken});
    Tap(Text("Thử lại"));
    expectTheServerBlamed("Gói dữ liệu \"json\" bị hỏng, không đọc được.");

    Server().OverrideReply("bundles/Android.json", std::nullopt);
    Server().OverrideReply("bundles/apk-json", std::nullopt);
    Tap(Text("Thử lại"));
    WaitFor("btnJoinGame");
}

} // namespace
} // namespace solvarin
