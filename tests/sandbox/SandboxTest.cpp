/*
 * Drives the client's real socket, message handlers and web client against a sandbox built in the
 * same process. The fixture turns what the client receives into words in `heard`, and a test
 * compares the words of one frame with an expected line. A login takes two steps: a web reply
 * under `home/` yields a token, which is then sent over the game socket. The sandbox's data folder
 * outlives a `Restart`, so the tests can tell what is saved from what is forgotten. The last test
 * stands apart: it starts the sandbox program through the shell and reads its error output.
 */
#include "sandbox/Sandbox.hpp"

#include "engine/assets/BundleFormat.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Folders.hpp"
#include "engine/platform/Http.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/ChatRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/game/Game.hpp"
#include "tests/support/Lockstep.hpp"

#include <gmock/gmock.h>

namespace solvarin::sandbox {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using Part = Sandbox::Part;

// `code` starts at -1, which no test expects, so a checked 0, 1 or 2 cannot be the default.
struct LoginReply {
    int code = -1;
    std::string token;
    std::string tokenAccount;

    JSON_FIELDS(code, token, tokenAccount)
};

/// What a request family might keep.
struct Ledger {
    static constexpr std::string_view Name = "ledger";

    // The state is written and read back under the name given here, which is what the restart test
    // relies on.
    void Persist(Archive& archive) { archive("entries", entries); }

    std::map<int64_t, std::vector<std::optional<PBIntString>>> entries;
};

/// The real connection and web client against a sandbox that keeps its file.
class SandboxTest : public testing::Test {
protected:
    SandboxTest() {
        Restart();
        HandlerTable& handlers = Service<MessageCenter>().Handlers();
        for (const MessageInfo& message : AllMessages()) {
            // Names are recorded in order of arrival, and a message that nobody expected shows up
            // in the compared line too.
            handlers.OnAny(message.id, [this, name = message.name] { heard.emplace_back(name); });
        }
        handlers.On(CMDClient::LOGIN_SUCCESS, [this](const LoginInfoPB& record) { login = record; });
        // Relies on the handler above having already added this message's name, so `back()` is
        // that name and is replaced by the notice's text. A refused password is then heard as its
        // Vietnamese sentence, not as SERVER_NOTICE.
        handlers.On(CMDClient::SERVER_NOTICE, [this](const MessagePB& notice) { heard.back() = notice.subMesses[0]; });
        socket.lost.Add(Callback<>::Unowned([this] { heard.push_back("lost"); }));
    }

    // The handlers and the `lost` callback capture this fixture, so the socket is closed while
    // `heard` still exists.
    ~SandboxTest() override { socket.Close(); }

    // `emplace` destroys the old sandbox before it builds the next one, so two never share the
    // data folder. The lockstep is bound to the sandbox it was given and has to be made anew after
    // it.
    void Restart() {
        socket.Close();
        server.emplace(Sandbox::Options{.dataDir = Service<Folders>().Data(), .manualClock = true});
        lockstep.emplace(*server);
    }

    // Steps the engine until the transfer ends. The loop has no limit of its own, so it counts on
    // a failed transfer becoming done as well; the caller then sees `Arrived()` as false.
    HttpResponse Fetch(const std::string& path, std::optional<std::string> body = {}) {
        const HttpTransfer transfer({.url = server->AccountUrl() + path, .body = std::move(body)});
        while (!transfer.IsDone()) {
            engine.Step({});
            std::this_thread::sleep_for(200us);
        }
        return transfer.Response();
    }

    // The arguments travel in the query, so the body is just the JSON text `null`.
    LoginReply Post(const std::string& path) {
        return Json::Parse(Fetch("home/" + path, "null").body).As<LoginReply>();
    }

    /// What the client hears in exactly one frame.
    std::string Hear() {
        // Cleared before the step, so words left from earlier frames or from `Fetch` never mix in.
        // A silent frame gives an empty string.
        heard.clear();
        lockstep->Step();
        return fmt::to_string(fmt::join(heard, " "));
    }

    std::string Validate(const std::string& token) {
        socket.Connect("127.0.0.1", server->GamePort());
        // Gives the connection one frame to come up before the token is sent. What is heard in
        // this frame is dropped by `Hear`.
        lockstep->Step();
        SendMsgUtils::Validate(token, "client");
        return Hear();
    }

    std::string Create(std::string_view name, int32_t type = 1) {
        SendMsgUtils::CreateCharacter(name, type);
        return Hear();
    }

    // Makes a quick account with a character. The reply carries two tokens: `token` opens the game
    // connection, while `tokenAccount` is shown to the web server later to get a new `token` or to
    // link the account.
    LoginReply Play() {
        const LoginReply reply = Post("choiNhanh?token=_");
        EXPECT_EQ(Validate(reply.token), "NEED_CREATE_CHARACTER");
        EXPECT_EQ(Create("Tiểu Long", 2), "LOGIN_SUCCESS");
        return reply;
    }

    // `value()` throws when the file cannot be read, so a check that some text is absent cannot
    // pass on an empty result.
    std::string SavedText() { return Files::Read(Service<Folders>().Data() / "sandbox.json").value(); }

    // Members are built in this order and destroyed in reverse: the engine exists before the
    // socket service is fetched, and the lockstep goes before the sandbox it steps.
    Engine engine;
    SocketManager& socket = Service<SocketManager>();
    std::optional<Sandbox> server;
    std::optional<Lockstep> lockstep;
    std::vector<std::string> heard;
    LoginInfoPB login;
};

TEST_F(SandboxTest, ANewCharacterGetsAWholeLoginRecordAndIsTheSameAfterARestart) {
    const LoginReply account = Play();
    // An assertion, not an expectation, because the lines below dereference these parts.
    ASSERT_TRUE(login.dataMain && login.skillData && login.Bag && login.Mission && login.missionDaily &&
                login.diemTiemNang && login.propInfo);
    EXPECT_EQ(login.propInfo->Id, login.dataMain->Id);
    EXPECT_GT(login.propInfo->Props.at(Stat::Hp), 0);
    EXPECT_FALSE(login.Bag->Equips.at(0).propsMains.empty());
    EXPECT_EQ(login.Bag->galleryInfoes.size(), 2u);
    // Comparing the record as text covers its fields at once, without naming them.
    const std::string before = Codec::ToText(login);

    Restart();
    // A game token dies with the sandbox that issued it. The account token survives and buys a new
    // one.
    EXPECT_EQ(Validate(account.token), "LOGIN_FAIL");
    EXPECT_EQ(Validate(Post("choiNhanh?token=" + account.tokenAccount).token), "LOGIN_SUCCESS");
    EXPECT_EQ(Codec::ToText(login), before);
}

TEST_F(SandboxTest, CharacterCreationIsChecked) {
    // Holds the name, so that "TAKEN" below is refused although it differs in case.
    const Bot namesake(*server, "Taken");
    EXPECT_EQ(Validate("forged"), "LOGIN_FAIL");
    EXPECT_EQ(Create("Intruder"), "CREATE_CHAR_FAIL");
    Validate(Post("choiNhanh?token=_").token);
    EXPECT_EQ(Create("abc"), "CREATE_CHAR_FAIL");
    EXPECT_EQ(Create("TAKEN"), "CREATE_CHAR_FAIL");
    EXPECT_EQ(Create("Valid", 6), "CREATE_CHAR_FAIL");
    EXPECT_EQ(Create("Valid", 10), "LOGIN_SUCCESS");
    // An account that has its character cannot make another, yet the request is still recorded, as
    // the next line shows.
    EXPECT_EQ(Create("Second"), "CREATE_CHAR_FAIL");
    EXPECT_EQ(server->Requests(Request::CreateCharacter).back().Value, "Second");
}

TEST_F(SandboxTest, ARegisteredAccountNeedsItsPasswordWhichIsNeverSaved) {
    // `%40` stands for @ and `%26` for &. An unescaped & would end the password early.
    const LoginReply account = Post("register-by-type?username=a%40b.vn&password=se%26cret&type=1");
    EXPECT_EQ(account.code, 0);
    EXPECT_EQ(Post("register?username=A%40b.vn&password=other").code, 2);
    Restart();
    // "se" is what would be left of the password if it were cut at its &, so it must not open the
    // account.
    EXPECT_EQ(Post("login?username=a%40b.vn&password=se").code, 2);
    EXPECT_EQ(Post("login?username=&password=").code, 2);
    EXPECT_EQ(Validate(Post("login?username=a%40b.vn&password=se%26cret").token), "NEED_CREATE_CHARACTER");
    EXPECT_THAT(SavedText(), Not(HasSubstr("se&cret")));
    EXPECT_THAT(SavedText(), Not(HasSubstr(account.tokenAccount)));
}

TEST_F(SandboxTest, AQuickAccountIsLinkedAndItsPasswordsAreChanged) {
    const std::string token = Play().tokenAccount;
    EXPECT_EQ(Post("link-account?username=me&password=one&token=").code, 2);
    // Linking reports success as 1, whereas registering reports it as 0. The same token cannot be
    // linked a second time.
    EXPECT_EQ(Post("link-account?username=me&password=one&token=" + token).code, 1);
    EXPECT_EQ(Post("link-account?username=thief&password=x&token=" + token).code, 2);

    SendMsgUtils::ChangePassByPassLv2("", "one", "two");
    EXPECT_EQ(Hear(), "Mật khẩu cấp 2 không đúng");
    SendMsgUtils::SetPassLv2("first");
    SendMsgUtils::ChangePassLv2("first", "second");
    // Lets both requests be answered and drops the answers, so the next `Hear` holds a single
    // reply.
    Hear();
    SendMsgUtils::ChangePassByPassLv2("second", "one", "two");
    EXPECT_EQ(Hear(), "Đổi mật khẩu thành công");
    // The old password given here is the one set just above, so the login with "three" proves both
    // changes.
    Fetch(fmt::format("home/changepass?playerId={}&oldpass=two&newpass=three", login.dataMain->Id));

    Validate(Post("login?username=me&password=three").token);
    EXPECT_TRUE(login.lienKetTaiKhoan);
    EXPECT_FALSE(login.dataMain->createPassLv2);
}

TEST_F(SandboxTest, ALoginElsewhereEndsTheFirstSession) {
    Play();
    const Bot elsewhere(*server, "Tiểu Long");
    EXPECT_EQ(Hear(), "OTHER_LOGIN lost");
}

TEST_F(SandboxTest, TheGameServerCanBeCutTakenDownAndBroughtBack) {
    const std::string token = Play().token;
    // Only the connections end here. The server stays up, so the same token works again at once.
    server->CutConnections();
    EXPECT_EQ(Hear(), "lost");
    EXPECT_EQ(Validate(token), "LOGIN_SUCCESS");
    server->SetUp(Part::GameServer, false);
    EXPECT_EQ(Hear(), "lost");
    EXPECT_EQ(Validate(token), "");
    server->SetUp(Part::GameServer, true);
    EXPECT_EQ(Validate(token), "LOGIN_SUCCESS");
    // These bytes form no message, and the client's connection ends over them.
    server->SendRaw("\xff\xff\xff\xff");
    EXPECT_EQ(Hear(), "lost");
}

TEST_F(SandboxTest, TheWebPartsServeAndFailOneByOne) {
    const auto [name, version] = Json::Parse(Fetch("bundles/Android.json").body).Members().at(0);
    EXPECT_EQ(BundleFormat::Digest(Fetch("bundles/" + name).body), version.As<std::string>());
    // `%2F` decodes to a slash, so this path tries to climb out of the bundles folder.
    EXPECT_EQ(Fetch("bundles/..%2Fbuiltin.zip").status, 404);
    EXPECT_EQ(Json::Parse(Fetch("home/list-server").body)["listServer"].Elements().at(1)["port"].As<int>(),
              server->GamePort());

    server->SetUp(Part::Bundles, false);
    // A part that is down gives no reply at all, unlike the 404 above, which did arrive.
    EXPECT_FALSE(Fetch("bundles/Android.json").Arrived());
    EXPECT_EQ(Fetch("home/version-status?version=60").body, "1");
    server->SetUp(Part::Bundles, true);
    server->SetUp(Part::Accounts, false);
    EXPECT_FALSE(Fetch("home/list-server").Arrived());
    server->OverrideReply("bundles/Android.json", WebReply{"{}"});
    EXPECT_EQ(Fetch("bundles/Android.json").body, "{}");
    // The port is held by the running sandbox, so a second one fails in its constructor.
    EXPECT_THROW(Sandbox({.port = server->HttpPort()}), std::runtime_error);
}

TEST_F(SandboxTest, TimersFollowTheManualClockAndBroadcastsKeepToTheirRoom) {
    Bot near(*server, "Near");
    Bot far(*server, "Far");
    server->Run([&](Game& game) {
        // Both players stand on map 5 and differ only in area, so the broadcast must compare more
        // than the map.
        game.FindPlayer(near.Id())->room = Room{.mapId = 5};
        game.FindPlayer(far.Id())->room = Room{.mapId = 5, .area = 2};
        game.After(1000, [](Game& later) { later.SendToRoom({.mapId = 5}, CMDClient::ENEMY_DIE, {7}); });
    });
    // The timer is due at 1000 ms: 999 is one short, and the next millisecond reaches it exactly.
    server->Advance(999ms);
    EXPECT_TRUE(near.Take(CMDClient::ENEMY_DIE).empty());
    server->Advance(1ms);
    EXPECT_EQ(near.Take(CMDClient::ENEMY_DIE).at(0).Value, 7);
    EXPECT_TRUE(far.Take(CMDClient::ENEMY_DIE).empty());
}

TEST_F(SandboxTest, AFamilysStateSurvivesARunThatNeverAsksForIt) {
    server->Run([](Game& game) { game.State<Ledger>().entries[3] = {PBIntString{1, "a"}}; });
    Restart();
    // The second restart matters. The run between the two never asks for the ledger, yet has to
    // carry its entries into the file again.
    Restart();
    EXPECT_EQ(server->Run([](Game& game) { return game.State<Ledger>().entries.at(3).at(0)->Value; }), "a");
}

TEST_F(SandboxTest, ADamagedSaveFileIsSetAside) {
    // The sandbox goes first so that it cannot write over the damaged file. The lockstep must not
    // be stepped until `Restart` renews it.
    server.reset();
    const auto file = Service<Folders>().Data() / "sandbox.json";
    // Valid JSON of the wrong shape, with a number where the name should be, so parsing alone does
    // not reveal the damage.
    ASSERT_TRUE(Files::Write(file, R"({"accounts": [{"username": 5}]})", Files::Durability::Cache));
    Restart();
    Play();
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
}

TEST(SandboxProgram, ItRefusesAnEmptyOrUnwritableDataFolderAtStart) {
    const Folders scratch;
    // A regular file, so no folder can be made beneath it in the second case.
    const std::filesystem::path file = scratch.Data() / "file";
    ASSERT_TRUE(Files::Write(file, "x", Files::Durability::Cache));
    const std::filesystem::path program = Folders::PackedContent().parent_path() / "bin" / "solvarin-sandbox";
    const struct {
        std::string folder;
        std::string_view complaint;
    } cases[] = {
        {"", "no folder"},
        {(file / "sandbox").string(), "cannot keep anything"},
    };
    for (const auto& [folder, complaint] : cases) {
        const std::filesystem::path errors = scratch.Data() / "errors";
        // Should it start all the same, it is stopped after a while.
        const std::string command = fmt::format("timeout 10 '{}' --port 0 --data-dir '{}' >/dev/null 2>'{}'",
                                                program.string(), folder, errors.string());
        // A non-zero status also comes from `timeout` stopping the program or the shell not
        // finding it. The complaint checked next is what tells a refusal apart.
        EXPECT_NE(std::system(command.c_str()), 0) << folder;
        EXPECT_THAT(Files::Read(errors).value_or(""), HasSubstr(complaint)) << folder;
    }
}

} // namespace
} // namespace solvarin::sandbox
