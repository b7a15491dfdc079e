/*
 * Plays through the parts of the HUD: joystick and skill buttons, target frame, timers, party and
 * mission tracker, battle boards, ticker, map corner and the death popup. Input goes in as touches
 * and taps, while the server's side is either acted out in the sandbox game or sent as a single
 * message through Hear; the tests then read texts, fills and positions off the screen.
 * HudLayoutJourney runs its tests once for each screen size and compares rectangles instead, so
 * that panels stay on screen and apart.
 */
#include "characters/motion/PlayerHandler.hpp"
#include "combat/autoplay/AutoPlayControl.hpp"
#include "engine/input/Input.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "protocol/Records.hpp"
#include "sandbox/world/Vitals.hpp"
#include "tests/combat/FightJourney.hpp"
#include "tools/drive/Routes.hpp"
#include "ui/PopupBase.hpp"
#include "ui/hud/boards/PanelMiniMap.hpp"
#include "ui/hud/controls/PanelBtnFunction.hpp"
#include "ui/hud/status/PanelInfoCharacter.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/RedDotList.hpp"
#include "ui/manager/UiManager.hpp"

#include <gmock/gmock.h>

#include <set>

namespace solvarin {
namespace {

using testing::HasSubstr;
using testing::Not;

class HudJourney : public FightJourney {
protected:
    // The record's type comes from the message id alone, which lets callers pass plain braces, or
    // nothing for a message whose content does not matter. Three frames pass before the call
    // returns, so the HUD can be read straight after it.
    template <class Record>
    void Hear(MessageId<Record> id, const std::type_identity_t<Record>& record = {}) {
        Server().Send(id, record);
        Wait(3 * FrameTime);
    }

    // Counts the requests of this kind over the whole test, not since the last call, so a later
    // expectation includes the earlier ones.
    template <class Record>
    std::size_t Asked(RequestId<Record> request) {
        Wait(3 * FrameTime);
        return Server().RequestBodies(request).size();
    }

    float FillOf(const Target& bar) { return WaitFor(bar).GetComponent<Image>()->FillAmount(); }

    // Runs a frame after each event, so a press and a move by the same finger never fall into one
    // frame.
    void Touch(InputEvent::Kind kind, int finger, Vec2 point) {
        Service<Input>().Post({.kind = kind, .pointer = finger, .position = point});
        RunFrame();
    }

    // The loss is far beyond the character's health, so one call is enough.
    void Die() {
        OnServer([](sandbox::Game& game, sandbox::Session& me) { sandbox::ChangeHp(game, me.Me(), -1'000'000); });
        WaitFor("DiePopup");
    }

    /// The same map as the stage of a battle mode.
    void EnterBattle(TypeBattle type) {
        // The type stays in room after the call, so what is done with room later in the test
        // concerns the battle's stage.
        room.typeMap = static_cast<std::int32_t>(type);
        OnServer([&](auto&, sandbox::Session& me) { sandbox::JoinRoom(me, room, sandbox::Spot{MyPlace, Floor}); });
        AwaitMap(*this);
    }

    // The player comes first and is the master. Others get their number from the list's size: the
    // first has number 1, id myId + 51 and Character 1 % 5 + 1 = 2, and the fifth wraps round to
    // Character 1.
    ToDoiInfoPB Party(std::initializer_list<std::string> others) const {
        ToDoiInfoPB party{.masterId = myId,
                          .Friends = {{.playerId = myId, .Character = 1, .Name = "Tester", .Level = 1}}};
        for (const std::string& name : others) {
            const auto number = static_cast<std::int32_t>(party.Friends.size());
            party.Friends.push_back(
                {.playerId = myId + 50 + number, .Character = number % 5 + 1, .Name = name, .Level = 9});
        }
        return party;
    }
};

TEST_F(HudJourney, OneThumbSteersWhileTheOtherJumps) {
    using enum InputEvent::Kind;
    // Remembered before the first touch, because the pad has to be back at this place once the
    // finger is lifted.
    const Vec2 rest = WaitFor("joystickBackground").Position();
    const float start = MyX();
    Touch(PointerDown, 1, {360, 90});
    Touch(PointerMove, 1, {440, 95});
    Wait(400ms);
    EXPECT_GT(MyX(), start + 1);

    // A second finger in the area does not take the pad away.
    Touch(PointerDown, 2, {100, 60});
    Touch(PointerUp, 2, {100, 60});
    const float middle = MyX();
    const Vec2 jump = Screen::TapPoint(WaitFor("btnjUmp")).value();
    Touch(PointerDown, 2, jump);
    Wait(200ms);
    // Finger 1 has not been lifted, so the character must be in the air and still moving to the
    // right.
    EXPECT_FALSE(Me().GetHandler()->IsGrounded());
    EXPECT_GT(MyX(), middle + 0.5f);

    Touch(PointerUp, 2, jump);
    Touch(PointerUp, 1, {440, 95});
    Wait(2s);
    const float end = MyX();
    Wait(500ms);
    // Two seconds let the run and the jump end; over the next half second the position may no
    // longer change.
    EXPECT_NEAR(MyX(), end, 0.01f);
    EXPECT_LT(Distance(WaitFor("joystickBackground").Position(), rest), 0.1f);
}

TEST_F(HudJourney, APressOnAMonsterInTheJoysticksAreaSelectsItAndDoesNotSteer) {
    // The nearer monster, 200 away against 500, is there to be the target at first, so that
    // selecting the far one is the press's doing.
    Spawn(MyPlace + 200);
    const std::int32_t behind = Spawn(MyPlace - 500);
    Wait(1s);
    ASSERT_NE(TargetId(), behind);
    const Vec2 point = Screen::TapPoint(Monster(behind)).value();
    // The joystick's panel must be what lies under the finger; without this the test could pass by
    // pressing the monster in the open.
    ASSERT_EQ(Service<UiSystem>().HitTest(point)->Name(), "PanelJoystick");

    const float start = MyX();
    Touch(InputEvent::Kind::PointerDown, 1, point);
    // A drag of 90 to the left would steer if the pad had taken the finger.
    Touch(InputEvent::Kind::PointerMove, 1, point - Vec2{90, 0});
    Wait(300ms);
    EXPECT_EQ(TargetId(), behind);
    EXPECT_NEAR(MyX(), start, 0.01f);
}

TEST_F(HudJourney, AFightByTheButtonsShowsInTheFrames) {
    Spawn(MyPlace + 120, {.patrols = false, .hp = 5000});
    WaitFor(Text("5,000/5,000"));
    EXPECT_EQ(TextOf("Slot2/KeyCap"), "2");

    Tap("Slot2/BtnActive");
    WaitUntil([&] { return FillOf("targethpImg") < 1; }, "the hit");
    // Only the skill that was used cools down: slot 2 has a fill and slot 3 none, and the mana bar
    // has dropped.
    EXPECT_GT(FillOf("Slot2/iconCooldown"), 0);
    EXPECT_EQ(FillOf("Slot3/iconCooldown"), 0);
    EXPECT_LT(FillOf("mpImage"), 1);

    // Takes 40 health first, as a heal on a full bar would show no rise.
    OnServer([](sandbox::Game& game, sandbox::Session& me) { sandbox::ChangeHp(game, me.Me(), -40); });
    const float wounded = FillOf("hpImage");
    const int beans = std::stoi(TextOf("btnHealValue"));
    EXPECT_LT(wounded, 1);
    Tap("btnHeal");
    WaitFor("btnHealCooldown");
    EXPECT_GT(FillOf("hpImage"), wounded);
    EXPECT_EQ(std::stoi(TextOf("btnHealValue")), beans - 1);
    WaitUntilGone("btnHealCooldown", 12s);

    OnServer([&](sandbox::Game& game, auto&) { sandbox::RemoveMonsters(game, room); });
    WaitUntilGone("targetUiObj");
}

TEST_F(HudJourney, TheTargetFrameLocksAMonsterKindOnlyInTheOpenWorld) {
    Spawn(MyPlace + 200);
    Tap("BtnShowInfoTarger");
    EXPECT_TRUE(Shows("lockImg"));
    // Zero stands for no locked kind; the second tap must bring it back there.
    EXPECT_NE(Service<AutoScript>().AutoAttackEnemyId, 0);
    Tap("BtnShowInfoTarger");
    EXPECT_FALSE(Shows("lockImg"));
    EXPECT_EQ(Service<AutoScript>().AutoAttackEnemyId, 0);

    EnterBattle(TypeBattle::DOANH_TRAI);
    Spawn(MyPlace + 200);
    Tap("BtnShowInfoTarger");
    WaitFor(Text("Không thể khóa quái"));
    EXPECT_EQ(Service<AutoScript>().AutoAttackEnemyId, 0);
}

TEST_F(HudJourney, TheAutoToggleOpensTheSettingsAndStopsAtOnce) {
    Tap("AutoAttackSwich");
    EXPECT_FALSE(Game().AutoPlay().IsRunning());
    Tap("btnAuto");
    EXPECT_TRUE(Game().AutoPlay().IsRunning());
    EXPECT_EQ(Game().IsCantGetInput(), 0);
    // The first tap on the switch only opened the settings. While auto-play runs, the same switch
    // stops it with no further step.
    Tap("AutoAttackSwich");
    EXPECT_FALSE(Game().AutoPlay().IsRunning());
}

TEST_F(HudJourney, TimedItemsCountDownAndGo) {
    // Times are in milliseconds: 3,000 shows as 3s and 125,000 as 2m, its 5 seconds dropped, while
    // the 400 of the third item does not show.
    Hear(CMDClient::TIME_ITEMS, {{{252, 3'000}, {253, 125'000}, {254, 400}}});
    EXPECT_EQ(TextOf("BuffIconHolderTrans"), "3s 2m");
    Wait(3s);
    EXPECT_EQ(TextOf("BuffIconHolderTrans"), "2m");
    // A new list replaces the old one: item 253 had about 122 seconds left, yet only the 7,200,000
    // ms of item 254 remain, shown as 2h.
    Hear(CMDClient::TIME_ITEMS, {{{254, 7'200'000}}});
    EXPECT_EQ(TextOf("BuffIconHolderTrans"), "2h");
}

TEST_F(HudJourney, TheMenuAndTheTrackerFoldAwayAndComeBack) {
    Tap("PanelBtnFunction/btnClose");
    Wait(300ms);
    EXPECT_FALSE(Shows(Text("Nhân vật")));
    EXPECT_FALSE(Shows(Text("Lò rèn")));

    // The row loses a button while it is folded.
    Hear(CMDClient::VIP_DATA, {.listTanThus = {501, 502, 503, 504, 505}});
    // Unfolding must bring back the buttons that still belong in the row, but not the one removed
    // in the meantime.
    Tap("PanelBtnFunction/btnClose");
    Wait(300ms);
    EXPECT_TRUE(Shows(Text("Lò rèn")));
    EXPECT_FALSE(Shows(Text("Tân thủ")));

    Tap("btnSize");
    WaitUntilGone("btnTodoi");
    Tap("btnSize");
    WaitFor("btnTodoi");

    Tap(Text("Nhân vật"));
    EXPECT_EQ(TextOf("PanelMoney/txtSilver"), "100,000");
}

TEST_F(HudJourney, PartyRowsFollowEveryChangeAndShowNamesLiterally) {
    Tap("btnTodoi");
    // Opening the tab asks the server for the party once; until an answer names one, the search
    // button shows.
    EXPECT_EQ(Asked(Request::GetInfoToDoi), 1u);
    EXPECT_TRUE(Shows("btnTimToDoi"));

    Hear(CMDClient::INFO_TO_DOI, Party({"Lan"}));
    EXPECT_EQ(TextOf("openPopupToDoi"), "Tester 1 Lan 9");
    EXPECT_FALSE(Shows("btnTimToDoi"));

    // The tags are part of the player's name and must be printed, not read as markup.
    Hear(CMDClient::INFO_TO_DOI, Party({"<b>Mai</b>"}));
    EXPECT_EQ(TextOf("openPopupToDoi"), "Tester 1 <b>Mai</b> 9");

    Hear(CMDClient::INFO_TO_DOI, Party({"a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_THAT(TextOf("openPopupToDoi"), HasSubstr("a 9 b 9"));

    Hear(CMDClient::DISBAN_TO_DOI);
    EXPECT_FALSE(Shows("openPopupToDoi"));
    EXPECT_TRUE(Shows("btnTimToDoi"));
}

TEST_F(HudJourney, ABattleModeTakesOverTheTrackerUntilThePlayerIsBack) {
    EnterBattle(TypeBattle::DAI_CHIEN_GIA_TOC);
    // The 30,000 ms have begun to run down when the text is read, and whole seconds are shown,
    // hence 29; in the same way 17,000 gives 16 below and 14 two seconds later.
    Hear(CMDClient::UPDATE_STATE_BATTLE, {.typeBattle = 6, .State = 4, .Time = 30'000, .Type = 2, .nameMap = "Đồi"});
    Hear(CMDClient::NUM_PLAYER_GIA_TOC_DC, {{{1, 5}}});
    // The second list has an entry for each side, read as 3/5 and 4/6, and takes the place of the
    // first.
    Hear(CMDClient::NUM_PLAYER_GIA_TOC_DC, {{{3, 5}, {4, 6}}});
    for (const char* line : {"Bang hội đại chiến", "- Vòng: 2", "00:00:29 giây", "- Đồi", "Ta: 3/5", "Địch: 4/6"}) {
        EXPECT_THAT(TextOf("scrollPhoBan"), HasSubstr(line));
    }

    Hear(CMDClient::UPDATE_STATE_BATTLE, {.typeBattle = 6, .State = 2, .Time = 17'000});
    EXPECT_EQ(TextOf("scrollPhoBan"), "Bang hội đại chiến");
    EXPECT_EQ(TextOf("phoBanTimeCountUI"), "00:00:16");
    Wait(2s);
    EXPECT_EQ(TextOf("phoBanTimeCountUI"), "14s");

    // Sent home while looking at the party.
    Tap("btnTodoi");
    OnServer([](auto&, sandbox::Session& me) { sandbox::SendHome(me); });
    AwaitMap(*this);
    // The tracker's ordinary buttons must return even though the party tab was the last one
    // chosen.
    EXPECT_TRUE(Shows("btnNhiemvu"));
    EXPECT_FALSE(Shows("btnThoatPhoBan"));
    EXPECT_FALSE(Shows("txtTime1"));
}

TEST_F(HudJourney, AWorldBossFightHasItsOwnFrameAndBoard) {
    EnterBattle(TypeBattle::SAN_BOSS_OMEGA);
    Spawn(MyPlace + 300);
    EXPECT_THAT(TextOf("targetBossTGUiObj"), HasSubstr("Boss Thế Giới - "));
    EXPECT_FALSE(Shows("PanelBtnFunction"));
    EXPECT_FALSE(Shows("PanelNhiemVuVaToDoi"));

    // The last entry is the player's own line: its name field carries the rank, 7, and its number
    // the damage, 12. The entries before it are the ranking, where 1500 is shortened to 1k5 and
    // 900 stays as it is.
    Hear(CMDClient::TOP_DAME_OMEGA, {{{1500, "<b>An"}, {900, "Bo"}, {12, "7"}}});
    EXPECT_THAT(TextOf("PanelPbBoss"), HasSubstr("1 <b>An 1k5 2 Bo 900 Xh: 7 Sát Thương: 12"));
    // With the player's own line alone the ranking is empty, so the earlier rows must be cleared.
    Hear(CMDClient::TOP_DAME_OMEGA, {{{40, "1"}}});
    EXPECT_THAT(TextOf("PanelPbBoss"), Not(HasSubstr("Bo")));

    Tap("exitPb");
    Tap(Text("Đồng ý"));
    WaitFor("PanelNhiemVuVaToDoi");
    EXPECT_FALSE(Shows("PanelPbBoss"));
}

TEST_F(HudJourney, TheTickerRunsEachAnnouncementTwiceInOrder) {
    // Sent without waiting, so that the second announcement arrives while the first is still due
    // and has to queue.
    Server().Send(CMDClient::SERVER_NOTICE_RUNTEXT, {"<color=yellow>Một</color>"});
    Hear(CMDClient::SERVER_NOTICE_RUNTEXT, {"Hai"});
    std::vector<std::string> crossings;
    Node& line = WaitFor("serverNoteText");
    // The text runs to the left, so a jump to the right marks a new crossing. The starting value
    // of -1e6 makes the first frame count as one. The limit of 9 ends the loop if the line never
    // goes away, and is above the 4 expected, so extra runs would be noticed.
    for (float lastX = -1e6f; line.IsActiveInHierarchy() && crossings.size() < 9; RunFrame()) {
        if (std::exchange(lastX, line.Position().x) < line.Position().x) {
            crossings.push_back(line.GetComponent<Label>()->VisibleText());
        }
    }
    EXPECT_THAT(crossings, testing::ElementsAre("Một", "Một", "Hai", "Hai"));

    // Once the queue has run dry and the line is hidden, a new announcement must start it again.
    Hear(CMDClient::SERVER_NOTICE_RUNTEXT, {"Ba"});
    WaitFor(Text("Ba"));
}

TEST_F(HudJourney, TheMapsCornerTellsOfOpenBattlesAndOfABoss) {
    const auto shortcuts = [] { return Screen::Matches("btnRedotAction").size(); };
    Ui().RedDots().AddDotActionToList(15);
    // Kind 15 gives no shortcut in the corner, whereas 10 and 19 give one each.
    EXPECT_EQ(shortcuts(), 0u);
    Ui().RedDots().AddDotActionToList(10);
    Ui().RedDots().AddDotActionToList(19);
    EXPECT_EQ(shortcuts(), 2u);

    // A second boss restarts the banner's ten seconds.
    for (int boss = 0; boss < 2; ++boss) {
        Spawn(MyPlace + 900, {.kind = 9, .type = TypeEnemy::WorldEnemy, .patrols = false});
        Wait(8s);
        EXPECT_TRUE(Shows("thongBaoBossNoticeObj"));
    }
    // The second boss came about 8 seconds ago, so some 2 of its ten seconds are left. Without the
    // restart the banner would have gone before the check at 16 seconds.
    WaitUntilGone("thongBaoBossNoticeObj", 4s);
}

TEST_F(HudJourney, ThePlayerChangesToAVipArea) {
    Tap("BtnChangeRooms");
    WaitFor(Text("Khu vực: 1"));
    Tap("btnRoomVip");
    // The tab waits for its list before it can be asked again.
    const Button& vip = *WaitFor("btnRoomVip").GetComponent<Button>();
    EXPECT_FALSE(vip.IsInteractable());
    WaitUntil([] { return Screen::Matches("Btns").size() == 5; }, "five areas");
    EXPECT_TRUE(vip.IsInteractable());
    // The areas' numbers share one node name, so the right one is found by its text and tapped by
    // its place on the screen.
    for (Node* number : Screen::Matches("TxtIndexs")) {
        if (Screen::TextOf(*number) == "4") {
            TapAt(Service<UiSystem>().VisibleRect(*number)->Center());
        }
    }
    WaitFor(Text("Khu: 4"));
    EXPECT_EQ(Game().Map().TypeMapCurrent(), TypeBattle::NORMAL_VIP);
    EXPECT_EQ(Game().IsCantGetInput(), 0);
}

TEST_F(HudJourney, TheRadarAsksForTheChosenOrb) {
    Ui().Popups().ShowPopupTeleRadarBichlam();
    Tap(Text("3 sao"));
    ASSERT_EQ(Asked(Request::TeleByRadarBichlam), 1u);
    EXPECT_EQ(Server().Requests(Request::TeleByRadarBichlam)[0].Value, 413);
    EXPECT_FALSE(Shows("PopupTeleSVBichlam"));
}

TEST_F(HudJourney, TheFallenRiseInPlaceOrAtHome) {
    Die();
    Ui().Screens().CloseAllPopup();
    // The popup is left twice, through CloseAllPopup and through btnWait, and btnDie has to lead
    // back to it both times.
    Tap("btnDie");
    Tap("btnWait");
    Tap("btnDie");
    Tap("btnRev");
    WaitUntilGone("DiePopup");
    // MyPlace is in the server's units, 100 to one unit of MyX.
    EXPECT_NEAR(MyX(), MyPlace / 100.0f, 0.5f);

    Die();
    Tap("btnDie");
    EXPECT_EQ(TextOf("btnFreeRev"), "Về làng (30s)");
    Tap("btnFreeRev");
    WaitUntilGone("DiePopup");
    AwaitMap(*this);
    EXPECT_EQ(FillOf("hpImage"), 1);
    EXPECT_EQ(Game().IsCantGetInput(), 0);
    // Only the second death went home by this request; rising in place did not send it.
    EXPECT_EQ(Asked(Request::PlayerFreeRev), 1u);
}

TEST_F(HudJourney, TheFallenGoHomeByThemselvesExceptInSomeBattles) {
    // With frames of 100 ms, half a minute takes 300 of them.
    frameTime = 100ms;
    Die();
    Wait(30s);
    // The countdown is not quite over at 30 seconds; the request must come within the 2 seconds
    // after that.
    EXPECT_EQ(Asked(Request::PlayerFreeRev), 0u);
    WaitUntilGone("DiePopup", 2s);
    EXPECT_EQ(Asked(Request::PlayerFreeRev), 1u);
    AwaitMap(*this);

    EnterBattle(TypeBattle::TIEU_DOI_CHIEN);
    Die();
    Wait(33s);
    Tap("btnDie");
    EXPECT_EQ(TextOf("btnFreeRev"), "Về làng (0s)");
    // The countdown has passed 30 seconds and stands at 0, yet the count is still the 1 of the
    // first death: here the player has to choose.
    EXPECT_EQ(Asked(Request::PlayerFreeRev), 1u);
}

/// With everything on show at once, on each shape of screen.
class HudLayoutJourney : public HudJourney, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The size has to be in the settings before the base's SetUp runs, which starts from them.
    void SetUp() override {
        std::tie(settings.window.width, settings.window.height) = GetParam();
        HudJourney::SetUp();
    }
};

TEST_P(HudLayoutJourney, NoPanelOverlapsAnotherOrLeavesTheScreen) {
    // Long names, a nine-digit health and many timers and shortcuts stretch the panels, since an
    // overlap is likeliest when they are full.
    Spawn(MyPlace + 500, {.kind = 9, .type = TypeEnemy::WorldEnemy, .patrols = false, .hp = 123'456'789});
    Tap("btnTodoi");
    Tap("btnShowOffUi");
    Hear(CMDClient::INFO_TO_DOI, Party({"Lan", "MotCaiTenRatDai", "Mai", "Cúc", "Trúc"}));
    Hear(CMDClient::TIME_ITEMS, {{{252, 30'000}, {253, 1'250'000}, {254, 40'000'000}}});
    Hear(CMDClient::SERVER_NOTICE_RUNTEXT, {"<color=yellow>Boss</color> vừa xuất hiện tại Làng Tre Xanh"});
    for (const int kind : {10, 11, 12, 13, 14, 17, 18, 19}) {
        Ui().RedDots().AddDotActionToList(kind);
    }
    Ui().Hud().UpdateTimePhoBan(600);
    Ui().Hud().panelMiniMap->ShowThongBaoKhuVucCoVeTinh(2);
    Wait(2s);

    std::vector<std::pair<std::string, Rect>> placed;
    for (const char* name :
         {"BtnShowPopup", "BuffIconHolderTrans", "UeThoInfoObj", "targetUiObj", "time2Obj", "holderBtnRect",
          "holderBtnRect1", "MapCorner", "thongBaoBossNoticeObj", "PanelServerNote", "PanelNhiemVuVaToDoi", "btnSize",
          "joystickBackground", "BtnChangeTarget", "btnHeal", "bgrect"}) {
        // Each rectangle is shrunk by one unit, so panels that merely touch do not count as
        // overlapping.
        const Rect rect = WaitFor(name).GetComponent<Widget>()->CanvasRect().Expanded(-1);
        const Rect screen = Rect::FromCenter({}, Service<UiSystem>().CanvasSize());
        EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << name;
        // Comparing with the panels placed so far takes each pair once: 16 names give 120 pairs.
        for (const auto& [other, otherRect] : placed) {
            EXPECT_FALSE(rect.Overlaps(otherRect)) << name << " and " << other;
        }
        placed.emplace_back(name, rect);
    }
}

TEST_P(HudLayoutJourney, TheTrackerHoldsTheWholeFirstMissionAboveTheJoystick) {
    // The story's first mission, none of its eight steps done yet.
    MissionDataPB first{.currentMissionId = 1};
    for (std::int32_t step = 0; step < 8; ++step) {
        first.listChildMissions.push_back({step, 1, 0});
    }
    Hear(CMDClient::MISSION_DATA, first);
    WaitUntil([this] { return TextOf("_textNvChinh").starts_with("Chính: Lời gọi lên đường"); }, "the mission");
    EXPECT_THAT(TextOf("_textNvChinh"), HasSubstr("Chưa nhận"));

    const auto rectOf = [this](const char* name) { return WaitFor(name).GetComponent<Widget>()->CanvasRect(); };
    // The view is widened by one unit, so that rounding at its edge does not count as text running
    // out.
    const Rect view = rectOf("scrollLog").Expanded(1);
    const Rect text = rectOf("_textNvChinh");
    EXPECT_TRUE(view.Contains(text.min) && view.Contains(text.max)) << "lines run out of the panel";
    EXPECT_FALSE(view.Overlaps(rectOf("joystickBackground")));
}

TEST_P(HudLayoutJourney, AWindowsMoneyBarLeavesTheMapNameAndThePortraitClear) {
    Tap(Text("Nhân vật"));
    const auto rectOf = [this](const char* name) { return WaitFor(name).GetComponent<Widget>()->CanvasRect(); };
    const Rect money = rectOf("PanelMoney");
    const Rect screen = Rect::FromCenter({}, Service<UiSystem>().CanvasSize());
    EXPECT_TRUE(screen.Contains(money.min) && screen.Contains(money.max));
    for (const char* name : {"MapCorner", "BtnShowPopup"}) {
        EXPECT_FALSE(money.Overlaps(rectOf(name))) << name;
    }
}

TEST_P(HudLayoutJourney, EveryWindowWithTheMoneyBarShowsItsTitleBelowIt) {
    const Rect screen = Rect::FromCenter({}, Service<UiSystem>().CanvasSize());
    // What the bar lies over is hidden while it shows: the menu, and the target's panel, which the bar would cut.
    const auto covered = [] {
        // Hidden here means an alpha of 0, not an inactive node, so the alphas are what is
        // compared: the menu's first, then the target panel's.
        Node& target = *Ui().Hud().panelInfoCharacter->GetNode().FindByName("targetUiObj");
        return std::vector{Ui().Hud().panelBtnFunction->GetNode().GetComponent<Widget>()->Alpha(),
                           Widget::Of(target).Alpha()};
    };
    std::set<std::string_view> carriers;
    for (const PopupRow& row : Ui().Popups().Rows()) {
        // Rows of other layers are passed over; each remaining window is opened, measured and
        // closed before the next.
        if (row.layer != PopupLayer::Popups) {
            continue;
        }
        Ui().Popups().Show(row);
        Wait(3 * FrameTime);
        PopupBase* popup = Ui().Popups().Find(row);
        // A window that cannot be found, or has no bar, skips the measurements but is still closed
        // and checked for leaving the menu and target visible.
        Node* bar = popup ? popup->GetNode().FindByName("PanelMoney") : nullptr;
        if (bar && bar->IsActiveInHierarchy()) {
            carriers.insert(row.component);
            const Rect money = bar->GetComponent<Widget>()->CanvasRect();
            const Node* title = popup->GetNode().FindByName("txtTitle");
            // Fatal, because the title is dereferenced next.
            ASSERT_TRUE(title && title->IsActiveInHierarchy()) << row.component << " has no title";
            const Rect ribbon = title->GetComponent<Widget>()->CanvasRect();
            EXPECT_FALSE(ribbon.Overlaps(money)) << row.component;
            const Rect frame = popup->GetNode().FindByName("Frame")->GetComponent<Widget>()->CanvasRect();
            EXPECT_TRUE(screen.Contains(frame.min) && screen.Contains(frame.max)) << row.component;
            EXPECT_EQ(covered(), (std::vector<float>{0, 0})) << row.component;
        }
        Ui().Screens().CloseAllPopup();
        Wait(1s); // some fold away first
        EXPECT_EQ(covered(), (std::vector<float>{1, 1})) << row.component;
    }
    // Without this the test would pass even if no window showed the bar and nothing had been
    // measured.
    EXPECT_THAT(carriers, testing::IsSupersetOf({"PopupCharacter", "PopupKyGui", "PopupShop", "PopupCuongHoa"}));
}

// The shapes go from 4:3 through 16:9 in two sizes to a long 2340 by 1080; each of the four layout
// tests runs on all of them.
INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutJourney,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720), std::pair(1920, 1080),
                                         std::pair(2340, 1080)));

} // namespace
} // namespace solvarin
