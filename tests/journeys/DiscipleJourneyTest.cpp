/*
 * Drives the client through a disciple's life beside its master and checks both what the client
 * shows and what the server holds. The tests act by taps and keys, or change the sandbox directly
 * through OnServer, then wait until the client has caught up before they assert. The requests that
 * the server has recorded show what the client sent, so a check that nothing was sent depends on
 * what was recorded or forgotten earlier in the same test.
 */
#include "characters/disciples/UeThoManager.hpp"
#include "characters/disciples/UeThoVisual.hpp"
#include "characters/visual/overhead/BuffIcons.hpp"
#include "combat/autoplay/AutoPlayControl.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "protocol/Records.hpp"
#include "sandbox/world/Disciples.hpp"
#include "tests/combat/FightJourney.hpp"
#include "tools/drive/Routes.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/enemies/EnemyManager.hpp"

namespace solvarin {
namespace {

using State = Enum_StateUeTho;

class DiscipleJourney : public FightJourney {
protected:
    // Looks the disciple up anew at each call and dereferences it unchecked, so it must be out on
    // the client: once a test has sent it home or merged it, Mine(), OnScreens() and Gap() can't
    // be used until Count() has risen again.
    static UeTho& DiscipleOf(std::int64_t master) { return *Ref<UeTho>(Game().UeThos().GetUeTho(master)); }
    static UeTho& Mine() { return DiscipleOf(Me().GetPlayerID()); }
    // The record behind the interface's list, as the client knows it; the server's own figures are
    // read through OnServer.
    static const DeTuData& OnScreens() { return *Ui().Disciples().Get_UeTho(Mine().GetID()); }
    static float Gap() { return Distance(Mine().GetTransform()->Position(), Game().Me().body->Position()); }

    // The id is read from the client before the server's fighter is sought by it, so the wound
    // reaches the client only as news from the server.
    void WoundMine(std::int64_t damage) {
        const std::int64_t id = Mine().GetID();
        OnServer([&](sandbox::Game& game, auto&) { Wound(game, *FindFighter(game, room, id), damage); });
    }
};

TEST_F(DiscipleJourney, FollowsItsMasterThroughTheGate) {
    WaitFor(Text("Đi đâu vậy ba?"));
    PressKey(Key::D, 2s);
    Wait(3s);
    EXPECT_LE(Gap(), 5);
    EXPECT_FALSE(Server().Requests(Request::DeTuMoveToTarget).empty());
    EXPECT_FALSE(Server().Requests(Request::UpdatePositionDeTu).empty());

    HoldKey(Key::D);
    WaitUntil([] { return Game().Map().idMapCurrent == 1; }, "the next map", 20s);
    ReleaseKey(Key::D);
    AwaitMap(*this);
    PressKey(Key::D, 2s);
    Wait(3s);
    EXPECT_EQ(Game().UeThos().Count(), 1);
    EXPECT_LE(Gap(), 5);
    // Across both maps it has only followed, so not one shot may have been sent for it.
    EXPECT_TRUE(Server().Requests(Request::PlayerCreateBulletDeTu).empty());
}

TEST_F(DiscipleJourney, FightsDiesAndComesBack) {
    Game().AutoPlay().SetThreshUeThoAutoUseHp(0);
    const std::int64_t exp = OnScreens().exp;
    Spawn(MyPlace + 700, {.patrols = false, .hp = 60});
    Tap("btnShowOffUi");
    Tap("btnSetUeThoDef");
    WaitFor(Text("Chơi đi tui lo"));
    WaitUntil([] { return Mine().GetVisual()->GetState() == State::Attack; }, "its attack");
    WaitUntil([&] { return OnScreens().exp > exp; }, "its kill", 30s);

    // A second monster keeps it fighting, so that death interrupts an attack and the silence
    // checked afterwards means something.
    Spawn(MyPlace + 400);
    WaitUntil([] { return Mine().GetVisual()->GetState() == State::Attack; }, "its next attack");
    WoundMine(1'000'000);
    WaitUntil([] { return Mine().IsDie(); }, "its death");
    // The second lets whatever was already under way arrive before the requests are forgotten; the
    // ten that follow must then bring no shot from the dead disciple.
    Wait(1s);
    Server().ForgetRequests();
    Wait(10s);
    EXPECT_EQ(Mine().GetVisual()->GetState(), State::Die);
    EXPECT_EQ(OnScreens().currentHp(), 0);
    EXPECT_TRUE(Server().Requests(Request::PlayerCreateBulletDeTu).empty());

    WaitUntil([] { return !Mine().IsDie(); }, "its return", 15s);
    EXPECT_EQ(OnScreens().currentHp(), OnScreens().maxHp());
    // It was guarding when it died but comes back following, so it has to be told to guard again
    // before it attacks.
    EXPECT_TRUE(Shows("statusFollowUeTho")) << "the frame shows the mode that the server has given it";
    Tap("btnSetUeThoDef");
    EXPECT_FALSE(Shows("statusFollowUeTho"));
    WaitUntil([] { return Mine().GetVisual()->GetState() == State::Attack; }, "its attack after the return");
}

TEST_F(DiscipleJourney, ClearsAFieldByItselfWhenToldToAttack) {
    Tap("btnShowOffUi");
    OnServer([](sandbox::Game&, sandbox::Session& me) { JoinRoom(me, {.mapId = 1}); });
    WaitUntil([] { return Game().Map().idMapCurrent == 1; }, "the field");
    AwaitMap(*this);
    Tap("btnSetUeThoAtk");
    WaitFor(Text("Oánh nó thiệt hả?"));

    frameTime = 60ms;
    // Counted once the field is ready, as the goal is relative: with 12 monsters the wait ends at
    // 7.
    const int monsters = Game().Enemies().Count();
    WaitUntil([=] { return Game().Enemies().Count() <= monsters - 5; }, "five kills", 120s);
    // A following disciple stays within 5 of its master; more than 10 shows that it went hunting
    // by itself.
    EXPECT_GT(Gap(), 10);
}

TEST_F(DiscipleJourney, IsGivenOneBeanInTenSeconds) {
    for (int wound = 0; wound < 3; ++wound) {
        WoundMine(OnScreens().currentHp() / 2);
        Wait(1s);
    }
    EXPECT_EQ(Server().Requests(Request::DeTuUseItem).size(), 1u);
    // With 1000 at most, the first wound leaves 500 and the bean restores 1000. The second leaves
    // 500 and the third, half of that, leaves 250, with no further bean: 1000 - 500 - 250.
    EXPECT_EQ(OnScreens().currentHp(), OnScreens().maxHp() - OnScreens().maxHp() / 2 - OnScreens().maxHp() / 4);
}

TEST_F(DiscipleJourney, ObeysEachCommandOfItsPopup) {
    // Asks the server, so that a command counts as obeyed only when it has arrived there, whatever
    // the client's buttons show.
    const auto mode = [this] {
        sandbox::DiscipleMode now{};
        OnServer([&](sandbox::Game&, sandbox::Session& me) { now = me.Me().State<sandbox::Companion>().mode; });
        return now;
    };
    // Waiting for the popup to go keeps the next command from finding the old one still open.
    const auto command = [this](const char* button) {
        Tap("btnShowInfo");
        WaitFor("PopupInfoDeTu");
        Tap(button);
        WaitUntilGone("PopupInfoDeTu");
    };
    Tap("btnShowInfo");
    EXPECT_EQ(TextOf("txtHP"), std::to_string(OnScreens().maxHp()));
    EXPECT_EQ(TextOf("txtSucManh"), std::to_string(OnScreens().exp));
    Tap("PopupInfoDeTu/btnClose");

    command("btnTancong");
    WaitFor(Text("Oánh nó thiệt hả?"));
    EXPECT_EQ(mode(), sandbox::DiscipleMode::Attack);
    EXPECT_TRUE(Shows("statusAtkUeTho"));
    EXPECT_FALSE(Ui().Disciples().GetDTBaoVe());

    // Guarding its master, it fights what comes near.
    const std::int32_t monster = Spawn(MyPlace + 400);
    command("btnBaove");
    EXPECT_EQ(mode(), sandbox::DiscipleMode::Defend);
    EXPECT_TRUE(Ui().Disciples().GetDTBaoVe());
    EXPECT_TRUE(Shows("statusDefUeTho"));
    WaitUntil([] { return Mine().GetVisual()->GetState() == State::Attack; }, "its attack");
    // With the monsters gone on both sides, no fight can hold the disciple back when it is told to
    // follow.
    OnServer([&](sandbox::Game& game, auto&) { sandbox::RemoveMonsters(game, room); });
    WaitUntil([=] { return !Game().Enemies().CheckExists(monster); }, "the monster gone");

    command("btnDitheo");
    EXPECT_EQ(mode(), sandbox::DiscipleMode::Follow);
    EXPECT_FALSE(Ui().Disciples().GetDTBaoVe());
    EXPECT_TRUE(Shows("statusFollowUeTho"));
    // The guard's status shows while it follows too, so it is the follow status that tells this
    // mode apart.
    EXPECT_TRUE(Shows("statusDefUeTho"));
    PressKey(Key::D, 2s);
    Wait(3s);
    EXPECT_LE(Gap(), 5);

    command("btnVenha");
    WaitUntil([] { return Game().UeThos().Count() == 0; }, "the disciple gone home");
    // Starts at a value that the check would refuse, so the 0 must have come from the server.
    std::int64_t out = -1;
    OnServer([&](sandbox::Game&, sandbox::Session& me) { out = me.Me().activeDisciple; });
    EXPECT_EQ(out, 0);

    // Called out again, it merges with its master.
    OnServer([](sandbox::Game& game, sandbox::Session& me) {
        me.Me().activeDisciple = me.Me().disciples.front().Id;
        sandbox::ShowDisciple(game, me.Me());
    });
    WaitUntil([] { return Game().UeThos().Count() == 1; }, "the disciple back");
    command("btnHopthe");
    WaitUntil([] { return Game().UeThos().Count() == 0; }, "the merge");
    // Going home empties the client's list as well; only the mode and the request prove a merge.
    EXPECT_EQ(mode(), sandbox::DiscipleMode::Fused);
    EXPECT_FALSE(Server().Requests(Request::HopThePlayerNormal).empty());
}

TEST_F(DiscipleJourney, AnotherPlayersDiscipleIsSeenAndSelected) {
    sandbox::Bot& other = Invite("BanHien", MyPlace + 700);
    const UeTho& theirs = DiscipleOf(other.Id());

    const Vec2 goal = Game().Me().body->Position() + Vec2{4, 0};
    // Positions travel as whole hundredths: 12.345 is sent as 1234. The arrival is therefore
    // checked with a tolerance of 0.1 and not for equality.
    other.Send(Request::DeTuMoveToTarget, {theirs.GetID(), 0, Truncate(goal.x * 100), Truncate(goal.y * 100)});
    WaitUntil([&] { return Distance(theirs.GetTransform()->Position(), goal) < 0.1f; }, "its arrival");
    TapWorld(goal + Vec2{0, 1});
    EXPECT_EQ(Game().OnClick().IdTargetCurrent(), theirs.GetID());
    // A cast at it names the whole id, which 32 bits cannot hold.
    ASSERT_GT(theirs.GetID(), std::int64_t{1} << 32);
    Game().OnClick().WhenCreateSkillLocal(101);
    Game().OnClick().WhenCreateBiThuatLocal(101);
    Wait(3 * FrameTime);
    for (const auto request : {Request::SendInfoCreateBullet, Request::SendInfoCreateBulletBiThuat}) {
        // Asserted, not expected, because front() on an empty list would be undefined.
        ASSERT_EQ(Server().Requests(request).size(), 1);
        EXPECT_EQ(Server().Requests(request).front().deTuId, theirs.GetID());
    }
    Afflict(theirs.GetID(), EffectType::ZSKILL_CHANGE_SKIN, 1s, 10500);
    WaitUntil([&] { return theirs.GetVisual()->GetStateHoaKhi(); }, "its beast's shape");
    WaitUntil([&] { return !theirs.GetVisual()->GetStateHoaKhi(); }, "its own shape");

    // The shooter named here is the disciple, by its own id, though its master sends the request.
    other.Send(Request::PlayerCreateBulletDeTu,
               {.playerId = theirs.GetID(), .idSkill = 11, .enemyId = Spawn(MyPlace + 900)});
    WaitUntil([&] { return theirs.GetVisual()->GetState() == State::Attack; }, "its attack");

    Dismiss();
    // The one that remains is the player's own disciple.
    WaitUntil([] { return Game().UeThos().Count() == 1; }, "its leaving");
}

TEST_F(DiscipleJourney, TheIconOfItsEffectGoesWhenTheEffectEnds) {
    const auto icons = [] {
        const Node& row = Mine().GetVisual()->GetNode().GetComponentInChildren<BuffIcons>()->GetNode();
        // Only active renderers count, so an icon that is merely switched off is taken as gone.
        return row.GetComponentsInChildren<SpriteRenderer>(Search::ActiveOnly).size();
    };
    ASSERT_EQ(icons(), 0u);
    // Only the client hears of it, so that its own clock ends it.
    Server().Send(CMDClient::UPDATE_TIME_EFFECT, {static_cast<std::int32_t>(EffectType::DOC), 500, Mine().GetID()});
    WaitUntil([&] { return icons() == 1; }, "the poison's icon");
    Wait(1s);
    EXPECT_EQ(icons(), 0u);
}

} // namespace
} // namespace solvarin
