/*
 * Tests the download, checking, caching and mounting of asset bundles against a real HTTP server
 * on the local machine. The server thread records each requested file and can swap, withhold or
 * spoil its reply, while the test thread steps the engine until callbacks have left their notes.
 * Restarting replaces the engine but keeps the scratch folder and the server, so cache files and
 * stored flags carry over as between two runs of the client. Nearly every test begins by fetching
 * the version list, which the bundle loads depend on.
 */
#include "core/Config.hpp"
#include "core/bundles/BundleManager.hpp"
#include "core/bundles/BundleUtility.hpp"
#include "core/bundles/DownloadBundle.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/BundleFormat.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Folders.hpp"
#include "engine/platform/Http.hpp"
#include "engine/platform/Preferences.hpp"

#include <gmock/gmock.h>
#include <httplib.h>

#include <condition_variable>

namespace solvarin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// Serves the packed bundles, and misbehaves on request.
class DataServer {
public:
    DataServer() {
        _server.Get("/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request.matches[1], response);
        });
        // Echoes the decoded query value, the content type and the body under an error status, so
        // one request shows both the encoding and that the body of a failure is delivered.
        _server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 500;
            response.body = request.get_param_value("a") + request.get_header_value("Content-Type") + request.body;
        });
        // Each connection serves a single request, so no idle one lingers when the server is
        // stopped.
        _server.set_keep_alive_max_count(1);
        // The system picks a free port, so the address is known only after binding, and binding
        // has to come before the thread starts to listen.
        url = fmt::format("http://127.0.0.1:{}/", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Waiting until the server runs also ensures that the destructor's stop never comes before
        // the listening has begun.
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~DataServer() {
        // A withheld reply blocks a server thread. Without this release the stop could not
        // complete, and the join would wait forever.
        Hold(false);
        _server.stop();
        _thread.join();
    }

    /// With no bytes, the file is served as packed again.
    void Replace(const std::string& file, std::optional<std::string> bytes) {
        const std::lock_guard lock(_lock);
        _replaced[file] = std::move(bytes);
    }

    void Hold(bool held) {
        const std::lock_guard lock(_lock);
        _held = held;
        _released.notify_all();
    }

    std::vector<std::string> TakeRequests() {
        const std::lock_guard lock(_lock);
        // Taking the list empties it, so each check sees only the requests made since the previous
        // one.
        return std::exchange(_requests, {});
    }

    std::string url;

private:
    void Answer(const std::string& file, httplib::Response& response) {
        std::unique_lock lock(_lock);
        // Recorded before the wait, so a withheld request is already visible to the test. The wait
        // gives up the lock, which lets the test swap files or release the reply meanwhile.
        _requests.push_back(file);
        _released.wait(lock, [this] { return !_held; });
        // Chosen after the wait, so a swap made while the reply was withheld still counts. An
        // empty replacement is a reply of 200 without a body; only a file that is neither replaced
        // nor packed gives 404.
        const auto bytes = _replaced[file] ? _replaced[file] : Files::Read(Folders::PackedBundles() / file);
        response.status = bytes ? 200 : 404;
        response.body = bytes.value_or("");
    }

    httplib::Server _server;
    std::thread _thread;
    std::mutex _lock;
    std::condition_variable _released;
    bool _held = false;
    std::map<std::string, std::optional<std::string>> _replaced;
    std::vector<std::string> _requests;
};

class Download : public testing::Test {
protected:
    Download() { Restart(); }

    // Replacing the engine destroys the old one first, which ends its transfers. The scratch
    // folder and the server stay; notes of the earlier run are dropped, while the recorded
    // progress is kept.
    void Restart() {
        engine.emplace();
        engine->Provide<Folders>(scratch.Data());
        Config::Build().UrlBundle = server.url;
        heard.clear();
    }

    Callback<> Note(std::string what) {
        return Callback<>::Unowned([this, what] { heard.push_back(what); });
    }

    // Each round sleeps 1 ms of real time for the server and moves the engine by 20 ms, so engine
    // time runs far ahead of the clock. After 30 real seconds the assertion fails, which leaves
    // only this helper and not the calling test.
    void RunUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!condition()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(1ms);
            engine->Step(20ms);
        }
    }

    /// Waits for that many notes, and takes them.
    std::vector<std::string> Hear(std::size_t count) {
        RunUntil([&] { return heard.size() >= count; });
        // Takes all notes, even beyond the number awaited, so a surplus one shows up in the
        // caller's comparison.
        return std::exchange(heard, {});
    }

    std::string FetchVersions() {
        DownloadBundle::Instance()->LoadAssetVersion(Note("done"), Note("failed"));
        return Hear(1).at(0);
    }

    std::string Load(const std::string& bundle) {
        BundleManager::Instance()->CheckAssetLoad("@" + bundle + "/x", Note("done"), Note("failed"));
        return Hear(1).at(0);
    }

    void Boot() {
        BundleManager::Instance()->InitDownload(
            {"Json", "Map0", "Sounds"}, Note("complete"), Note("start"), Callback<float>::Unowned([this](float value) {
                progress = value;
                startsBeforeProgress.push_back(std::ranges::count(heard, "start"));
            }),
            Callback<std::string>::Unowned([this](const std::string& name) { heard.push_back("failed " + name); }));
    }

    std::vector<fs::path> CachedFiles() const {
        std::vector<fs::path> files;
        std::error_code absent;
        // The error code keeps a cache folder that does not exist yet from throwing; the result is
        // then an empty list.
        std::ranges::copy_if(fs::recursive_directory_iterator(Service<Folders>().Cache(), absent),
                             std::back_inserter(files), [](const auto& entry) { return entry.is_regular_file(); });
        return files;
    }

    // Flags are 1 during a download, 2 after a finished one and 0 after a failed or abandoned one.
    // The default of -1 tells a flag that was never written from these.
    static int Flag(const std::string& name) { return Service<Preferences>().GetInt("Morvath_" + name, -1); }

    // The server and the folder are declared before the engine and so outlive it, since members
    // are destroyed in reverse order.
    DataServer server;
    Folders scratch;
    std::optional<Engine> engine;
    std::vector<std::string> heard;
    float progress = 0;
    /// At each report of progress, how many bundles had been announced.
    std::vector<std::ptrdiff_t> startsBeforeProgress;
};

TEST_F(Download, TheBootSetLoadsInOrderAndAWarmCacheNeedsOnlyTheVersionList) {
    ASSERT_EQ(FetchVersions(), "done");
    Boot();
    // The flag is raised within the call itself, before a single frame has run.
    EXPECT_EQ(Flag("json"), 1);
    EXPECT_THAT(Hear(4), ElementsAre("start", "start", "start", "complete"));
    EXPECT_THAT(server.TakeRequests(), ElementsAre("Android.json", "apk-json", "apk-map0", "apk-sounds"));
    EXPECT_EQ(Flag("json"), 2);
    EXPECT_EQ(progress, 1);
    // Each bundle is announced before its progress, which is shown against its own size.
    ASSERT_FALSE(startsBeforeProgress.empty());
    EXPECT_EQ(startsBeforeProgress.front(), 1);

    Restart();
    // Mounts belong to the engine: after a restart the bundle is in the cache but not available
    // until it is loaded again.
    EXPECT_FALSE(Assets::Exists("@Json/item_info", AssetKind::Json));
    FetchVersions();
    Boot();
    // No frame has run since the call, so a boot from a warm cache completes at once.
    EXPECT_THAT(heard, testing::Contains("complete").Times(1));
    EXPECT_THAT(server.TakeRequests(), ElementsAre("Android.json"));
    EXPECT_TRUE(Assets::Exists("@Json/item_info", AssetKind::Json));
}

TEST_F(Download, AFailedBootResumesWithTheBundleThatFailed) {
    server.Replace("Android.json", "<html>");
    EXPECT_EQ(FetchVersions(), "failed");
    server.Replace("Android.json", std::nullopt);
    FetchVersions();
    // An empty body with status 200 must count as a failure too.
    server.Replace("apk-map0", "");
    Boot();
    EXPECT_THAT(Hear(3), ElementsAre("start", "start", "failed map0"));

    server.Replace("apk-map0", std::nullopt);
    server.TakeRequests();
    Boot();
    // Two bundles are fetched but only one start is announced. The first bundle is not requested
    // again, because it was loaded before the failure.
    EXPECT_THAT(Hear(2), ElementsAre("start", "complete"));
    EXPECT_THAT(server.TakeRequests(), ElementsAre("apk-map0", "apk-sounds"));
}

TEST_F(Download, BadDownloadsAreNeverKeptAndADamagedCacheIsFetchedAgain) {
    const std::string good = Files::Read(Folders::PackedBundles() / "apk-json").value();
    std::string flipped = good;
    // One changed bit leaves the length intact, so only a comparison of the contents can reveal
    // it.
    flipped[good.size() / 2] ^= 1;
    FetchVersions();
    // The three cases are a reply cut short, one altered at equal length and one with a byte too
    // many. Each must reset the flag and leave no file behind.
    for (const std::string& bad : {good.substr(0, good.size() - 1), flipped, good + "x"}) {
        server.Replace("apk-json", bad);
        EXPECT_EQ(Load("Json"), "failed");
        EXPECT_EQ(Flag("json"), 0);
        EXPECT_THAT(CachedFiles(), testing::IsEmpty());
    }
    server.Replace("apk-json", std::nullopt);
    ASSERT_EQ(Load("Json"), "done");

    // The damaged copy keeps the name and length of the good one. The restart is needed because
    // the bundle is already mounted in the running engine.
    ASSERT_TRUE(Files::Write(CachedFiles().at(0), flipped, Files::Durability::Cache));
    Restart();
    FetchVersions();
    EXPECT_EQ(Load("Json"), "done");
    EXPECT_EQ(Files::Read(CachedFiles().at(0)), good);
}

TEST_F(Download, AnEarlierBuildsCacheIsReplacedByTheBundleOfTheNewVersion) {
    FetchVersions();
    ASSERT_EQ(Load("Json"), "done");
    const fs::path current = CachedFiles().at(0);
    const std::string good = Files::Read(current).value();

    // An earlier build left a bundle of other contents under the same name, and its flag of a finished download.
    const std::string earlier = Files::Read(Folders::PackedBundles() / "apk-map0").value();
    ASSERT_TRUE(fs::remove(current));
    // Cache files are named by the digest of their contents. This one is therefore consistent in
    // itself, and only the version list shows that it is not the wanted bundle.
    const fs::path stale = current.parent_path() / BundleFormat::Digest(earlier);
    ASSERT_TRUE(Files::Write(stale, earlier, Files::Durability::Cache));
    Restart();
    server.TakeRequests();

    FetchVersions();
    EXPECT_EQ(Load("Json"), "done");
    EXPECT_THAT(server.TakeRequests(), ElementsAre("Android.json", "apk-json"));
    // The new download also clears the old file away, so one file per bundle remains.
    EXPECT_THAT(CachedFiles(), ElementsAre(current));
    EXPECT_EQ(Files::Read(current), good);
    EXPECT_TRUE(Assets::Exists("@Json/BossInfo_lackhe", AssetKind::Json));
}

TEST_F(Download, AHostileVersionListNamesNoFile) {
    server.Replace("apk-npc", "no zip");
    // One digest is a path leading out of the cache, and one bundle name is itself a step upwards.
    // The entry for npc matches its digest but is no archive, so it passes the comparison and
    // fails only when opened.
    server.Replace("Android.json", fmt::format(R"({{"apk-json": "../../../../../../../../../../xy",
        "apk-..": "{0}", "apk-npc": "{0}"}})",
                                               BundleFormat::Digest("no zip")));
    ASSERT_EQ(FetchVersions(), "done");
    for (const char* bundle : {"Json", "..", "Npc", "Unlisted"}) {
        EXPECT_EQ(Load(bundle), "failed") << bundle;
    }
    // The other three are refused before a request is sent.
    EXPECT_THAT(server.TakeRequests(), ElementsAre("Android.json", "apk-npc"));
    EXPECT_THAT(CachedFiles(), testing::IsEmpty());
}

TEST_F(Download, ARequestWaitsForAnotherClientButNotForADeadOne) {
    FetchVersions();
    server.TakeRequests();
    // A second object over the same stored preferences plays another running client, whose flag of
    // 1 says that it is downloading.
    Preferences otherClient;
    otherClient.SetInt("Morvath_json", 1);
    otherClient.SetInt("Morvath_npc", 1);
    otherClient.Save();
    BundleManager::Instance()->CheckAssetLoad("@Json/x", Note("json"));
    engine->Advance(1s);
    EXPECT_THAT(server.TakeRequests(), testing::IsEmpty());

    // Withholding the reply keeps this client's own download in flight long enough to observe its
    // flag.
    server.Hold(true);
    otherClient.SetInt("Morvath_json", 2);
    otherClient.Save();
    engine->Advance(120ms);
    // The other client wrote 2, so a 1 here shows that this client has noticed the change and
    // begun its own download.
    EXPECT_EQ(Flag("json"), 1);
    server.Hold(false);
    EXPECT_THAT(Hear(1), ElementsAre("json"));
    // Nobody ever clears the flag of npc. The load must still go ahead after a while, or a client
    // that died would block all others.
    EXPECT_EQ(Load("Npc"), "done");
}

TEST_F(Download, AClientKilledInMidDownloadLeavesOneThatStarts) {
    const std::string good = Files::Read(Folders::PackedBundles() / "apk-json").value();
    Preferences killedClient;
    killedClient.SetInt("Morvath_json", 1);
    killedClient.Save();
    // What a killed client leaves is a raised flag and half a file under a temporary name. The
    // boot must get past the first and remove the second.
    const fs::path halfWritten = Service<Folders>().Cache() / "bundles" / "json" / "0123.part-Ab12Cd";
    ASSERT_TRUE(Files::Write(halfWritten, good.substr(0, good.size() / 2), Files::Durability::Cache));

    FetchVersions();
    Boot();
    EXPECT_THAT(Hear(4), ElementsAre("start", "start", "start", "complete"));
    EXPECT_EQ(Flag("json"), 2);
    EXPECT_FALSE(fs::exists(halfWritten));
    EXPECT_EQ(CachedFiles().size(), 3u);
}

TEST_F(Download, QuittingInMidDownloadClearsTheFlag) {
    FetchVersions();
    server.Hold(true);
    BundleManager::Instance()->CheckAssetLoad("@Json/x", Note("done"));
    // One frame gets the request under way before the engine is torn down. Had the flag stayed at
    // 1, the next client would wait for a download that no longer runs.
    engine->Step(20ms);
    Restart();
    EXPECT_EQ(Flag("json"), 0);
}

TEST_F(Download, TheQueueGoesOnAfterAFailureEachRequestWithItsOwnActions) {
    FetchVersions();
    server.Replace("apk-npc", "");
    for (const std::string bundle : {"Npc", "Json", "Unlisted", "Pet"}) {
        BundleUtility::LoadGameObjInBundle("@" + bundle + "/x", Note(bundle), Note(bundle + " failed"));
    }
    // This request has no callbacks and so leaves no note; its success can be seen only by the
    // mount awaited at the end.
    BundleManager::Instance()->CheckAssetLoad("@Aura/x", {});
    // Notes come in the order of the requests, and each failure uses its own callback without
    // stopping the queue.
    EXPECT_THAT(Hear(4), ElementsAre("Npc failed", "Json", "Unlisted failed", "Pet"));
    RunUntil([] { return Assets::IsMounted("Aura"); });
}

TEST_F(Download, AnErrorStatusArrivesButOversizedLateOrLocalRepliesDoNot) {
    const auto fetch = [this](HttpRequest request) {
        const HttpTransfer transfer(std::move(request));
        RunUntil([&] { return transfer.IsDone(); });
        // Returns a copy, because the transfer ends with this function.
        return transfer.Response();
    };
    const HttpResponse echo =
        fetch({.url = server.url + "echo?a=" + EscapeQueryValue("ă&b=+ "), .body = "null", .contentType = "a/b"});
    // Arrived means that a reply came at all, whatever its status; succeeded also depends on the
    // status, here 500.
    EXPECT_TRUE(echo.Arrived() && !echo.Succeeded());
    EXPECT_EQ(echo.body, "ă&b=+ a/bnull");

    EXPECT_FALSE(fetch({.url = server.url + "apk-json", .maxReplyBytes = 100}).Arrived());

    // A reply of a known length is read into room of that length, not into a string that doubles as it comes.
    const std::string large(std::size_t{3} << 20, 'b');
    server.Replace("large", large);
    // Not fetched through the helper above, since a copied string would have a capacity of its own
    // and prove nothing.
    const HttpTransfer whole({.url = server.url + "large"});
    RunUntil([&] { return whole.IsDone(); });
    EXPECT_EQ(whole.Response().body, large);
    EXPECT_EQ(whole.Response().body.capacity(), large.size());
    EXPECT_FALSE(fetch({.url = "file:///proc/self/status"}).Arrived());

    server.Hold(true);
    const HttpResponse late = fetch({.url = server.url + "apk-json?password=secret", .timeout = 50ms});
    EXPECT_FALSE(late.Arrived());
    // The error text may be logged, so it must not repeat the query with its password.
    EXPECT_THAT(late.ErrorText(), testing::Not(testing::HasSubstr("secret")));
}

} // namespace
} // namespace solvarin
