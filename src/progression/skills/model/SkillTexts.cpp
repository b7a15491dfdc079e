/*
 * Turns skill levels into the texts of an upgrade popup: a filled-in description and lines with
 * the value now, at the next level and at the last. Ordinary skills are driven by one table of
 * fields, which Description and Lines both walk. Disciple skills share the description's arguments
 * but build their own lines. Secret arts go through ArtLine and Line, where a kind picks the unit
 * and a label index is passed from one value to the next. SpecialLines does the same from parsed
 * bonus tables. The functions in SkillTexts keep no state between calls.
 */
#include "progression/skills/model/SkillTexts.hpp"

#include "core/catalogues/SkillProperties.hpp"
#include "core/items/BuffTexts.hpp"
#include "core/text/TextFormat.hpp"
#include "ui/manager/UiCatalogues.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

/// The innate skills of disciples: their damage is kept ten times over.
constexpr std::int32_t InnateIndex = 12;
// A double, so that the division keeps the tenth: 125 is shown as "12.5", not "12".
constexpr double InnateDamageScale = 10;

/// The values that a skill's lines and description show, in their order, each read from a level.
struct Field {
    std::int32_t SkillProperties::* member;
    // Any other value is the divisor: with 100, a stored 250 is shown as "2.5".
    double scale; ///< 0 for an integer shown as it is.
};
// The order is part of the contract: it fixes which placeholder of the description each value
// fills and the order in which Lines hands out labels.
constexpr Field Fields[] = {{&SkillProperties::DamageSkill, 0},
                            {&SkillProperties::Value1, 100},
                            {&SkillProperties::Value2, 100},
                            {&SkillProperties::Value3, 100},
                            {&SkillProperties::DurationTime, 1000}};

// The divisor is a double, so the integer is not truncated: a DurationTime of 1500 gives "1.5".
std::string Show(const Field& field, const SkillProperties& level) {
    const std::int32_t value = level.*field.member;
    return field.scale == 0 ? std::to_string(value) : SkillTexts::Decimal(value / field.scale);
}

std::string MaxText(std::string_view value) {
    return fmt::format("(Max: {})", value);
}

// A missing label gives an empty one, so the line itself is still shown.
std::string LabelAt(const std::vector<std::string>& labels, std::size_t i) {
    return i < labels.size() ? labels[i] : std::string();
}

/// A description's five arguments: damage, the three values and the duration, empty where a value is 0.
std::vector<std::string> Arguments(const SkillProperties& level) {
    // The result has one entry per field even when values are 0, because the description finds its
    // arguments by position.
    std::vector<std::string> arguments;
    for (const Field& field : Fields) {
        arguments.push_back(level.*field.member == 0 ? std::string() : Show(field, level));
    }
    return arguments;
}

std::string Seconds(std::int32_t milliseconds) {
    return SkillTexts::Decimal(milliseconds / 1000.0);
}

/// A disciple's next or last level gives its damage, or the disciple's own value when it has none.
std::string DiscipleMain(const SkillProperties& level, std::int64_t ChiSoDb) {
    // With a DamageSkill of 125, the innate skill gives "12.5" and another skill "125".
    if (level.DamageSkill == 0) {
        return std::to_string(ChiSoDb);
    }
    return level.IndexSkill == InnateIndex ? SkillTexts::Decimal(level.DamageSkill / InnateDamageScale)
                                           : std::to_string(level.DamageSkill);
}

// `label` is shared by successive calls and moves on only when a line is made, so a hidden value
// uses up no label. With damage 0 and Value1 300, Value1 takes labels[0] and kinds[0].
std::optional<ValueLine> ArtLine(const std::vector<std::string>& labels, const std::vector<std::int32_t>& kinds,
                                 std::size_t& label, std::int64_t hasNext, std::int32_t current, std::int32_t next,
                                 std::int32_t max) {
    if (current == 0 || label >= labels.size()) {
        return std::nullopt;
    }
    // A label without a kind falls back to `point`, for which Line writes "?" and leaves the
    // maximum empty.
    const auto kind = label < kinds.size() ? TypeChangeValue{kinds[label]} : TypeChangeValue::point;
    ValueLine line = SkillTexts::Line(labels[label], hasNext, current, next, max, kind);
    ++label;
    return line;
}

} // namespace

void SkillDacBiet_Json::ReadJson(const Json& json) {
    std::string text;
    JSON_READ(json, id);
    json.ReadFields("infoBuff", text);
    SetInfoBuff(std::move(text));
}

void SkillDacBiet_Json::SetInfoBuff(std::string text) {
    _infoBuff = std::move(text);
    // Parses the stored member, since `text` has already been moved from. Changing the text
    // through here keeps it and the table in step.
    mapBuffByLevel = ParseBuffs(_infoBuff);
}

namespace SkillTexts {

std::string Decimal(double value) {
    // Without a precision, fmt writes the shortest digits that read back as the same double, so 7
    // / 100.0 is "0.07" with no rounding noise.
    return fmt::format("{}", value);
}

std::string Description(const MotaSkillJson& row, const SkillProperties& cur) {
    return UtilityCode::GetStringWithFormat_Way2_For(row.MoTa, Arguments(cur));
}

std::vector<ValueLine> Lines(const MotaSkillJson& row, const SkillProperties& cur, const SkillProperties* next,
                             const SkillProperties* max) {
    // Each line keeps to one field, so that a value that is 0 at one level does not shift the others.
    std::vector<ValueLine> lines;
    for (const Field& field : Fields) {
        // The current level alone decides whether a line exists; a value that first appears at the
        // next level is not announced.
        if (cur.*field.member == 0) {
            continue;
        }
        // The size before the push is this line's index, so labels count the lines shown, not the
        // fields.
        lines.push_back({.label = LabelAt(row.LineMoTa, lines.size()),
                         .current = Show(field, cur),
                         .next = next ? Show(field, *next) : "?",
                         .max = MaxText(max ? Show(field, *max) : "?")});
    }
    return lines;
}

std::string DiscipleDescription(const MotaSkillJson& row, const SkillProperties& cur, std::int64_t ChiSoDb) {
    std::vector<std::string> arguments = Arguments(cur);
    if (ChiSoDb != 0) {
        // The disciple's own value replaces all the level's values, not just the damage.
        arguments = {std::to_string(ChiSoDb), "", "", ""};
    }
    // Drops the duration, the fifth of the usual arguments, so that the cooldown takes its place:
    // a Cooldown of 2500 becomes "2.5".
    arguments.resize(4);
    arguments.push_back(cur.Cooldown > 0 ? Seconds(cur.Cooldown) : std::string());
    return UtilityCode::GetStringWithFormat_Way2_For(row.MoTa, arguments);
}

std::vector<ValueLine> DiscipleLines(const MotaSkillJson& row, const SkillProperties& cur, const SkillProperties* next,
                                     const SkillProperties* max, std::int64_t ChiSoDb) {
    std::vector<ValueLine> lines;
    // Takes the next free label and drops the line when none is left. Without a main line, the
    // cooldown therefore gets the first label.
    const auto add = [&](std::string current, std::string following, std::string last) {
        if (lines.size() < row.LineMoTa.size()) {
            lines.push_back({row.LineMoTa[lines.size()], std::move(current), std::move(following), MaxText(last)});
        }
    };
    // The main value is the disciple's own, else the level's damage, which is shown as it is.
    if (ChiSoDb != 0 || cur.DamageSkill != 0) {
        add(std::to_string(ChiSoDb != 0 ? ChiSoDb : cur.DamageSkill), next ? DiscipleMain(*next, ChiSoDb) : "?",
            max ? DiscipleMain(*max, ChiSoDb) : std::to_string(ChiSoDb));
    }
    if (cur.Cooldown != 0) {
        const auto cooldownOf = [](const SkillProperties* level) {
            return level && level->Cooldown != 0 ? Seconds(level->Cooldown) : std::string("?");
        };
        add(Seconds(cur.Cooldown), cooldownOf(next), max ? cooldownOf(max) : std::to_string(ChiSoDb));
    }
    return lines;
}

// Percent holds hundredths and Dame whole percents: 250 is "2.5%" for the first and "250%" for the
// second. Second turns 1500 into "1.5s".
ValueLine Line(std::string label, std::int64_t hasNext, std::int64_t current, std::int64_t next, std::int64_t max,
               TypeChangeValue kind) {
    const bool known = hasNext != 0 && next != 0;
    ValueLine line{.label = std::move(label)};
    switch (kind) {
        case TypeChangeValue::None:
            line.current = std::to_string(current);
            line.next = known ? std::to_string(next) : "?";
            line.max = MaxText(std::to_string(max));
            break;
        case TypeChangeValue::Second:
            line.current = Decimal(current / 1000.0) + "s";
            line.next = known ? Decimal(next / 1000.0) + "s" : "? s";
            line.max = fmt::format("(Max: {}s)", Decimal(max / 1000.0));
            break;
        case TypeChangeValue::Percent:
            line.current = Decimal(current / 100.0) + "%";
            line.next = known ? Decimal(next / 100.0) + "%" : "? %";
            line.max = fmt::format("(Max: {}%)", Decimal(max / 100.0));
            break;
        case TypeChangeValue::Dame:
            line.current = std::to_string(current) + "%";
            line.next = known ? std::to_string(next) + "%" : "? %";
            line.max = fmt::format("(Max: {}%)", max);
            break;
        // Covers `point` and any number outside the enum; `max` stays empty.
        default:
            line.current = line.next = "?";
            break;
    }
    return line;
}

// The calls to ArtLine must stay in the order damage, values, duration, because they share
// `label`.
ArtLines Lines(const BiThuatInfoJson& row, const SkillProperties& cur, const SkillProperties* next,
               const SkillProperties* max) {
    constexpr std::int32_t Passive = 2;
    const SkillProperties& last = max ? *max : cur;
    // The current level number serves as the flag. It is 0, and the next value is written as "?",
    // when `next` is null, has the same level as `cur`, or `cur` is at level 0.
    const std::int64_t hasNext = next && next->LevelSkill != cur.LevelSkill ? cur.LevelSkill : 0;
    const auto nextOf = [&](std::int32_t SkillProperties::* member) { return next ? next->*member : 0; };
    ArtLines lines;
    std::size_t label = 0;
    lines.damage = ArtLine(row.LineMoTa, row.TypeData, label, hasNext, cur.DamageSkill,
                           nextOf(&SkillProperties::DamageSkill), last.DamageSkill);
    // Compares addresses: they match when `max` is null or is the very object `cur`, and then the
    // line is shown even for 0 targets. Otherwise it needs a count that is not 0 and still differs
    // at the last level. Its label is fixed, so `label` does not move.
    if (&cur == &last || (cur.MaxNumberTarget != 0 && cur.MaxNumberTarget != last.MaxNumberTarget)) {
        lines.targets = Line("Số lượng mục tiêu", hasNext, cur.MaxNumberTarget,
                             nextOf(&SkillProperties::MaxNumberTarget), last.MaxNumberTarget, TypeChangeValue::None);
    }
    std::int32_t SkillProperties::* const values[] = {&SkillProperties::Value1, &SkillProperties::Value2,
                                                      &SkillProperties::Value3};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // A passive art leaves values[0] empty, and its Value2 can take the label that Value1
        // would have had.
        if (i == 0 && row.type == Passive) {
            continue;
        }
        lines.values[i] =
            ArtLine(row.LineMoTa, row.TypeData, label, hasNext, cur.*values[i], nextOf(values[i]), last.*values[i]);
    }
    lines.duration = ArtLine(row.LineMoTa, row.TypeData, label, hasNext, cur.DurationTime,
                             nextOf(&SkillProperties::DurationTime), last.DurationTime);
    return lines;
}

ArtLines SpecialLines(std::int64_t hasNext, const SpecialRows& rows) {
    // The last row supplies the labels and the number of lines; when it and the current row are
    // both null, no line is made.
    const SkillDacBiet_Json* last = rows.max ? rows.max : rows.current;
    const auto valueAt = [](const SkillDacBiet_Json* row, std::size_t i) {
        // A row that is null or too short counts as 0, which Line writes as an unknown next value.
        return row && i < row->mapBuffByLevel.size() ? row->mapBuffByLevel[i].valueBuff : 0;
    };
    ArtLines lines;
    for (std::size_t i = 0; last && i < lines.values.size() && i < last->mapBuffByLevel.size(); ++i) {
        const InfoBuff& bonus = last->mapBuffByLevel[i];
        // Without a next row the last one stands in, but the value is shown only if `hasNext` is
        // not 0.
        lines.values[i] = Line(UtilityCode::GetStringItemBuff(bonus.Kind()), hasNext, valueAt(rows.current, i),
                               valueAt(rows.next ? rows.next : last, i), bonus.valueBuff, TypeChangeValue::Percent);
    }
    return lines;
}

} // namespace SkillTexts
} // namespace solvarin
