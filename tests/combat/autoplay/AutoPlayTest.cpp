/*
 * Runs the automatic fighting mode against the sandbox and judges it by the requests it sends, the
 * target it picks and the settings it keeps. Auto() is the control that runs, while Settings() is
 * the AutoScript service that holds the options. Tests switch the mode on through the options
 * popup or directly with SetAutoFarm, let frames pass, and then look at both sides.
 */
#include "combat/autoplay/AutoPlayControl.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "core/catalogues/PkFlag.hpp"
#include "engine/Engine.hpp"
#include "engine/widgets/controls/Dropdown.hpp"
#include "engine/widgets/controls/Slider.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Vitals.hpp"
#include "tests/combat/FightJourney.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {
namespace {

class AutoPlayJourney : public FightJourney {
protected:
    static constexpr std::int32_t HuntingGround = 1;

    static AutoPlayControl& Auto() { return Game().AutoPlay(); }
    static AutoScript& Settings() { return Service<AutoScript>(); }

    template <class Control>
    Control& Find(const char* name) {
        return *WaitFor(name).GetComponent<Control>();
    }

    void SetHome(std::int32_t map, std::int32_t area) {
        Auto().SetAutoChangeMap(map);
        Auto().SetAutoChangeChannelMap(area);
    }

    // Counts the requests sent since the last ForgetRequests, not the potions missing from the
    // bag.
    std::size_t PotionsDrunk() { return Server().Requests(Request::UseItemResources).size(); }
    static bool IsOnMap(std::int32_t id) { return Game().Map().readyToPlay && Game().Map().idMapCurrent == id; }
};

TEST_F(AutoPlayJourney, FarmsForTenMinutesDrinksAndReturnsToItsMap) {
    OnServer([](sandbox::Game& game, auto&) { game.State<sandbox::Liveliness>() = {}; });
    SetHome(HuntingGround, AutoScript::VipAreas + 1);
    Ui().Popups().ShowTabAuto();
    Tap("btnAuto");
    WaitUntil([] { return IsOnMap(HuntingGround); }, "the way home");

    // With frames of 100 ms a simulated minute takes 600 of them.
    frameTime = 100ms;
    for (int minute = 0; minute < 10; ++minute) {
        SCOPED_TRACE(minute);
        // Compared minute by minute, so that a standstill in any one of them fails even if the
        // total has grown.
        const std::int64_t exp = Me().GetMyProperties().ExpCurrent;
        // Losing half the health gives a reason to drink; being sent home two minutes later makes
        // the mode find its way back. Experience must still rise within those same minutes.
        if (minute == 3) {
            OnServer(
                [](sandbox::Game& game, sandbox::Session& me) { sandbox::ChangeHp(game, me.Me(), -Me().CurHp() / 2); });
        } else if (minute == 5) {
            OnServer([](auto&, sandbox::Session& me) { sandbox::SendHome(me); });
        }
        Wait(60s);
        EXPECT_GT(Me().GetMyProperties().ExpCurrent, exp);
    }
    EXPECT_TRUE(IsOnMap(HuntingGround));
    EXPECT_TRUE(Auto().IsRunning());
    EXPECT_GT(PotionsDrunk(), 0u);
    // Ten minutes are 600 s, so 30 requests mean one every 20 s, with two either way for the ends.
    EXPECT_NEAR(Server().RequestBodies(Request::PlayerGetInfoCooldownAll).size(), 30, 2);
}

TEST_F(AutoPlayJourney, LowKiAloneDrinksAtMostEveryElevenSeconds) {
    Auto().SetAutoFarm(true);
    Wait(1s);
    EXPECT_EQ(PotionsDrunk(), 0u);
    // Mana is put back to 70% before each frame, since a potion would otherwise end the thirst.
    // Health is left alone.
    const auto thirstFor = [&](Milliseconds time) {
        for (; time > 0ms; time -= FrameTime) {
            Me().ChangeManaCurrent(Me().MaxMana() * 7 / 10);
            RunFrame();
        }
    };
    // The first potion comes within these 10.9 s and the second only once 11.1 s have passed,
    // which pins the pause between them to about 11 s.
    thirstFor(10'900ms);
    EXPECT_EQ(PotionsDrunk(), 1u);
    thirstFor(200ms);
    EXPECT_EQ(PotionsDrunk(), 2u);
    // The one threshold serves mana too. At 0 nothing counts as low, so 12 s, longer than a full
    // pause, bring no third potion.
    Auto().SetThreshAutoUseHp(0);
    thirstFor(12s);
    EXPECT_EQ(PotionsDrunk(), 2u);
}

TEST_F(AutoPlayJourney, WhatIsSwitchedOffStaysOff) {
    // A step by hand ends it, and new skills do not bring it back. It is started as a player starts it: switched
    // on from anywhere else, the HUD's toggle opens the options, which hold the keys.
    Ui().Popups().ShowTabAuto();
    Tap("btnAuto");
    ASSERT_TRUE(Auto().IsRunning());
    Auto().BatTatAutoDanhTra(true);
    PressKey(KeyBindings{}.VectorRight, 100ms);
    // This reads the stored settings again, which must neither restart the mode nor lose the
    // FightBack set above.
    Game().Loadout().CallChangeEquipSkill();
    EXPECT_FALSE(Auto().IsRunning());
    EXPECT_TRUE(Settings().FightBack);

    // While it waits to ask for its map.
    SetHome(HuntingGround, 3);
    Server().ForgetRequests();
    Auto().SetAutoFarm(true);
    // Switching off has to fall between the decision to travel and the request to join, so the
    // test waits for that state and not for a fixed time.
    WaitUntil([] { return Auto().State().OnAutoChangingMap; }, "the home check");
    Auto().SetAutoFarm(false);
    Wait(2s);
    EXPECT_TRUE(Server().Requests(Request::SendJoinRoom).empty());
    // The last word to the server must be that the mode is off.
    EXPECT_FALSE(Server().Requests(Request::PlayerActiveAutoAttack).back().Value);

    Me().GetProperties().idSaoDen = 1;
    Auto().SetAutoFarm(true);
    Wait(100ms);
    EXPECT_FALSE(Auto().IsRunning());
}

TEST_F(AutoPlayJourney, ANewLoadoutReadsTheStoredSettingsBack) {
    // Store writes under the player's id and leaves the live settings alone; the next two are
    // changed only in memory. The reload must therefore pick up the 40 and undo the other two.
    AutoScript::Store("ThreshUseHp", myId, 40);
    Settings().AutoPickUpType.Money = false;
    Settings().AutoUseHp = false;
    Game().Loadout().CallChangeEquipSkill();
    EXPECT_EQ(Settings().ThreshUseHp, 40);
    EXPECT_TRUE(Settings().AutoPickUpType.Money);
    EXPECT_TRUE(Settings().AutoUseHp);
    EXPECT_FALSE(Auto().IsRunning());

    // The same reload while the mode runs must not stop it.
    Auto().SetAutoFarm(true);
    Game().Loadout().CallChangeEquipSkill();
    EXPECT_TRUE(Auto().IsRunning());
}

TEST_F(AutoPlayJourney, KeepsToTheLockedKindAndTurnsOnAnAttacker) {
    // This one is nearer, 200 units away against the boar's 800, so only the lock on kind 3 can
    // explain the choice of the boar.
    Spawn(2200);
    const std::int32_t boar = Spawn(2800, {.kind = 3, .patrols = false, .hp = 100'000});
    Game().OnClick().CallSub_OffTarget();
    Auto().SetAutoChangeAtkEnemyLevel(3);
    Auto().SetAutoFarm(true);
    Wait(1s);
    EXPECT_EQ(TargetId(), boar);

    sandbox::Bot& attacker = Invite("Ác", 2500);
    // Hostile and closer than the boar, yet left alone until fighting back is switched on.
    attacker.Send(Request::PlayerSetFlagId, {PkFlag::AllOut});
    Wait(1s);
    EXPECT_EQ(TargetId(), boar);
    Auto().BatTatAutoDanhTra(true);
    Wait(1s);
    EXPECT_EQ(TargetId(), attacker.Id());
}

TEST_F(AutoPlayJourney, TheOptionsAreKeptForTheNextVisit) {
    Auto().SetAutoFarm(true);
    Ui().Popups().ShowTabAuto();
    EXPECT_FALSE(Shows("selectChannel"));
    // As a float 0.29 lies slightly below its decimal value, so a percentage that was cut instead
    // of rounded could show 28.
    Find<Slider>("sliderAutoUse").SetValue(0.29f);
    EXPECT_EQ(TextOf("textAutoUse"), "Dùng HP, KI khi dưới: 29%");
    Find<Dropdown>("autoPotion").SetValue(2);
    // The list positions are not the stored values: entry 1 is kept as map 0, and entry 7 as area
    // 8. The area list appears only after a map is chosen.
    Find<Dropdown>("selectMap").SetValue(1);
    Find<Dropdown>("selectChannel").SetValue(7);
    Tap("toggleHoiSinh");
    Tap("autoPickup");
    Tap(Text("Đồ B trở lên"));
    EXPECT_EQ(std::ranges::count(Find<Dropdown>("autoPickup").Options(), ""), 0);
    Tap("btnClose");
    EXPECT_FALSE(Auto().IsRunning());

    // A new client has nothing in memory, so what follows can only come from what was stored.
    StartClient();
    EnterWorld();
    WaitUntil([] { return Game().Map().readyToPlay; }, "the map");
    EXPECT_EQ(Settings().ThreshUseHp, 29);
    EXPECT_EQ(Settings().AutoUsePotions, Enum_Potions::DAUTHAN_3);
    EXPECT_EQ(Settings().AutoLoginIdMap, 0);
    EXPECT_EQ(Settings().AutoLoginChannelMap, 8);
    EXPECT_EQ(Settings().AutoPickUpFromQuality, Enum_ItemEquipQuality::Blue);
    EXPECT_TRUE(Settings().AutoHoiSinh);
    EXPECT_FALSE(Settings().AutoFarm);

    // During a duel the button answers with a message and the mode stays off.
    Me().GetProperties().FlagID = PkFlag::Duel;
    Ui().Popups().ShowTabAuto();
    Tap("btnAuto");
    WaitFor(Text("Không thể bật auto khi đang tỉ thí"));
    EXPECT_FALSE(Auto().IsRunning());
}

} // namespace
} // namespace solvarin
