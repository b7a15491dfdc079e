/*
 * Plays the client against the sandbox server and checks what the screen, the client's state and
 * the server's record of requests say. The fixture enters the world before each test begins, so a
 * test starts with a player who stands on a map. Tests act through taps and keys or through the
 * server, and then wait for the outcome, as it reaches the client over later frames. Those that
 * leave the world hand their way out to one shared check, which enters again under the same name
 * and compares the two entries.
 */
#include "characters/PlayerManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/BundleFormat.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Folders.hpp"
#include "engine/templates/Element.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/world/Stage.hpp"
#include "tests/support/Journey.hpp"
#include "tests/support/VersionList.hpp"
#include "tools/drive/Routes.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/drops/ItemDropManager.hpp"
#include "world/enemies/EnemyManager.hpp"
#include "world/join/MapJoin.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {
namespace {

class WorldJourney : public Journey {
protected:
    static constexpr const char* Name = "Maymay";

    void SetUp() override { EnterWorld(Name); }

    static Vec2 MyPosition() { return Game().Me().body->Position(); }

    /// Runs `action(Session&)` in the sandbox.
    template <class Action>
    void OnServer(Action action) {
        // The result of `FindPlayer` is dereferenced as it comes, so the player must already be in
        // the game on the server.
        const std::int64_t id = Game().Me().GetMyId();
        Server().Run([&](sandbox::Game& game) { action(*game.FindPlayer(id)); });
    }

    void AwaitArrival(std::int32_t map, std::int32_t area = 1) {
        // The map alone would not do when only the area changes: `AwaitArrival(0, 8)` starts on
        // map 0, and would be over before the move.
        WaitUntil([&] { return Game().Map().idMapCurrent == map && Game().Map().channelMapCurrent == area; });
        AwaitMap(*this);
    }

    void ChooseArea(int area) {
        Tap("BtnChangeRooms");
        WaitFor("Btns");
        Wait(500ms);
        // Areas count from 1 and matches from 0, so area 8 taps the match at 7. `at` and `value`
        // throw if there is no such button or it cannot be tapped.
        TapAt(Screen::TapPoint(*Screen::Matches("Btns").at(area - 1)).value());
    }

    void ExpectToWalk() {
        const float before = MyPosition().x;
        PressKey(Key::D, 400ms);
        EXPECT_GT(MyPosition().x, before + 1);
    }

    /// The world has been left: the menu must work, and the next entry be like the first.
    void ExpectACleanSecondEntry(const std::function<void()>& leave) {
        // Counted while the first world still stands. After the second entry a higher number would
        // mean that listeners of the first have survived it.
        const std::size_t listeners = Game().Hub().NotifyFixUpdate.Count();
        leave();
        WaitFor("btnJoinGame");
        EXPECT_FALSE(GameManager::Instance());

        EnterWorld(Name);
        EXPECT_EQ(Game().Hub().NotifyFixUpdate.Count(), listeners);
        // A second label with the name would be a leftover of the first entry.
        EXPECT_EQ(std::ranges::count(Texts(), Name), 1);
        ExpectToWalk();
    }
};

TEST_F(WorldJourney, EntersTheVillageAndLeavesItByTheGate) {
    EXPECT_EQ(Server().Requests(Request::SendJoinRoom).at(0).Value1, -1);
    EXPECT_EQ(Game().Map().idMapCurrent, 0);
    EXPECT_FALSE(Shows("LoaddingImage"));

    HoldKey(Key::D);
    // The key stays down until the join is being sent, so the test need not know how far away the
    // gate is.
    WaitUntil([] { return Game().Join().IsSendingJoinMap(); }, "the gate", 20s);
    ReleaseKey(Key::D);
    AwaitArrival(1);

    // One request came from entering and one from the gate. Walking on against the gate must not
    // send more.
    EXPECT_EQ(Server().Requests(Request::SendJoinRoom).size(), 2u);
    EXPECT_GT(Game().Enemies().Count(), 0);
    EXPECT_TRUE(Shows(Text((*Game().Enemies().begin())->GetProperties().EnemyName)));
    ExpectToWalk();
}

TEST_F(WorldJourney, TheWorldMapTravelsAfterARefusal) {
    Tap("btnShowWorld");
    Tap(Text("Lũng Hoa Mơ"));
    WaitFor(Text("Cần đạt cấp 10"));
    // The refusal must not leave the input blocked, nor keep the world map from opening again.
    ExpectToWalk();

    Tap("btnShowWorld");
    Tap(Text("Đồng Lúa Vàng\n"));
    AwaitArrival(1);
}

TEST_F(WorldJourney, EachCaptchaIsSolvedOverTheLoadingOverlay) {
    const std::vector<std::string> pictures{"mặt trời", "mặt trăng", "ngôi sao", "bông hoa", "con cá", "thanh kiếm"};
    ChooseArea(8);
    const std::string question = TextOf("info");
    EXPECT_TRUE(Shows("LoaddingImage"));
    EXPECT_EQ(Game().IsCantGetInput(), 1);
    for (Node* button : Screen::Matches("listSellect")) {
        // The question ends with the name of a picture, and a button's `index` is a place in
        // `pictures`, whose order therefore matters. A question ending in "ngôi sao" is answered
        // by the button with index 2.
        if (question.ends_with(pictures.at(button->SourceElement()->Int("index")))) {
            TapAt(Screen::TapPoint(*button).value());
        }
    }
    AwaitArrival(0, 8);

    ChooseArea(9);
    Tap("btnConfirm");
    Type("inputField", TextOf("info"));
    // This one request is that of area 8. The tap on the button while the field was still empty
    // must not have added another.
    EXPECT_EQ(Server().Requests(Request::SendCaptchaSuccess).size(), 1u);
    Tap("btnConfirm");
    AwaitArrival(0, 9);

    ChooseArea(10);
    Type("inputField", "-1");
    Tap("btnConfirm");
    WaitFor(Text("Mã xác nhận không đúng"));
    ChooseArea(10);
    const std::string sum = TextOf("info");
    // `stoi` stops at the first character that is no digit, so "12+7" yields 12, then 7 from
    // behind the plus, and "19" is typed.
    Type("inputField", std::to_string(std::stoi(sum) + std::stoi(sum.substr(sum.find('+') + 1))));
    PressKey(Key::Return);
    AwaitArrival(0, 10);
    ExpectToWalk();
}

TEST_F(WorldJourney, ASecondClientIsSeenMovingAndLeaving) {
    // Looks the guest up afresh at each call and gives null when it is not there, so the same
    // function serves to await both its coming and its leaving.
    const auto other = []() -> Node* {
        for (const auto& player : Game().Players()) {
            if (player->GetProperties().PlayerName == "Khach") {
                return player->GetTransform();
            }
        }
        return nullptr;
    };
    SecondClient& guest = StartSecondClient();
    guest.Play("enter-world Khach\nwait-for \"Maymay\"");
    WaitUntil(other, "the guest", 60s);
    const float start = other()->Position().x;

    guest.Play("key D 700");
    WaitUntil([&] { return other()->Position().x > start + 2; }, "the guest's walk");
    guest.Finish();
    WaitUntil([&] { return !other(); }, "the guest's leaving");
}

TEST_F(WorldJourney, ATappedDropFliesIntoTheBag) {
    constexpr std::int32_t Bean = 282;
    // The bag may hold some already, so the end is compared with this count and not with 3.
    const std::int64_t before = Game().Inventory().LaySoLuongVatPham(Bean);
    OnServer([](sandbox::Session& me) { sandbox::SpawnDrop(me.game, *me.room, Bean, 3, me.Me().spot); });
    WaitUntil([] { return Game().Drops().Count() == 1; });
    Wait(1s);
    TapWorld(Game().HolderItemDrop().Child(0).Position());
    WaitFor(Text("Bạn đã nhặt được"));
    WaitUntil([] { return Game().Drops().Count() == 0; });
    EXPECT_EQ(Game().Inventory().LaySoLuongVatPham(Bean), before + 3);
}

TEST_F(WorldJourney, LogsOutAndComesBack) {
    ExpectACleanSecondEntry([this] {
        Tap("BtnShowPopup");
        Tap("btnTaiKhoan");
        Tap("btnDangXuat");
    });
}

TEST_F(WorldJourney, ALoginElsewhereEndsThisOne) {
    // The bot is gone as soon as the lambda returns, yet the client must still end up in the menu.
    ExpectACleanSecondEntry([this] { sandbox::Bot elsewhere(Server(), Name); });
}

TEST_F(WorldJourney, AConnectionLostDuringAJoinLeadsToTheMenu) {
    ExpectACleanSecondEntry([this] {
        Game().Join().SendJoinMapById(1);
        // Cutting any earlier would test a loss at rest instead of one in the middle of a join.
        WaitUntil([] { return Game().Join().IsJoining(); });
        Server().CutConnections();
    });
}

TEST_F(WorldJourney, AMapWhoseBundleCannotBeUsedSaysWhyAndLeaves) {
    // No catalogue knows map 4242, and its bundle is one that the data server may list or not.
    constexpr std::int32_t Unknown = 4242;
    const std::string broken = "PK\x05\x06 this index is broken";
    const std::string anotherMap = Files::Read(Folders::PackedBundles() / "apk-map0").value();
    const struct {
        const char* name;
        std::optional<std::string> bundle;
        std::string shown;
    } cases[] = {
        {"unlisted", std::nullopt, "Máy chủ dữ liệu không có gói dữ liệu của bản đồ này."},
        {"with a broken index", broken, "Gói dữ liệu của bản đồ bị hỏng, không đọc được."},
        {"of another map", anotherMap, "Gói dữ liệu của bản đồ không chứa đúng bản đồ này."},
    };
    AllowInLog(std::string(Assets::MissingMessage));
    // The unlisted case has to come first, since the replies that the others override are not put
    // back between cases.
    for (const auto& [name, bundle, shown] : cases) {
        SCOPED_TRACE(name);
        if (bundle) {
            VersionTable versions = PackedVersions();
            // The list carries the digest of the bad bundle itself, so it is the content that gets
            // refused and not a mismatch with the list.
            versions[fmt::format("apk-map{}", Unknown)] = BundleFormat::Digest(*bundle);
            Server().OverrideReply("bundles/Android.json", sandbox::WebReply{ToVersionList(versions)});
            Server().OverrideReply(fmt::format("bundles/apk-map{}", Unknown), sandbox::WebReply{*bundle});
            // The replies are in place before the new client starts, so it cannot have read the
            // ordinary list.
            StartClient();
            EnterWorld(Name);
        }
        ExpectACleanSecondEntry([&] {
            Server().Send(CMDClient::INFOR_ROOM, {.mapId = Unknown});
            WaitFor(Text(shown), 60s);
            // The player must not be told that the network is at fault.
            EXPECT_FALSE(Shows(Text("kết nối mạng")));
            Tap("btnCloseThongBao");
        });
    }
}

} // namespace
} // namespace solvarin
