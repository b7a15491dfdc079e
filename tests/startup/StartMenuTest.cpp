/*
 * Drives a whole client against a local sandbox server, from the first start through login,
 * registration and the choice of a server to the creation of a character and the world. One plain
 * test checks the registration rules; the others are journeys on the shared fixture, which tap and
 * type like a player, wait for a widget or text, and then compare what the screen shows with the
 * requests the server received. Failures are staged by overriding a web reply or by shutting down
 * one part of the server. State stored on the device outlives a client restart within a test, and
 * several tests rest on that.
 */
#include "combat/autoplay/AutoScript.hpp"
#include "core/Config.hpp"
#include "engine/animation/RigWidget.hpp"
#include "engine/platform/Credentials.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "net/SocketManager.hpp"
#include "protocol/records/LoginRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "startup/account/LoginServer.hpp"
#include "startup/account/StoredAccount.hpp"
#include "startup/forms/RegistrationForm.hpp"
#include "startup/menu/StartMenuManager.hpp"
#include "tests/startup/StartupJourney.hpp"

namespace solvarin {
namespace {

using StartMenu = StartupJourney;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Several cases break more than one rule, so the expected text pins down the order of the checks:
// email present, email form, password length, password characters, repetition. With "an", "ab" and
// "x" everything is wrong, yet only the email is named.
TEST(Registration, TheFirstRuleThatFailsIsNamed) {
    // One character beyond the limit of 32; "ab" is one short of the lower limit of 3.
    const std::string tooLong(33, 'a');
    const struct {
        std::string_view email, password, repetition, problem;
    } cases[] = {
        {"", "abc", "abc", "không để trống"}, {"an", "ab", "x", "email hợp lệ"},  {"a@b", "ab", "ab", "3-32"},
        {"a@b", tooLong, tooLong, "3-32"},    {"a@b", "Abc", "Abc", "định dạng"}, {"a@b", "abc", "aBc", "trùng khớp"},
    };
    for (const auto& [email, password, repetition, problem] : cases) {
        EXPECT_THAT(CheckRegistration(email, password, repetition), HasSubstr(problem));
    }
    // An empty string is the answer for a valid form.
    EXPECT_EQ(CheckRegistration("a@b", "abc", "abc"), "");
}

// The figure must be as large as possible without any skill reaching into the title. Every class
// therefore plays its five skills while the highest point of the pose is tracked frame by frame,
// and the smallest gap left under the title is judged at the end.
TEST_F(StartMenu, EveryClassTriesEverySkillUnderTheTitleOfItsStage) {
    StartToMenu();
    Tap("btnJoinGame");
    Tap("btnChoiNgay");
    RigWidget& figure = *WaitFor("CharacterSpine").GetComponent<RigWidget>();
    const Widget& box = figure.GetWidget();
    const Rect title = WaitFor(Text("Tạo nhân vật")).GetComponent<Widget>()->CanvasRect();
    // Converts from the box's own units to canvas units, so that the pose can be compared with the
    // title's rectangle.
    const float canvasPerUnit = box.CanvasRect().Height() / box.Size().y;

    // The class numbers have a gap after 5, so a plain count would miss class 10.
    for (const int type : {1, 2, 3, 4, 5, 10}) {
        float lowest = title.Height();
        Tap(fmt::format("class{}", type));
        const float zoom = WaitFor("PreviewFx").GetComponent<RigWidget>()->Zoom();
        EXPECT_EQ(figure.Zoom(), zoom) << "the light keeps the figure's measures";
        for (int skill = 1; skill <= 5; ++skill) {
            SCOPED_TRACE(testing::Message() << "class " << type << ", skill " << skill);
            Tap(fmt::format("skill{}", skill));
            float highest = 0;
            // The first frame is measured whatever clip is current. After that the loop ends once
            // the figure is back in "Idle", and the 300 frames keep a clip that doesn't end from
            // hanging the test.
            for (int frame = 0; frame < 300 && (frame == 0 || figure.CurrentClip() != "Idle"); ++frame) {
                highest = std::max(highest, figure.PoseBounds().max.y * 100 * figure.Zoom() * canvasPerUnit);
                Wait(FrameTime);
            }
            // Tells a finished skill from one that merely ran into the limit of 300 frames.
            EXPECT_EQ(figure.CurrentClip(), "Idle");
            EXPECT_LT(box.CanvasRect().min.y + highest, title.min.y) << "into the title";
            // As tall as the room lets it be.
            lowest = std::min(lowest, title.min.y - box.CanvasRect().min.y - highest);
        }
        // The opposite bound to the title check. With a ratio of 1, a title edge at 500, a box
        // bottom at 100 and a highest point of 390, the gap is 10 and passes; a highest point of
        // 380 leaves 20 and fails.
        EXPECT_LT(lowest, 12 * canvasPerUnit) << "class " << type << " kept smaller than it need be";
    }
}

TEST_F(StartMenu, AFirstStartLeadsThroughQuickPlayAndCreationIntoTheWorld) {
    StartToMenu();
    EXPECT_EQ(TextOf("txtLogin"), "Vui lòng đăng nhập");
    Tap("btnJoinGame");
    // The terms start out accepted, so this first tap withdraws the consent. The quick play after
    // it must stop at the message without asking the account service, and the second tap gives the
    // consent back.
    Tap("toggleDieuKhoan");
    Tap("btnChoiNgay");
    WaitFor(Text("Bạn cần chấp nhận điều khoản"));
    EXPECT_THAT(WebRequests("home/choiNhanh"), IsEmpty());
    Tap("toggleDieuKhoan");
    Tap("btnChoiNgay");

    Tap("class10");
    EXPECT_EQ(TextOf("CharacterText"), "TUDIEP");
    EXPECT_THAT(TextOf("txtDescript"), testing::StartsWith("Tú Diệp là người đọc được đường đi của các vì sao."));
    // With no account on the device yet, quick play sends "_" in place of a token.
    EXPECT_EQ(WebRequests("home/choiNhanh").at(0).Value("token"), "_");
    const RigWidget& figure = *WaitFor("CharacterSpine").GetComponent<RigWidget>();
    Tap("skill2");
    // The class's own skill, as it plays in the world, with its light over it; the first skill is the whole combo.
    EXPECT_EQ(figure.CurrentClip(), "Skill2_3");
    EXPECT_EQ(WaitFor("PreviewFx").GetComponent<RigWidget>()->CurrentClip(), "Skill2_10");
    Wait(500ms);
    EXPECT_EQ(figure.CurrentClip(), "Skill2_3") << "more than a glimpse";
    WaitUntil([&] { return figure.CurrentClip() == "Idle"; });
    Tap("skill1");
    Wait(500ms);
    EXPECT_EQ(figure.CurrentClip(), "Combo2");
    WaitUntil([&] { return figure.CurrentClip() == "Idle"; });

    // Each of these names is turned down on the client: the count of creation requests further
    // down is still zero.
    for (const char* name : {"Bốn", "MườiSáuKýTựLiền!", "Cười😀"}) {
        PlayCharacterCreation(*this, name, 10);
        WaitFor(Text("Tên nhân vật không hợp lệ!"));
    }
    // A valid name leads to a question first. Declining it must send nothing, which shows that
    // only the confirmation creates the character.
    Type("InputName", "Ánh Dương");
    Tap("BtnCreate");
    Tap(Text("Suy nghĩ lại"));
    EXPECT_THAT(Server().Requests(Request::CreateCharacter), IsEmpty());

    PlayCharacterCreation(*this, "Ánh Dương", 10);
    WaitForScene("Gameplay");

    // The account token alone finds the character again.
    StartClient();
    EnterWorld();
    const auto wishes = Server().Requests(Request::CreateCharacter);
    // Still a single creation after the second start, so the character was found and not made
    // again. The assertion also guards the indexing below.
    ASSERT_EQ(wishes.size(), 1u);
    EXPECT_EQ(wishes[0].Key, 10);
    EXPECT_EQ(wishes[0].Value, "Ánh Dương");
}

// Follows an account over a restart: the greeting names it and the join button needs no new login
// form. Afterwards the client's folder is searched for the password and both tokens.
TEST_F(StartMenu, ARegisteredAccountIsRememberedAndNoFileShowsItsSecrets) {
    StartToMenu();
    RegisterAccount();
    EXPECT_EQ(WebRequests("home/register-by-type").at(0).Value("type"), "2");
    PlayCharacterCreation(*this, "Tester", 2);
    WaitForScene("Gameplay");

    StartToMenu();
    EXPECT_EQ(TextOf("txtLogin"), std::string("Xin chào: ") + Email);
    Tap("btnJoinGame");
    WaitForScene("Gameplay");
    const ValidatePB validation = Server().Requests(Request::Validate).back();
    // The name is 52 characters long: 32 characters followed by the first 20 of them again. The
    // length has to be asserted first, because substr throws when its start lies beyond the end.
    ASSERT_EQ(validation.userName.size(), 52u);
    EXPECT_EQ(validation.userName.substr(32), validation.userName.substr(0, 20));

    // The secrets are gathered while the client still runs, and the folder is searched after it
    // has stopped, so the search covers what it leaves on disk.
    const std::string secrets[] = {Password, UtilityCode::AccountToken(), validation.Token};
    StopClient();
    for (const auto& file : std::filesystem::recursive_directory_iterator(Folder() / "client")) {
        // The iterator yields folders too; they count as empty content, since only regular files
        // can be read.
        const std::string content = file.is_regular_file() ? Files::Read(file).value() : "";
        for (const std::string& secret : secrets) {
            EXPECT_EQ(content.find(secret), std::string::npos) << file;
        }
    }
}

// A refused login must not replace the remembered password. The proof comes at the end, where the
// join button still gets in with the old account.
TEST_F(StartMenu, AWrongPasswordReopensThePanelAndKeepsTheRememberedAccount) {
    StartToMenu();
    RegisterAccount();
    Tap("BtnClose");
    Wait(2s); // The join holds the button.
    Tap("btnLogin");
    // The ampersand and equals sign would split an unescaped form into a second field, token. The
    // server must see the whole text as the password.
    SubmitLogin("sai&token=1");
    WaitFor(Text("Sai tài khoản hoặc mật khẩu"));
    EXPECT_EQ(WebRequests("home/login").back().Value("password"), "sai&token=1");
    EXPECT_EQ(UtilityCode::CachePass(), Password);

    // The field hides what was typed until its button is tapped, and then shows it unchanged.
    EXPECT_THAT(TextOf("passLogin"), Not(HasSubstr("sai")));
    Tap("_hidePass");
    EXPECT_EQ(TextOf("passLogin"), "sai&token=1");

    Tap("btnHome");
    Tap("btnJoinGame");
    WaitFor("InputName");
}

// Registering has stored the password, so logging in again with the save toggle off must also wipe
// the stored one. The join still works during this run, but after a restart it opens the login
// panel with only the email filled in.
TEST_F(StartMenu, APasswordThatIsNotToBeSavedIsAskedForAtTheNextStart) {
    StartToMenu();
    RegisterAccount();
    Tap("BtnClose");
    Wait(2s); // The join holds the button.
    Tap("btnLogin");
    Tap("_toggleSaveAccount");
    SubmitLogin(Password);
    Tap("BtnClose");
    Tap("btnJoinGame");
    WaitFor("InputName");
    EXPECT_EQ(UtilityCode::CachePass(), "");

    StartToMenu();
    Tap("btnJoinGame");
    EXPECT_EQ(TextOf("userLogin"), Email);
    Tap("userLogin");
    // Return in the first field moves the focus to the password, and Return there submits the
    // form, so no button is needed.
    PressKey(Key::Return);
    EXPECT_EQ(&Service<UiSystem>().Focused()->GetNode(), &WaitFor("passLogin"));
    Type("passLogin", Password);
    PressKey(Key::Return);
    WaitFor("InputName");
}

// The same outage is staged on the registration, login and forgotten password panels. Each must
// report it, stay open and succeed on a second tap of its own button, with the fields as they were
// typed.
TEST_F(StartMenu, AnAccountServiceThatIsDownIsReportedOnEachPanelAndUsedOnceItIsBack) {
    StartToMenu();
    Server().SetUp(Part::Accounts, false);
    Tap("btnRegister");
    // RegisterAccount would wait for the creation panel, which can't appear while the service is
    // down.
    FillRegistration();
    WaitFor(Text(Unreachable));
    Server().SetUp(Part::Accounts, true);
    Wait(2s);
    Tap("btnReg");
    WaitFor("InputName");
    Tap("BtnClose");
    Wait(2s); // The join holds the button.

    Server().SetUp(Part::Accounts, false);
    Tap("btnLogin");
    SubmitLogin(Password);
    WaitFor(Text(Unreachable));
    // An outage says nothing about the password, so the remembered one stays.
    EXPECT_EQ(UtilityCode::CachePass(), Password);
    Server().SetUp(Part::Accounts, true);
    Wait(2s);
    Tap("Login/btnLogin");
    WaitFor("InputName");
    Tap("BtnClose");

    Server().SetUp(Part::Accounts, false);
    Tap("btnForgotPass");
    Type("if_Email", Email);
    Tap("btnAccept");
    WaitFor(Text(Unreachable));
    Server().SetUp(Part::Accounts, true);
    Wait(2s);
    Tap("btnAccept");
    // This text is the service's own reply, so its arrival shows that the request got through
    // again.
    WaitFor(Text("không gửi thư"));
}

TEST_F(StartMenu, TheServerListIsAskedForUntilItHoldsAServerAndThenTheFirstIsChosen) {
    // Set before the client starts, so that even the first request gets the empty list.
    Server().OverrideReply("home/list-server", sandbox::WebReply{R"({"code":0,"listServer":[]})"});
    StartClient();
    const auto asked = [this] { return WebRequests("home/list-server").size(); };
    WaitUntil([&] { return asked() == 2; }, "the second request");
    // Brackets the pause between two requests: 2.9 seconds after the second there is no third yet,
    // and at 3.1 seconds there is.
    Wait(2900ms);
    EXPECT_EQ(asked(), 2u);
    Wait(200ms);
    EXPECT_EQ(asked(), 3u);
    EXPECT_FALSE(Shows("btnJoinGame"));

    // Doubled braces become single ones in the formatted text, and {0} puts the same port into
    // both entries, so either server would be reachable.
    const std::string servers =
        fmt::format(R"({{"listServer":[{{"id":7,"serverName":"Bảy","ip":"127.0.0.1","port":{0}}},)"
                    R"({{"id":9,"serverName":"Chín","ip":"127.0.0.1","port":{0}}}]}})",
                    Server().GamePort());
    Server().OverrideReply("home/list-server", sandbox::WebReply{servers});
    PlayToStartMenu(*this);
    EXPECT_EQ(TextOf("txtServer"), "Bảy");
    EXPECT_EQ(Service<Preferences>().GetInt("ID_SERVER"), 7);
    const std::size_t answered = asked();
    // Longer than two of the three-second pauses, so a client that went on asking would be caught.
    Wait(7s);
    EXPECT_EQ(asked(), answered);
}

// Each kind of unusable list must put its exact reason in the log and a simpler sentence on the
// screen, while the client goes on asking. A single failure stays off the screen; the notice is
// expected once the list has failed repeatedly.
TEST_F(StartMenu, AServerListThatCannotBeReadIsAskedForAgainAndSaysWhyInTheLogAndThenOnScreen) {
    const std::string servers = fmt::format(
        R"({{"listServer":[{{"id":7,"serverName":"Bảy","ip":"127.0.0.1","port":{}}}]}})", Server().GamePort());
    constexpr std::string_view Damaged = "Danh sách máy chủ bị hỏng, đang thử lại...";
    const struct {
        sandbox::WebReply reply;
        std::string_view why;
        std::string_view shown;
    } cases[] = {
        {{"<html>Bad gateway</html>"}, "it is not JSON", Damaged},
        {{"[1, 2]"}, "it is not a JSON object", Damaged},
        {{R"({"listServer":[{"id":"bảy"}]})"}, "expected a whole number", Damaged},
        {{R"({"listServer":{"id":7}})"}, "expected an array", Damaged},
        {{"{\"listServer\":[{\"id\":7,\"serverName\":\"B\xe1y\"}]}"}, "it is not JSON", Damaged},
        {{R"({"code":0,"listServer":[]})"}, "it names no server", "Danh sách máy chủ đang trống, đang thử lại..."},
        {{servers, 500}, "HTTP status 500", "Máy chủ tài khoản đang gặp lỗi, đang thử lại..."},
    };
    Server().OverrideReply("home/list-server", cases[0].reply);
    StartClient();
    const auto asked = [this] { return WebRequests("home/list-server").size(); };
    WaitUntil([&] { return asked() == 1; }, "the first request");
    Wait(100ms);
    EXPECT_FALSE(Shows("txtListProblem")) << "one list that cannot be read may be a hiccup";
    for (const auto& [reply, why, shown] : cases) {
        Server().OverrideReply("home/list-server", reply);
        const std::size_t before = asked();
        // The count rises when a request arrives, so the short wait after it gives the client time
        // to handle the reply.
        WaitUntil([&] { return asked() >= before + 2; }, "two more tries");
        Wait(100ms);
        EXPECT_TRUE(Logged(why)) << why;
        // The log gives the reason but must not repeat the body of the reply.
        EXPECT_FALSE(Logged("Bad gateway")) << why;
        EXPECT_FALSE(Shows("btnJoinGame")) << why;
        EXPECT_EQ(TextOf("txtListProblem"), shown) << why;
        EXPECT_TRUE(Shows(Text("Đang tải danh sách máy chủ"))) << why;
        ReviewLog();
    }
    // Taking the override away brings back the sandbox's own list, and the client recovers without
    // a restart.
    Server().OverrideReply("home/list-server", std::nullopt);
    WaitFor("btnJoinGame");
}

TEST_F(StartMenu, AServerWhoseAddressCannotBeUsedIsNamedOnScreen) {
    // No address, port zero, a port above the highest possible 65535, and a name under "invalid",
    // a domain reserved so that it doesn't resolve.
    const std::string_view entries[] = {
        R"("ip":"","port":5000)",
        R"("ip":"127.0.0.1","port":0)",
        R"("ip":"127.0.0.1","port":70000)",
        R"("ip":"no-such-server.invalid","port":5000)",
    };
    for (const std::string_view entry : entries) {
        Server().OverrideReply(
            "home/list-server",
            sandbox::WebReply{fmt::format(R"({{"listServer":[{{"id":7,"serverName":"Bảy",{}}}]}})", entry)});
        StartToMenu();
        QuickPlay();
        WaitFor(Text("Địa chỉ của máy chủ Bảy không dùng được"));
        // The message must name the server with the bad entry; the general one about an
        // unreachable server would hide the cause.
        EXPECT_FALSE(Shows(Text(Unreachable))) << entry;
        EXPECT_TRUE(Logged("The server 7 has no usable address")) << entry;
    }
}

TEST_F(StartMenu, TheGreetingShowsTheUserNameLetterForLetter) {
    StartToMenu();
    // The greeting is built at the start of the menu, so the new name needs a second start to
    // appear. Its tags must come out as plain letters and not as a colour.
    UtilityCode::SetCacheUser("<color=red>an</color>");
    StartToMenu();
    EXPECT_EQ(TextOf("txtLogin"), "Xin chào: <color=red>an</color>");
}

TEST_F(StartMenu, AForgottenPasswordShowsTheServicesAnswerAsItIs) {
    StartToMenu();
    Tap("btnForgotPass");
    // A tap with the email field still empty sends nothing, which the count of exactly one request
    // confirms below.
    Tap("btnAccept");
    Type("if_Email", Email);
    Tap("btnAccept");
    WaitFor(Text("Tài khoản không tồn tại"));
    ASSERT_EQ(WebRequests("home/forgetPass").size(), 1u);
    EXPECT_EQ(WebRequests("home/forgetPass")[0].Value("username"), Email);
}

TEST_F(StartMenu, AnotherServerClosesTheSocketAndIsRemembered) {
    StartToMenu();
    QuickPlay();
    Tap("BtnClose");
    Tap("btnServer");
    // Choosing the server already in use leaves the connection open; only the other one closes it.
    Tap(Text("Bình Minh"));
    EXPECT_TRUE(Service<SocketManager>().IsConnceted());
    Tap("btnServer");
    EXPECT_EQ(TextOf("contentServer"), "Bình Minh Hoàng Hôn MỚI");
    Tap(Text("Hoàng Hôn"));
    EXPECT_FALSE(Service<SocketManager>().IsConnceted());

    // After a quick play the join button repeats it.
    Tap("btnJoinGame");
    WaitFor("InputName");
    // The second quick play sends the stored token, so it continues the same account and doesn't
    // ask for a new one.
    EXPECT_EQ(WebRequests("home/choiNhanh").at(1).Value("token"), UtilityCode::AccountToken());
    EXPECT_THAT(WebRequests("home/login"), IsEmpty());

    StartToMenu();
    EXPECT_EQ(TextOf("txtServer"), "Hoàng Hôn");
}

TEST_F(StartMenu, OnlyABuildThatIsNoReleaseOffersTheDeveloperServers) {
    for (const bool release : {true, false}) {
        // The settings must be changed after the client has started and before it reaches the
        // menu, so StartToMenu can't be used here.
        StartClient();
        Config::Build().BuildRelese = release;
        Config::Build().DeveloperServers = R"([{"id": 90, "serverName": "Thử nghiệm", "ip": "127.0.0.1", "port": 9}])";
        PlayToStartMenu(*this);
        Tap("btnServer");
        EXPECT_EQ(TextOf("contentServer"), release ? "Bình Minh Hoàng Hôn MỚI" : "Bình Minh Hoàng Hôn MỚI Thử nghiệm");
    }
}

// A quick play can fail at the account service or later at the game server. Either way the stored
// token must survive, since it is what leads back to the player's account.
TEST_F(StartMenu, AFailedQuickPlayReturnsToTheButtonsAndKeepsTheAccountToken) {
    StartToMenu();
    QuickPlay();
    Tap("BtnClose");
    const std::string token = UtilityCode::AccountToken();

    // A dropped connection, a reply without a token and a gateway page all give the general
    // message. Only a JSON reply with a message of its own is quoted, tags included, even under
    // status 500.
    const std::pair<sandbox::WebReply, const char*> failures[] = {
        {{.broken = true}, Unreachable},
        {{"{}"}, Unreachable},
        {{"<html>", 502}, Unreachable},
        {{R"({"code":2,"message":"<b>Bảo trì"})", 500}, "<b>Bảo trì"},
    };
    for (const auto& [reply, text] : failures) {
        Server().OverrideReply("home/choiNhanh", reply);
        QuickPlay();
        WaitFor(Text(text));
        EXPECT_TRUE(Shows("btnJoinGame"));
        // Several cases show the same text, so the old message has to vanish before the next one
        // can prove anything.
        WaitUntilGone(Text(text));
    }

    // The account service accepts this one, and the refusal comes afterwards. The token from the
    // reply must not have replaced the stored one.
    Server().OverrideReply("home/choiNhanh", sandbox::WebReply{R"({"token":"stale"})"});
    QuickPlay();
    WaitFor(Text("Phiên đăng nhập đã hết hạn"));
    EXPECT_EQ(Service<Credentials>().Get("token_login"), token);
}

TEST_F(StartMenu, AGameServerThatIsDownIsReportedAndJoinedOnceItIsBack) {
    StartToMenu();
    Server().SetUp(Part::GameServer, false);
    QuickPlay();
    WaitFor(Text(Unreachable));

    Server().SetUp(Part::GameServer, true);
    Tap("btnJoinGame");
    WaitFor("InputName");
    // Losing the connection after a successful join must not block the menu: the join button
    // connects once more, and the character is created over the new connection.
    Server().CutConnections();
    Tap("btnJoinGame");
    PlayCharacterCreation(*this, "Tester", 1);
    WaitForScene("Gameplay");
}

TEST_F(StartMenu, ALoginElsewhereStartsTheMenuAfresh) {
    StartToMenu();
    QuickPlay();
    WaitFor("InputName");
    // The server's notice closes the socket and brings back the menu, from which a fresh quick
    // play must work.
    Server().Send(CMDClient::OTHER_LOGIN);
    WaitFor("btnJoinGame");
    EXPECT_FALSE(Service<SocketManager>().IsConnceted());
    QuickPlay();
    WaitFor("InputName");
}

TEST_F(StartMenu, AutoLoginTriesAfterTenSecondsAndOnlyWhileTheButtonsShow) {
    StartToMenu();
    RegisterAccount();
    Service<AutoScript>().AutoLogin = true;
    // The countdown belongs to the menu, so the menu is loaded again with the option already
    // switched on.
    StartMenuManager::Reload();
    Wait(9s);
    EXPECT_TRUE(Shows("txtAutoLogin"));
    EXPECT_THAT(WebRequests("home/login"), IsEmpty());
    // Nine seconds have passed without a login, so success within two more puts the attempt
    // between nine and eleven.
    WaitFor("InputName", 2s);
    EXPECT_TRUE(Service<AutoScript>().AutoAfterLogin);
    // The creation panel now covers the buttons. A minute without a second request shows that the
    // countdown doesn't run on behind it.
    Wait(61s);
    EXPECT_EQ(WebRequests("home/login").size(), 1u);
}

TEST_F(StartMenu, TheClearDataButtonLiesUnderTheShadeOfAWindow) {
    StartToMenu();
    Node& clear = WaitFor("btnClearData");
    UiSystem& ui = Service<UiSystem>();
    // Checked without a window first; otherwise a button that can't be tapped at all would pass
    // the last check.
    ASSERT_TRUE(ui.TapPoint(clear));
    Tap("btnChangeAccount");
    WaitFor("btnChoiNgay");
    EXPECT_FALSE(ui.TapPoint(clear));
}

TEST_F(StartMenu, EveryWayOfClearingDataForgetsTheAccountAndQuits) {
    // The three ways are the menu's button with its confirmation, the button offered when the
    // bundles can't be loaded, and the direct call. Each round starts and ends on the start menu.
    const std::function<void()> ways[] = {
        [this] {
            Tap("btnClearData");
            Tap("yesBtn");
        },
        [this] {
            Server().SetUp(Part::Bundles, false);
            StartClient();
            Tap("btnclearData");
            // The bundles must be back before the next start, which has to download them again.
            Server().SetUp(Part::Bundles, true);
        },
        [] { StartMenuManager::Instance()->ClearCache(); },
    };
    StartToMenu();
    for (const auto& clear : ways) {
        QuickPlay();
        Tap("BtnClose");
        clear();
        WaitUntil([] { return Engine::Current().QuitRequested(); });

        // Forgetting the requests in every round makes the final count cover the last start alone.
        Server().ForgetRequests();
        StartClient();
        // Both values are read before the client goes on to the menu, because choosing a server
        // there stores ID_SERVER again.
        EXPECT_EQ(UtilityCode::AccountToken(), "");
        EXPECT_FALSE(Service<Preferences>().HasKey("ID_SERVER"));
        PlayToStartMenu(*this);
    }
    EXPECT_EQ(WebRequests("bundles/apk-").size(), 98u);
}

} // namespace
} // namespace solvarin
