/*
 * Checks the rules behind the progression screens without any user interface: spending potential
 * points, placing skills in slots, and writing the texts for skills and disciples. Small helpers
 * build skill levels that hold only the fields a case needs. The text tests pass a current, a next
 * and a top level, where a null next level usually shows as "?". Stored numbers are scaled when
 * written, in hundredths for percentages and in milliseconds for times.
 */
#include "characters/disciples/DeTuData.hpp"
#include "core/catalogues/DiscipleTables.hpp"
#include "core/catalogues/SkillProperties.hpp"
#include "progression/character/model/PotentialPoints.hpp"
#include "progression/disciples/model/DiscipleTexts.hpp"
#include "progression/skills/model/SkillTexts.hpp"
#include "progression/skills/model/SlotAssignment.hpp"
#include "ui/manager/UiCatalogues.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PotentialPointsTest, TheAmountKeepsWithinOneAndWhatIsLeft) {
    struct Case {
        std::string_view text;
        std::int64_t available;
        std::int64_t amount;
    };
    // A number above what is left is cut to it, and one below 1 is raised to 1, even with nothing
    // left, as "-4" shows. "3x" is not read as 3, which would have been cut to 2.
    for (const Case& each : {Case{"5", 10, 5}, Case{"50", 10, 10}, Case{"0", 10, 1}, Case{"-4", 0, 1},
                             Case{"abc", 10, 1}, Case{"", 0, 0}, Case{"3x", 2, 1}}) {
        EXPECT_EQ(PotentialPoints::Amount(each.text, each.available), each.amount) << each.text;
    }
    using enum PotentialPoints::Row;
    // The preview shows the gain, here two damage for each of 3 points, while the allocation
    // further down carries the points themselves, so 4 stay 4.
    EXPECT_THAT(PotentialPoints::Preview(PotentialPoints::Strength, 3),
                ElementsAre(PotentialPoints::PreviewRow{Damage, 6}));
    EXPECT_EQ(PotentialPoints::Preview(PotentialPoints::Intelligence, 2).size(), 4);
    // 5 and 0 are no attributes: the preview is then empty and the allocation has no value.
    EXPECT_THAT(PotentialPoints::Preview(5, 2), IsEmpty());
    EXPECT_EQ(PotentialPoints::Allocate(PotentialPoints::Vitality, 4)->hp, 4);
    EXPECT_FALSE(PotentialPoints::Allocate(0, 4));
}

/// A level with only the fields that a case needs: `Skill({.IdSkill = 101})`.
struct Fields {
    std::int32_t IdSkill = 0;
    std::int32_t IndexSkill = 0;
    std::int32_t LevelSkill = 0;
    std::int32_t Cooldown = 0;
    std::int32_t DamageSkill = 0;
    std::int32_t Value1 = 0;
    std::int32_t Value2 = 0;
    std::int32_t DurationTime = 0;
};

SkillProperties Skill(const Fields& fields) {
    // Each field is copied by hand, so one added to Fields must be added here too, or the cases
    // would quietly see its default.
    SkillProperties skill;
    skill.IdSkill = fields.IdSkill;
    skill.IndexSkill = fields.IndexSkill;
    skill.LevelSkill = fields.LevelSkill;
    skill.Cooldown = fields.Cooldown;
    skill.DamageSkill = fields.DamageSkill;
    skill.Value1 = fields.Value1;
    skill.Value2 = fields.Value2;
    skill.DurationTime = fields.DurationTime;
    return skill;
}

SkillProperties Level(std::int32_t id, std::int32_t level) {
    return Skill({.IdSkill = id, .LevelSkill = level});
}

TEST(SlotAssignmentTest, ASkillSwapsWithWhatHoldsItsSlotOrMovesToAFreeOne) {
    // The slots hold pointers to these levels, which must therefore outlive them.
    const SkillProperties a = Level(101, 1), b = Level(141, 1), c = Level(171, 1);
    SkillSlots slots{{2, &a}, {5, &b}};
    // Slot 5 is held by 141, which moves to slot 2, where 101 came from.
    SlotAssignment::Assign(slots, 5, a);
    EXPECT_EQ(SlotAssignment::Confirmed(slots, 9), (SlotMap{{2, 141}, {5, 101}}));
    // Slot 7 is free, so 101 just leaves slot 5 empty. Assigning it there a second time changes
    // nothing.
    SlotAssignment::Assign(slots, 7, a);
    EXPECT_EQ(SlotAssignment::Confirmed(slots, 9), (SlotMap{{2, 141}, {7, 101}}));
    SlotAssignment::Assign(slots, 7, a);
    EXPECT_EQ(SlotAssignment::Confirmed(slots, 9), (SlotMap{{2, 141}, {7, 101}}));
    // Slot 12 lies beyond the 9 passed to Confirmed, so 171 is not in the result.
    SlotAssignment::Assign(slots, 12, c);
    EXPECT_EQ(SlotAssignment::Confirmed(slots, 9), (SlotMap{{2, 141}, {7, 101}}));

    const SkillSlots arts{{0, &a}, {3, &b}};
    // Art slots are numbered from 100 in the result, so slots 0 and 3 become 100 and 103.
    EXPECT_EQ(SlotAssignment::ClearedArts(arts), (SlotMap{{100, 101}, {103, 141}}));
    EXPECT_TRUE(SlotAssignment::IsArtSlotOpen(40, 1));
    // The slot with index 2 opens at 41, so 40 is the last value that keeps it shut.
    EXPECT_FALSE(SlotAssignment::IsArtSlotOpen(40, 2));
    EXPECT_TRUE(SlotAssignment::IsArtSlotOpen(41, 2));
    EXPECT_TRUE(SlotAssignment::IsArtSlotOpen(1, 0));
}

TEST(SkillTextsTest, EachLineKeepsToItsOwnFieldAtEveryLevel) {
    const MotaSkillJson row{.MoTa = "Tăng {1}% trong {4} giây", .LineMoTa = {"Hiệu quả", "Thời gian"}};
    // {1} stands for Value1 in hundredths, so 500 gives 5, and {4} for DurationTime in
    // milliseconds, so 2000 gives 2.
    const SkillProperties cur = Skill({.LevelSkill = 1, .Value1 = 500, .DurationTime = 2000});
    // DamageSkill is set at the top level alone, and neither line may pick it up.
    const SkillProperties max = Skill({.LevelSkill = 10, .DamageSkill = 300, .Value1 = 950, .DurationTime = 4500});
    EXPECT_EQ(SkillTexts::Description(row, cur), "Tăng 5% trong 2 giây");
    EXPECT_THAT(
        SkillTexts::Lines(row, cur, nullptr, &max),
        ElementsAre(ValueLine{"Hiệu quả", "5", "?", "(Max: 9.5)"}, ValueLine{"Thời gian", "2", "?", "(Max: 4.5)"}));
}

TEST(SkillTextsTest, ADisciplesSkillShowsItsOwnValueOrItsDamage) {
    const MotaSkillJson row{.MoTa = "Gây {0}% ({4} s)", .LineMoTa = {"Sát thương (%)", "Hồi chiêu (giây)"}};
    // With neither damage nor cooldown there is nothing to list, although the row has two titles.
    const SkillProperties bare = Skill({.IndexSkill = 7});
    EXPECT_THAT(SkillTexts::DiscipleLines(row, bare, nullptr, nullptr, 0), IsEmpty());
    const SkillProperties cooling = Skill({.IndexSkill = 7, .Cooldown = 1500});
    EXPECT_THAT(SkillTexts::DiscipleLines(row, cooling, nullptr, nullptr, 0),
                ElementsAre(ValueLine{"Sát thương (%)", "1.5", "?", "(Max: 0)"}));
    const SkillProperties hitting = Skill({.IndexSkill = 7, .Cooldown = 4000, .DamageSkill = 160});
    const SkillProperties next = Skill({.IndexSkill = 7, .Cooldown = 4000, .DamageSkill = 172});
    // Here {4} is the cooldown, 4000 ms shown as 4, and not the duration. The last argument is the
    // disciple's own value: 0 falls back to DamageSkill, 160, while 500 below replaces it.
    EXPECT_EQ(SkillTexts::DiscipleDescription(row, hitting, 0), "Gây 160% (4 s)");
    EXPECT_THAT(SkillTexts::DiscipleLines(row, hitting, &next, &next, 0),
                ElementsAre(ValueLine{"Sát thương (%)", "160", "172", "(Max: 172)"},
                            ValueLine{"Hồi chiêu (giây)", "4", "4", "(Max: 4)"}));
    EXPECT_EQ(SkillTexts::DiscipleDescription(row, hitting, 500), "Gây 500% (4 s)");
}

TEST(SkillTextsTest, ASecretArtLineIsWrittenByItsKind) {
    using enum TypeChangeValue;
    // Second divides by 1000 and Percent by 100, while Dame and None keep the number as it is. For
    // None, a next value of 0 shows as "?".
    EXPECT_EQ(SkillTexts::Line("a", 3, 1500, 1800, 3000, Second), (ValueLine{"a", "1.5s", "1.8s", "(Max: 3s)"}));
    EXPECT_EQ(SkillTexts::Line("a", 3, 250, 300, 900, Percent), (ValueLine{"a", "2.5%", "3%", "(Max: 9%)"}));
    EXPECT_EQ(SkillTexts::Line("a", 0, 440, 480, 760, Dame), (ValueLine{"a", "440%", "? %", "(Max: 760%)"}));
    EXPECT_EQ(SkillTexts::Line("a", 3, 4, 0, 4, None), (ValueLine{"a", "4", "?", "(Max: 4)"}));
    // The kind point is not written as a line of values: both numbers become "?" and the maximum
    // stays blank.
    EXPECT_EQ(SkillTexts::Line("a", 3, 4, 5, 9, point), (ValueLine{"a", "?", "?", ""}));

    const BiThuatInfoJson passive{.type = 2, .LineMoTa = {"Sinh lực"}, .TypeData = {2}};
    // Value1 is set, yet the only title goes to Value2: 300 and 400 give 3% and 4%, and the first
    // line stays empty.
    const SkillProperties cur = Skill({.LevelSkill = 2, .Value1 = 7, .Value2 = 300}),
                          next = Skill({.LevelSkill = 3, .Value2 = 400});
    const ArtLines lines = SkillTexts::Lines(passive, cur, &next, &next);
    EXPECT_FALSE(lines.values[0]);
    EXPECT_EQ(lines.values[1], (ValueLine{"Sinh lực", "3%", "4%", "(Max: 4%)"}));
    EXPECT_FALSE(lines.damage);
}

TEST(SkillTextsTest, BonusTablesParseAndFillTheValueLines) {
    SkillDacBiet_Json current, last;
    // Entries are split at ";" and their parts at "-". The third part is optional and becomes 0,
    // and the last entry is dropped because it has four parts.
    current.SetInfoBuff("3-500;11-200-5;3-500-1-2");
    EXPECT_THAT(current.mapBuffByLevel, ElementsAre(InfoBuff{3, 500, 0}, InfoBuff{11, 200, 5}));
    last.SetInfoBuff("3-900;11-600;4-30");
    // There is no next table here, so the next value comes from the top one: 900 gives 9%. Id 4 is
    // only in the top table, so its current value is 0%.
    const ArtLines lines = SkillTexts::SpecialLines(2, {.current = &current, .next = nullptr, .max = &last});
    EXPECT_EQ(lines.values[0]->current, "5%");
    EXPECT_EQ(lines.values[0]->next, "9%");
    EXPECT_EQ(lines.values[2]->current, "0%");
    EXPECT_EQ(lines.values[2]->max, "(Max: 0.3%)");
}

TEST(DiscipleTextsTest, RatesCountsAndGrades) {
    // The flag doubles the rate, and 120% is cut to 100%.
    EXPECT_EQ(DiscipleTexts::Rate(60, true), "Tỉ lệ thành công 100%");
    EXPECT_EQ(DiscipleTexts::Rate(30, true), "Tỉ lệ thành công 60%");
    EXPECT_EQ(DiscipleTexts::Rate(1.5, false), "Tỉ lệ thành công 1.5%");
    EXPECT_EQ(DiscipleTexts::OwnedRequired(1, 2), "<color=$red>1</color><color=$ink>/2</color>");
    EXPECT_EQ(DiscipleTexts::OwnedRequired(2, 2), "<color=$blue>2</color><color=$ink>/2</color>");
    EXPECT_EQ(DiscipleTexts::GradeName(4), "SS");
    EXPECT_EQ(DiscipleTexts::GradeName(5), "");

    DeTuData disciple;
    disciple.listBuffLevel50[3] = 500;
    EXPECT_EQ(DiscipleTexts::InfoInnate(disciple), "Lv. 50: \n        - Hp +500\n");
    // Only the ids asked for are written, and 40 has no text, so it is skipped without leaving a
    // blank line.
    EXPECT_EQ(DiscipleTexts::InnateLines({1, 40}, {{0, "a"}, {1, "b"}}), "- b\n");
    EXPECT_THAT(DiscipleTexts::PotentialGrowth(7, {"2-4"}), testing::HasSubstr(">?</color>"));
}

} // namespace
} // namespace solvarin
