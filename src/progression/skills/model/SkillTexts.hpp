#pragma once

#include "core/items/EquipInfo.hpp"
#include "engine/assets/Json.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace solvarin {

struct BiThuatInfoJson;
struct MotaSkillJson;
struct SkillProperties;

/// How a secret art's value is written.
enum class TypeChangeValue : std::int32_t { None = 0, Second = 1, Percent = 2, Dame = 3, point = 4 };

/// One row of "skill_dac_Biet_info": a secret-art level whose values are a table of stat bonuses.
struct SkillDacBiet_Json {
    void ReadJson(const Json& json);

    /// "kind-value;kind-value-extra"; setting it parses it into `mapBuffByLevel`.
    void SetInfoBuff(std::string text);
    const std::string& infoBuff() const { return _infoBuff; }

    std::int32_t id = 0; ///< The `IdSkill` of one level.
    std::vector<InfoBuff> mapBuffByLevel;

private:
    std::string _infoBuff;
};

/// A line of the upgrade popup: its label, and the values now, at the next level and at the last.
struct ValueLine {
    bool operator==(const ValueLine&) const = default;

    std::string label;
    std::string current;
    std::string next;
    std::string max; ///< The whole "(Max: …)" text.
};

/// The lines of a secret art, each absent when it is hidden.
struct ArtLines {
    std::optional<ValueLine> damage;
    std::optional<ValueLine> targets;
    std::array<std::optional<ValueLine>, 3> values;
    std::optional<ValueLine> duration;
};

namespace SkillTexts {

/// Fractional values without trailing zeros: 1500 ms is "1.5".
std::string Decimal(double value);

/// What the popup writes of a level with a next level `next` (null at the last) and the last level `max`.
std::string Description(const MotaSkillJson& row, const SkillProperties& cur);
std::vector<ValueLine> Lines(const MotaSkillJson& row, const SkillProperties& cur, const SkillProperties* next,
                             const SkillProperties* max);

/// A disciple's skill, whose main value is the disciple's own `ChiSoDb` when that is not 0.
std::string DiscipleDescription(const MotaSkillJson& row, const SkillProperties& cur, std::int64_t ChiSoDb);
std::vector<ValueLine> DiscipleLines(const MotaSkillJson& row, const SkillProperties& cur, const SkillProperties* next,
                                     const SkillProperties* max, std::int64_t ChiSoDb);

/// One secret-art line. The next value is known when `hasNext` and `next` are both not 0.
ValueLine Line(std::string label, std::int64_t hasNext, std::int64_t current, std::int64_t next, std::int64_t max,
               TypeChangeValue kind);

/// A secret art's lines from its catalogue row, or from its rows of bonuses when `special` is given.
ArtLines Lines(const BiThuatInfoJson& row, const SkillProperties& cur, const SkillProperties* next,
               const SkillProperties* max);
struct SpecialRows {
    const SkillDacBiet_Json* current = nullptr;
    const SkillDacBiet_Json* next = nullptr;
    const SkillDacBiet_Json* max = nullptr;
};
ArtLines SpecialLines(std::int64_t hasNext, const SpecialRows& rows);

} // namespace SkillTexts
} // namespace solvarin
