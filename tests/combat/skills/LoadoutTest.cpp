/*
 * Checks how the player's skills and secret arts are kept: what is learnt, which slot holds what,
 * and how levels, learning time and cooldowns reach the rest of the game. Server messages are fed
 * in, and the results are read from the skills manager, from the hub's published events and from
 * the requests sent back. A SKILL_DATA message sets the starting state in most tests, so it has to
 * come before the upgrade or the slot change under test. The last test compares the descriptions
 * shown in the UI with the skill catalogue and the icons.
 */
#include "combat/autoplay/AutoScript.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "core/items/Icons.hpp"
#include "engine/render/Sprite.hpp"
#include "tests/world/MapFixture.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/WorldHub.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

// The first levels of the wind class's skills, and of two secret arts.
constexpr std::int32_t Punch = 101, Gale = 141, Flash = 171, BeamArt = 1021, SecondBeast = 1201;

class Loadout : public MapFixture {
protected:
    static SkillsManager& Skills() { return Game().Skills(); }

    // Turns a missing level into 0, so a 0 in the expected lists below means that there is no such
    // level.
    static std::int32_t IdOf(const SkillProperties* skill) { return skill ? skill->IdSkill : 0; }
};

TEST_F(Loadout, WhatIsLearntButNotOnTheBarGetsASpareKeyAndTheUnknownIsSkipped) {
    SkillSlots published;
    Game().Hub().AddSubChangeEquipSkill({&observer, [&](const SkillSlots& slots) { published = slots; }});
    // The data is deliberately untidy: 999 and 998 are unknown, Gale comes twice and slot 1 is
    // empty. What remains is Punch in slot 0, and Gale, which has no slot and so is published
    // under a spare key of 100 or more, away from the real slots.
    Receive(CMDClient::SKILL_DATA, {.listSkillUnlocks = {Gale, Punch, 999, Gale},
                                    .mapSkillSlots = {{0, Punch}, {1, 0}, {2, 998}},
                                    .listBiThuatUnlocks = {SecondBeast}});

    EXPECT_THAT(Skills().ListIdSkillDaUnlock(), ElementsAre(Gale, Punch));
    EXPECT_EQ(Skills().IdSkillBasic, Punch);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_GE((published.begin() + 1)->first, 100);
    EXPECT_EQ(Skills().GetMyIdSkillByIndex(TypeCharacter::KHAVU, 2), Gale);
    EXPECT_EQ(Skills().GetMyIdBiThuatByIndex(19), SecondBeast);
    // The two checks look for different arts, and just the beast was learnt, so one must hold and
    // the other not.
    EXPECT_TRUE(Skills().CheckHocKhi2());
    EXPECT_FALSE(Skills().CheckHocBeam2());
}

TEST_F(Loadout, AnUpgradeTakesTheSlotOfTheOldLevel) {
    // The bar's eight slots, 0 to 7, are all taken here, so an upgraded skill that isn't on the
    // bar finds no free one.
    const SlotMap fullBar{{0, Gale}, {1, Gale}, {2, Gale}, {3, Gale}, {4, Gale}, {5, Gale}, {6, Gale}, {7, Gale}};
    // The cases in order: the old level's slot 2 is reused; a skill that isn't on the bar goes to
    // the empty slot 1; with a full bar it is kept under key -1; and Gale is replaced in slot 5
    // while Punch stays in slot 0.
    const struct {
        SlotMap before;
        std::int32_t oldId, newId, slot;
    } cases[] = {
        {{{2, Punch}, {0, Gale}}, Punch, Punch + 1, 2},
        {{{0, Gale}, {1, 0}}, Punch, Punch + 1, 1},
        {fullBar, Punch, Punch + 1, -1},
        {{{0, Punch}, {5, Gale}}, Gale, Gale + 1, 5},
    };
    for (const auto& [before, oldId, newId, slot] : cases) {
        Receive(CMDClient::SKILL_DATA, {.listSkillUnlocks = {Punch, Gale}, .mapSkillSlots = before});
        Receive(CMDClient::UPDATE_SKILL, {oldId, newId, 7});
        EXPECT_EQ(Skills().SlotEquipKiNang().ValueOr(slot), newId);
        // The old id must be gone from the whole bar, not just from the expected slot, or both
        // levels could be used.
        EXPECT_EQ(std::ranges::count(Skills().SlotEquipKiNang(), oldId, &SlotMap::value_type::second), 0);
        EXPECT_EQ(Skills().PointRemain, 7);
        EXPECT_EQ(TakeCount("2,20"), 1);
    }

    // The last case left Punch and Gale + 1 learnt. Flash is not among them, so its upgrade must
    // not add it, yet the remaining points in the message still apply.
    Receive(CMDClient::UPDATE_SKILL, {Flash, Flash + 1, 3});
    EXPECT_THAT(Skills().ListIdSkillDaUnlock(), ElementsAre(Punch, Gale + 1)) << "an old level that was never learnt";
    EXPECT_EQ(Skills().PointRemain, 3);
}

TEST_F(Loadout, AnArtOnTheSkillBarIsRaisedInBothMaps) {
    Receive(CMDClient::SKILL_DATA,
            {.mapSkillSlots = {{3, BeamArt}}, .listBiThuatUnlocks = {BeamArt}, .mapBiThuatActives = {{0, BeamArt}}});
    // Clears what the starting data caused, so that both requests found below come from the
    // upgrade itself.
    TakeRequests();
    Receive(CMDClient::NEW_BI_THUAT, {BeamArt, BeamArt + 1});
    EXPECT_THAT(Skills().SlotEquipKiNang(), ElementsAre(Pair(3, BeamArt + 1)));
    EXPECT_THAT(Skills().SlotEquipBiThuat(), ElementsAre(Pair(0, BeamArt + 1)));
    // An art can stand in the skill bar and in the art bar at once, and each bar is saved by its
    // own request. Their order, and any further requests, don't matter.
    EXPECT_THAT(TakeRequests(), IsSupersetOf({"2,20", "2,18"}));
}

TEST_F(Loadout, TheUpgradePopupGetsThePresentNextAndTopLevel) {
    using Skill = const SkillProperties*;
    std::vector<std::int32_t> levels;
    // Both events end up in the same list of three ids, present, next and top, and each call
    // overwrites it. The wrappers below drop the arguments in which the two events differ.
    const auto hear = [&](Skill current, Skill next, Skill top) { levels = {IdOf(current), IdOf(next), IdOf(top)}; };
    Game().Hub().AddSubUpdateMySkill({&observer, [&](auto, auto, Skill a, Skill b, Skill c) { hear(a, b, c); }});
    Game().Hub().AddSubUpdateMyBiThuat({&observer, [&](Skill a, Skill b, Skill c, auto) { hear(a, b, c); }});
    Receive(CMDClient::SKILL_DATA, {.listSkillUnlocks = {Punch + 39, Gale + 1}, .listBiThuatUnlocks = {BeamArt + 9}});

    Game().Loadout().CallUpdateMySkill(1);
    // The first skill has 40 levels, 101 to 140, so Punch + 39 is the top one and has no next.
    EXPECT_THAT(levels, ElementsAre(Punch + 39, 0, Punch + 39));
    Game().Loadout().CallUpdateMySkill(2);
    // The other skills have ten levels. Gale runs from 141 to 150, so at 142 the next is 143 and
    // the top 150.
    EXPECT_THAT(levels, ElementsAre(Gale + 1, Gale + 2, Gale + 9));
    Game().Loadout().CallUpdateMySkill(5);
    // Flash isn't learnt. The popup then gets its first level as the present one, with no next
    // level, and 180 as the top.
    EXPECT_THAT(levels, ElementsAre(Flash, 0, Flash + 9));
    Game().Loadout().CallUpdateMyBiThuat(1, TypeCharacter::KHAVU);
    EXPECT_THAT(levels, ElementsAre(BeamArt + 9, 0, BeamArt + 9));

    ProvideCatalogue("tuyet_ki", R"([{"Id": 5001, "idSkill": 77}, {"Id": 5002, "idSkill": 77}])");
    // The new catalogue text has no effect until it is read again here. The top level must be the
    // last row found, 5002, and not a tenth that doesn't exist.
    Game().Loadout().SaveInfoBiThuat();
    Game().Loadout().CallUpdateMyBiThuat(77, TypeCharacter::KHAVU);
    EXPECT_THAT(levels, ElementsAre(5001, 0, 5002)) << "an art of fewer than ten levels";
}

TEST_F(Loadout, AutoPlayOutlastsAChangeOfSlotsUnlessNoneIsLeft) {
    Join();
    Receive(CMDClient::SKILL_DATA, {.listSkillUnlocks = {Punch}});
    // Binds to the flag itself, not to a copy, so the checks below see auto-play being switched
    // off.
    bool& running = Service<AutoScript>().AutoFarm = true;
    Receive(CMDClient::UPDATE_SKILL, {Punch, Punch + 1, 0});
    Game().Loadout().CallChangeEquipSkill({{4, Punch + 1}});
    EXPECT_TRUE(running);
    // An empty set of slots leaves auto-play nothing to use, which must stop it; the upgrade and
    // the move to slot 4 before it must not.
    Game().Loadout().CallChangeEquipSkill(SlotMap{});
    EXPECT_FALSE(running);
}

TEST_F(Loadout, LearningCountsDownOnceHoweverOftenItIsAnnounced) {
    Receive(CMDClient::REMAIN_LEARN_SKILL, {.skillId = Gale, .timeFinish = 3000});
    Receive(CMDClient::REMAIN_LEARN_SKILL, {.skillId = Gale, .timeFinish = 3000});
    engine.Advance(1s);
    // Of 3000 ms one second is gone. Had the second announcement started a countdown of its own,
    // both would have run and left 1000.
    EXPECT_EQ(Skills().timeLearnSkillRemain, 2000);
}

TEST_F(Loadout, ACooldownIsPublishedEveryStepUntilItIsBelowZero) {
    Join();
    Receive(CMDClient::SKILL_DATA, {.listSkillUnlocks = {Gale, Flash}, .listBiThuatUnlocks = {BeamArt}});
    std::map<std::int32_t, std::vector<float>> left;
    const auto hear = [&](float remaining, float, std::int32_t id) { left[id].push_back(remaining); };
    Game().Hub().AddSub_UpdateCooldownSkill({&observer, hear});
    Game().Hub().AddSub_UpdateCooldownBiThuat({&observer, hear});

    Receive(CMDClient::COOL_DOWN_SKILL, {Gale, 1000, 42});
    // An art at 0 is still published once, one step below zero. Flash at -5 is already below zero
    // and 999 is unknown, so neither is heard of.
    Receive(CMDClient::INFO_COOLDOWN_ALL, {{{BeamArt, 0}, {Flash, -5}, {999, 100}}});
    engine.Advance(2s);

    // In steps of 0.02 s the values run from 0.98 down to 0, which makes 50, and one more at -0.02
    // tells listeners that the wait is over.
    ASSERT_EQ(left[Gale].size(), 51u);
    EXPECT_FLOAT_EQ(left[Gale].front(), 0.98f);
    EXPECT_THAT(left[BeamArt], ElementsAre(testing::FloatEq(-0.02f)));
    EXPECT_EQ(left.size(), 2u);
    EXPECT_EQ(Game().Players().GetMyPlayer().CurMana(), 42);
}

TEST_F(Loadout, EveryDescribedSkillHasItsLevelsAndItsIcons) {
    UiCatalogues& catalogues = Ui().Catalogues();
    for (const MotaSkillJson& row : catalogues.LoadDataSkillFromJson()) {
        const SkillList& levels = Skills().ListIndexSkill(TypeCharacter{row.idCharacter}, row.index);
        // The count follows the index: the first skill of a class has 40 levels, the others ten.
        ASSERT_EQ(levels.size(), row.index == 1 ? 40u : 10u) << row.name;
        EXPECT_EQ(levels.back()->NameSkill, row.name);
        EXPECT_TRUE(UtilityCode::GetSpriteIconSkillInResource(row.idCharacter, row.index)) << row.name;
    }
    for (const BiThuatInfoJson& row : catalogues.biThuatInfoJson()) {
        const SkillList& levels = Skills().ListIndexSkill(TypeCharacter::UNKNOW, row.id);
        ASSERT_EQ(levels.size(), 10u) << row.name;
        EXPECT_EQ(levels.front()->IsCastArt(), row.type == 1) << row.name;
        // The type decides both whether an art can be cast and where its icon lies: a castable art
        // with id 5 needs IconBiThuat/ChuDong/spell5x.
        const char* prefix = row.type == 1 ? "ChuDong/spell" : "BiDong/passive";
        EXPECT_TRUE(Assets::TryLoad<Sprite>(fmt::format("IconBiThuat/{}{}x", prefix, row.id))) << row.name;
    }
    for (const MotaSkillJson& row : catalogues.LoadDataSkillDeTuFromJson()) {
        EXPECT_TRUE(Skills().GetTopSkillUeTho(row.index)) << row.name;
        EXPECT_TRUE(Assets::TryLoad<Sprite>(fmt::format("IconNhanThuatDeTu/{}", row.index))) << row.name;
    }
}

} // namespace
} // namespace solvarin
