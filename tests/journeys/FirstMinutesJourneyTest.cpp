#include "characters/PlayerManager.hpp"
#include "characters/motion/PlayerHandler.hpp"
#include "core/SettingManager.hpp"
#include "core/items/ItemType.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/input/Input.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "protocol/records/ChatRecords.hpp"
#include "sandbox/Sandbox.hpp"
#include "sandbox/world/Stage.hpp"
#include "sandbox/world/Travel.hpp"
#include "sandbox/world/Vitals.hpp"
#include "tests/support/Journey.hpp"
#include "tests/support/SecondClient.hpp"
#include "tools/drive/Routes.hpp"
#include "ui/manager/PopupRegistry.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/tutorial/TutorialController.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"
#include "world/GameManager.hpp"
#include "world/model/MissionData.hpp"
#include "world/model/MyInventory.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/state/MissionState.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace solvarin {
namespace {

using testing::Contains;

constexpr std::int32_t Floor = 300;
constexpr std::int32_t TrainingHat = 2001;

/// A new player, from the first words of the tutorial to the end of the first mission and beyond, by taps alone.
class FirstMinutesJourney : public Journey {
protected:
    void SetUp() override {
        Server().Run([](sandbox::Game& game) { game.State<sandbox::Liveliness>().story = true; });
        EnterWorld("TanBinh");
        WaitUntil([] { return Game().Map().readyToPlay; }, "the map");
    }

    static const MissionData& Mission() { return Game().Missions().Main(); }
    static float MyX() { return Game().Me().body->Position().x; }

    void Touch(InputEvent::Kind kind, int finger, Vec2 point) {
        Service<Input>().Post({.kind = kind, .pointer = finger, .position = point});
        RunFrame();
    }

    /// Holds the joystick to the right until `done`.
    void WalkRightUntil(const std::function<bool()>& done, std::string_view what) {
        using enum InputEvent::Kind;
        Touch(PointerDown, 1, {160, 90});
        Touch(PointerMove, 1, {240, 92});
        WaitUntil(done, what, 60s);
        Touch(PointerUp, 1, {240, 92});
        Wait(500ms);
    }

    void TalkTo(std::string_view npcName) {
        Tap(Text(std::string(npcName)));
        WaitFor("PopupNpcChat1");
    }

    /// The interface steps of the first mission, in the order that the tracker lists them.
    void ExpectStepsDone(int count) {
        WaitUntil([&] { return Mission().IsStepDone(count - 1); }, "the mission's step", 10s);
    }

    /// The monster closest to the character, or null.
    static Node* NearestMonster() {
        Node* nearest = nullptr;
        for (int index = 0; index < Game().EnemiesHolder().ChildCount(); ++index) {
            Node& monster = Game().EnemiesHolder().Child(index);
            if (monster.IsActiveInHierarchy() &&
                (!nearest || std::abs(monster.Position().x - MyX()) < std::abs(nearest->Position().x - MyX()))) {
                nearest = &monster;
            }
        }
        return nearest;
    }

    /// Holds the joystick towards `x` until the character stands within reach of it.
    void WalkTowards(float x) {
        using enum InputEvent::Kind;
        constexpr float Reach = 1.2f;
        if (std::abs(x - MyX()) < Reach) {
            return;
        }
        const float side = x > MyX() ? 1 : -1;
        Touch(PointerDown, 1, {160, 90});
        Touch(PointerMove, 1, {160 + 80 * side, 92});
        WaitUntil([&] { return std::abs(x - MyX()) < Reach || (x - MyX()) * side < 0; }, "the walk", 30s);
        Touch(PointerUp, 1, {160 + 80 * side, 92});
        Wait(300ms);
    }

    static const MyInventory& Inventory() { return Game().Inventory().GetMyInventory(); }
    static std::int64_t Count(ItemType item) { return Inventory().LaySoLuongVatPham(ItemId(item)); }

    static ItemSlotUI* SlotOf(std::int32_t infoId) {
        for (ItemSlotUI* slot : Ui().GetPopupLayer().GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
            if (slot->idInfoItem == infoId && slot->GetState() == ItemState::TUI_DO) {
                return slot;
            }
        }
        return nullptr;
    }

    void TapItem(std::int32_t infoId) {
        WaitUntil([=] { return SlotOf(infoId) != nullptr; }, "the item's slot");
        Node& slot = SlotOf(infoId)->GetNode();
        slot.SetName("wanted");
        Tap("wanted/thisBtn");
        slot.SetName("ItemSlot");
    }

    std::int64_t myId = 0;
};

TEST_F(FirstMinutesJourney, ANewPlayerLearnsTakesAMissionFightsAndHandsItIn) {
    myId = Game().Me().GetMyId();
    TutorialController& tutorial = TutorialController::Instance();

    // The tutorial greets, and waits for a step to the right.
    WaitFor(Text("Chào mừng con tới Làng Tre Xanh!"));
    EXPECT_EQ(Game().IsCantGetInput(), 0);
    Tap("_btnContinue");
    WaitFor(Text("Kéo cần điều khiển sang phải để đi, hoặc bấm phím D"));
    EXPECT_EQ(tutorial.WaitingFor(), "MOVE_RIGHT");

    // The joystick walks to Lão Hạc, past the first hint.
    WalkRightUntil([] { return MyX() > 39; }, "the walk to the guide");
    EXPECT_EQ(tutorial.WaitingFor(), "");
    Wait(7s);
    EXPECT_FALSE(tutorial.IsRunning());

    // He gives the first mission.
    TalkTo("Lão Hạc");
    Tap(Text("Lời gọi lên đường"));
    WaitFor(Text("Ta đã bay qua bốn làng"));
    Tap("_btnChapNhanNhiemVu");
    ExpectStepsDone(1);

    // The tutorial lifts the mission's log above its mask; the press asks to travel, which is declined.
    WaitFor(Text("Bấm vào nhiệm vụ để tới nơi làm nhiệm vụ"));
    EXPECT_TRUE(tutorial.IsRunning());
    Tap("openPopupTele");
    Tap(Text("Từ chối"));
    ExpectStepsDone(2);
    EXPECT_FALSE(tutorial.IsRunning());

    // The auto button, the character window and three of its tabs.
    Tap("AutoAttackSwich");
    ExpectStepsDone(3);
    Ui().Screens().CloseAllPopup();
    Wait(300ms);
    Tap("BtnShowPopup");
    ExpectStepsDone(4);
    for (const char* tab : {"Nhiệm vụ", "Tin nhắn", "Tính năng"}) {
        Tap(Text(tab));
        Wait(300ms);
    }
    ExpectStepsDone(7);
    Ui().Screens().CloseAllPopup();
    Wait(500ms);
    EXPECT_EQ(Game().IsCantGetInput(), 0);

    // Cụ Tre takes the mission back and gives its reward; the next mission begins.
    const std::int64_t silver = Game().Inventory().GetMyInventory().MoneySilver();
    Server().Run([&](sandbox::Game& game) { sandbox::Place(*game.FindPlayer(myId), {1800, Floor}); });
    Wait(1s);
    TalkTo("Cụ Tre");
    Tap(Text("Lời gọi lên đường"));
    Tap("_btnChapNhanNhiemVu");
    WaitUntil([] { return Mission().CurrentMissionId == 2; }, "the second mission", 10s);
    WaitUntil([&] { return Game().Inventory().GetMyInventory().MoneySilver() > silver; }, "the reward");

    Tap("btnClose1");

    // The second mission: straw men in the fields to the east, and what they drop.
    TalkTo("Cụ Tre");
    Tap(Text("Đòn đầu tiên"));
    Tap("_btnChapNhanNhiemVu");
    ExpectStepsDone(1);
    Tap("openPopupTele");
    Tap(Text("Đồng ý"));
    WaitUntil([] { return Game().Map().readyToPlay && Game().Map().idMapCurrent == 1; }, "the fields", 20s);
    EXPECT_THAT(Texts(), Contains("Đồng Lúa Vàng"));

    // The joystick and the jump button.
    const float start = MyX();
    Tap("btnjUmp");
    Wait(100ms);
    EXPECT_FALSE(Game().Players().GetMyPlayer().GetHandler()->IsGrounded());
    Wait(1s);

    // Each straw man is walked up to, tapped and struck with the skill buttons, until three have fallen and one has
    // dropped something.
    const auto dropped = [] { return Game().HolderItemDrop().ChildCount() > 0 || Mission().IsStepDone(2); };
    for (int round = 0; round < 40 && !(Mission().IsStepDone(1) && dropped()); ++round) {
        Node* nearest = NearestMonster();
        ASSERT_TRUE(nearest) << "no straw man in the fields";
        WalkTowards(nearest->Position().x);
        TapWorld(nearest->Position() + Vec2{0, 1});
        for (int blow = 0; blow < 12 && nearest->IsActiveInHierarchy(); ++blow) {
            Tap(blow % 3 == 0 ? "Slot2/BtnActive" : "Slot1/BtnActive");
            Wait(400ms);
        }
    }
    EXPECT_NE(MyX(), start);
    ExpectStepsDone(2);

    // What they dropped is tapped and flies into the bag.
    WaitUntil(dropped, "a drop", 10s);
    if (!Mission().IsStepDone(2)) {
        const Vec2 drop = Game().HolderItemDrop().Child(0).Position();
        WalkTowards(drop.x);
        TapWorld(drop);
    }
    ExpectStepsDone(3);

    // Back to the village to report, by the tracker again.
    Tap("openPopupTele");
    Tap(Text("Đồng ý"));
    WaitUntil([] { return Game().Map().readyToPlay && Game().Map().idMapCurrent == 0; }, "the village", 20s);
    Wait(1s);
    Server().Run([&](sandbox::Game& game) { sandbox::Place(*game.FindPlayer(myId), {1800, Floor}); });
    Wait(1s);
    TalkTo("Cụ Tre");
    Tap(Text("Đòn đầu tiên"));
    Tap("_btnChapNhanNhiemVu");
    WaitUntil([] { return Mission().CurrentMissionId == 3; }, "the third mission", 10s);
    Tap("btnClose1");

    // The bag: a hat is worn, and a bean eaten.
    const auto mana = [] { return Game().Me().GetMyProperties().ManaPointMax; };
    const std::int64_t bare = mana();
    Tap("BtnShowPopup");
    Wait(500ms);
    TapItem(TrainingHat);
    Tap("PopupShowInfoEquip/btnUse");
    WaitUntil([&] { return mana() > bare; }, "the hat on");
    const std::int64_t beans = Count(ItemType::DAU_THAN_1);
    TapItem(ItemId(ItemType::DAU_THAN_1));
    Tap(Text("Sử dụng"));
    WaitUntil([&] { return Count(ItemType::DAU_THAN_1) < beans; }, "the bean eaten");
    Ui().Screens().CloseAllPopup();
    Wait(500ms);

    // A word with another player who has come to the village.
    SecondClient& guest = StartSecondClient();
    guest.Play("enter-world Khach\ntap _btnSkip\nwait-for \"TanBinh\"");
    WaitFor(Text("Khach"), 60s);
    Tap("btnSize1");
    Type("inputField", "Chào bạn");
    Tap("btnSendChat");
    guest.Play("wait-for \"(Gần) TanBinh : Chào bạn\"\ntap btnSize1\ntype inputField \"Chào!\"\ntap btnSendChat");
    WaitFor(Text("(Gần) Khach : Chào!"), 30s);
    guest.Finish();

    // Another area of the village.
    Tap("BtnChangeRooms");
    WaitFor(Text("Khu vực: 1"));
    WaitUntil([] { return Screen::Matches("TxtIndexs").size() >= 2; }, "the areas");
    for (Node* number : Screen::Matches("TxtIndexs")) {
        if (Screen::TextOf(*number) == "2") {
            TapAt(Service<UiSystem>().VisibleRect(*number)->Center());
            break;
        }
    }
    WaitFor(Text("Khu: 2"), 20s);
    AwaitMap(*this);

    // Knocked out, and up again where it fell.
    Server().Run([&](sandbox::Game& game) { sandbox::ChangeHp(game, game.FindPlayer(myId)->Me(), -1'000'000); });
    WaitFor("DiePopup");
    Tap("btnDie");
    Tap("btnRev");
    WaitUntilGone("DiePopup");
    EXPECT_EQ(Game().IsCantGetInput(), 0);

    // A setting is changed, and is still so when the game starts again.
    Tap("BtnShowPopup");
    Tap(Text("Tính năng"));
    Tap(Text("Cài đặt"));
    Tap("_hienThiPet");
    Wait(100ms);
    StopClient();
    EnterWorld("TanBinh");
    EXPECT_FALSE(Service<SettingManager>().ShowPet);
    EXPECT_EQ(Game().Missions().Main().CurrentMissionId, 3);
}

TEST_F(FirstMinutesJourney, SkippingTheTutorialEndsItThereAndItsWaitDoesNothingLater) {
    TutorialController& tutorial = TutorialController::Instance();
    WaitFor(Text("Chào mừng con tới Làng Tre Xanh!"));
    Tap("_btnContinue");
    PressKey(Key::D, 300ms);
    WaitFor(Text("Đi tiếp sang phải"));

    // The hint waits six seconds; skipped before, it neither comes back nor moves the tutorial on.
    tutorial.Skip();
    EXPECT_FALSE(tutorial.IsRunning());
    WaitUntilGone("TextNote");
    const std::int32_t step = tutorial.CurrentStep();
    Wait(7s);
    EXPECT_FALSE(tutorial.IsRunning());
    EXPECT_EQ(tutorial.CurrentStep(), step);
    EXPECT_EQ(Game().IsCantGetInput(), 0);
}

TEST_F(FirstMinutesJourney, AWaitThatTheTutorialHasLeftDoesNotMoveTheNextStepOn) {
    TutorialController& tutorial = TutorialController::Instance();
    WaitFor(Text("Chào mừng con tới Làng Tre Xanh!"));
    Tap("_btnContinue");
    PressKey(Key::D, 300ms);
    WaitFor(Text("Đi tiếp sang phải"));

    // A mission taken quickly starts its own steps while the walking hint still waits its six seconds.
    tutorial.StartTutorial(100);
    EXPECT_EQ(tutorial.WaitingFor(), "SEND_MSG_QUEST");
    Wait(7s);
    EXPECT_TRUE(tutorial.IsRunning());
    EXPECT_EQ(tutorial.WaitingFor(), "SEND_MSG_QUEST");
    Tap("openPopupTele");
    EXPECT_FALSE(tutorial.IsRunning());
}

TEST_F(FirstMinutesJourney, TheTutorialWaitsUntilTheSecondPasswordIsAnswered) {
    // An account with a login of its own is asked for a second password as it enters.
    const std::int64_t myId = Game().Me().GetMyId();
    StopClient();
    Server().Run([=](sandbox::Game& game) {
        sandbox::Account& account = *game.accounts.FindByCharacter(myId);
        game.accounts.SetLogin(account, "tanbinh", "matkhau1");
    });
    EnterWorld("TanBinh");
    WaitFor("SetPassLv2/btnTuChoi");
    Wait(2s);
    TutorialController& tutorial = TutorialController::Instance();
    EXPECT_FALSE(tutorial.IsRunning());
    EXPECT_FALSE(Shows(Text("Chào mừng con tới Làng Tre Xanh!")));

    Tap("SetPassLv2/btnTuChoi");
    // The offers that greeted the player wait under the question; closed, they let the tutorial begin.
    CloseGreetings(*this);
    WaitFor(Text("Chào mừng con tới Làng Tre Xanh!"));
    EXPECT_TRUE(tutorial.IsRunning());
}

TEST_F(FirstMinutesJourney, AToastStandsClearOfTheButtonsOfTheHud) {
    TutorialController::Instance().Skip();
    CanvasNotice::Instance()->ShowTextNotice("Bạn không đủ kim cương");
    Node& toast = WaitFor("textNoticeObj");
    Wait(800ms);
    UiSystem& ui = Service<UiSystem>();
    const std::optional<Rect> shown = ui.VisibleRect(toast);
    ASSERT_TRUE(shown);
    std::size_t buttons = 0;
    for (Button* button : WaitFor("PanelBtnFunction").GetComponentsInChildren<Button>()) {
        if (const std::optional<Rect> rect = ui.VisibleRect(button->GetNode())) {
            ++buttons;
            EXPECT_FALSE(shown->Overlaps(*rect)) << button->GetNode().Name();
        }
    }
    EXPECT_GT(buttons, 6u);
}

TEST_F(FirstMinutesJourney, ALiftedControlOnlyAPressMovesOnAndGoesBackToItsPlace) {
    TutorialController& tutorial = TutorialController::Instance();
    tutorial.Skip();
    tutorial.StartTutorial(999);
    EXPECT_FALSE(tutorial.IsRunning());

    Node& log = *WaitFor("openPopupTele").Parent();
    const int place = WaitFor("openPopupTele").SiblingIndex();
    tutorial.StartTutorial(100);
    EXPECT_EQ(tutorial.WaitingFor(), "SEND_MSG_QUEST");
    EXPECT_NE(WaitFor("openPopupTele").Parent(), &log);
    // Opening the character window reports this key, but only the press ends the wait.
    tutorial.CheckAction("SEND_MSG_QUEST");
    EXPECT_EQ(tutorial.WaitingFor(), "SEND_MSG_QUEST");

    Tap("openPopupTele");
    EXPECT_FALSE(tutorial.IsRunning());
    EXPECT_EQ(WaitFor("openPopupTele").Parent(), &log);
    EXPECT_EQ(WaitFor("openPopupTele").SiblingIndex(), place);
    Tap(Text("Từ chối"));

    // Once it is back, a press no longer moves any tutorial on.
    tutorial.StartTutorial(1);
    Tap("_btnContinue");
    const std::int32_t step = tutorial.CurrentStep();
    Tap("openPopupTele");
    EXPECT_EQ(tutorial.CurrentStep(), step);
}

TEST_F(FirstMinutesJourney, TheMissionsTabOpensOnTheStoryAndTravelsToItsMap) {
    TutorialController::Instance().Skip();
    Tap("BtnShowPopup");
    Tap(Text("Nhiệm vụ"));
    WaitFor(Text("Lời gọi lên đường"));
    WaitFor("btnDiLamNv");

    // The daily page has its own buttons; the side line keeps them.
    Tap(Text("Hằng ngày"));
    WaitFor(Text("Nhiệm vụ hàng ngày"));
    WaitFor("btnNhanNvHN");
    Tap(Text("Phụ"));
    WaitFor("btnNhanNvHN");
    EXPECT_THAT(Texts(), testing::Not(Contains("Lời gọi lên đường")));

    Tap(Text("Chính"));
    Tap("btnDiLamNv");
    Tap(Text("Đồng ý"));
    WaitUntil([this] { return !Server().Requests(Request::SendJoinRoom).empty(); }, "the journey");
    EXPECT_EQ(Server().Requests(Request::SendJoinRoom).back().Value1, 0);
}

} // namespace
} // namespace solvarin
