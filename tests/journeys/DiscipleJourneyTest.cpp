#include "characters/disciples/UeThoManager.hpp"
#include "characters/disciples/UeThoVisual.hpp"
#include "characters/visual/overhead/BuffIcons.hpp"
#include "combat/autoplay/AutoPlayControl.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "protocol/Records.hpp"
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
    static UeTho& DiscipleOf(std::int64_t master) { return *Ref<UeTho>(Game().UeThos().GetUeTho(master)); }
    static UeTho& Mine() { return DiscipleOf(Me().GetPlayerID()); }
    static const DeTuData& OnScreens() { return *Ui().Disciples().Get_UeTho(Mine().GetID()); }
    static float Gap() { return Distance(Mine().GetTransform()->Position(), Game().Me().body->Position()); }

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

    Spawn(MyPlace + 400);
    WaitUntil([] { return Mine().GetVisual()->GetState() == State::Attack; }, "its next attack");
    WoundMine(1'000'000);
    WaitUntil([] { return Mine().IsDie(); }, "its death");
    Wait(1s);
    Server().ForgetRequests();
    Wait(10s);
    EXPECT_EQ(Mine().GetVisual()->GetState(), State::Die);
    EXPECT_EQ(OnScreens().currentHp(), 0);
    EXPECT_TRUE(Server().Requests(Request::PlayerCreateBulletDeTu).empty());

    WaitUntil([] { return !Mine().IsDie(); }, "its return", 15s);
    EXPECT_EQ(OnScreens().currentHp(), OnScreens().maxHp());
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
    const int monsters = Game().Enemies().Count();
    WaitUntil([=] { return Game().Enemies().Count() <= monsters - 5; }, "five kills", 120s);
    EXPECT_GT(Gap(), 10);
}

TEST_F(DiscipleJourney, IsGivenOneBeanInTenSeconds) {
    for (int wound = 0; wound < 3; ++wound) {
        WoundMine(OnScreens().currentHp() / 2);
        Wait(1s);
    }
    EXPECT_EQ(Server().Requests(Request::DeTuUseItem).size(), 1u);
    EXPECT_EQ(OnScreens().currentHp(), OnScreens().maxHp() - OnScreens().maxHp() / 2 - OnScreens().maxHp() / 4);
}

TEST_F(DiscipleJourney, AnotherPlayersDiscipleIsSeenAndSelected) {
    sandbox::Bot& other = Invite("BanHien", MyPlace + 700);
    const UeTho& theirs = DiscipleOf(other.Id());

    const Vec2 goal = Game().Me().body->Position() + Vec2{4, 0};
    other.Send(Request::DeTuMoveToTarget, {theirs.GetID(), 0, Truncate(goal.x * 100), Truncate(goal.y * 100)});
    WaitUntil([&] { return Distance(theirs.GetTransform()->Position(), goal) < 0.1f; }, "its arrival");
    TapWorld(goal + Vec2{0, 1});
    EXPECT_EQ(Game().OnClick().IdTargetCurrent(), theirs.GetID());
    Afflict(theirs.GetID(), EffectType::ZSKILL_CHANGE_SKIN, 1s, 10500);
    WaitUntil([&] { return theirs.GetVisual()->GetStateHoaKhi(); }, "its beast's shape");
    WaitUntil([&] { return !theirs.GetVisual()->GetStateHoaKhi(); }, "its own shape");

    other.Send(Request::PlayerCreateBulletDeTu,
               {.playerId = theirs.GetID(), .idSkill = 11, .enemyId = Spawn(MyPlace + 900)});
    WaitUntil([&] { return theirs.GetVisual()->GetState() == State::Attack; }, "its attack");

    Dismiss();
    WaitUntil([] { return Game().UeThos().Count() == 1; }, "its leaving");
}

TEST_F(DiscipleJourney, TheIconOfItsEffectGoesWhenTheEffectEnds) {
    const auto icons = [] {
        const Node& row = Mine().GetVisual()->GetNode().GetComponentInChildren<BuffIcons>()->GetNode();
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
