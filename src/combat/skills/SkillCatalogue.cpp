#include "combat/skills/SkillCatalogue.hpp"

#include "core/catalogues/Catalogues.hpp"
#include "engine/base/Log.hpp"
#include "protocol/records/SkillRecords.hpp"

#include <algorithm>

namespace solvarin {
namespace {

struct SkillRow : SkillInfoPB {
    JSON_FIELDS(Id, Name, Type, typeRange, idCharacter, idSkill, Level, Damage, Value1, Value2, Value3, Cooldown, Range,
                Mana, levelRequire, duringTime, numberInfluence, rangeInfluence, itemUpgrade, Quality)
};

template <class Map>
const SkillProperties* FindIn(const Map& lookup, std::int32_t id) {
    const auto found = lookup.find(id);
    return found == lookup.end() ? nullptr : found->second;
}

SkillList ValuesOf(const std::map<std::int32_t, const SkillProperties*>& skills) {
    SkillList list;
    for (const auto& [key, skill] : skills) {
        list.push_back(skill);
    }
    return list;
}

} // namespace

SkillList SkillCatalogue::Read(std::string_view catalogue, Lookup& lookup, std::string_view duplicateError) {
    SkillList added;
    bool rejected = false;
    for (const SkillRow& row : UtilityCode::GetListDataJson<SkillRow>(catalogue)) {
        added.push_back(&_records.emplace_back(row));
        rejected |= !lookup.try_emplace(row.Id, added.back()).second;
    }
    if (rejected) {
        Log::Write(LogLevel::Error, duplicateError);
    }
    return added;
}

void SkillCatalogue::InitFullSkill() {
    for (const SkillProperties* skill : Read("skill_info", _skillLookup, "error add skill info fail")) {
        SkillList& levels = _listIndexSkill[{skill->Class(), skill->IndexSkill}];
        levels.insert(std::ranges::upper_bound(levels, skill->LevelSkill, {}, &SkillProperties::LevelSkill), skill);
    }
    for (SkillProperties& row : UtilityCode::GetListDataJson<SkillProperties>("SkillPropertiesEnemy")) {
        const SkillProperties& skill = _records.emplace_back(std::move(row));
        if (!_skillLookup.try_emplace(skill.IdSkill, &skill).second) {
            throw std::runtime_error(fmt::format("The monsters' skill {} is defined twice", skill.IdSkill));
        }
    }
}

void SkillCatalogue::InitFullSkillUeTho() {
    _listMax = Read("skill_de_tu_info", _skillUeThoLookup, "A disciple's skill is defined twice");
}

void SkillCatalogue::InitFullBiThuat() {
    for (const SkillProperties* art : Read("tuyet_ki", _skillLookup, "error add bi thuat info fail")) {
        _listIndexSkill[{TypeCharacter::UNKNOW, art->IndexSkill}].push_back(art);
    }
}

const SkillProperties* SkillCatalogue::GetSkillProperties(std::int32_t id) const {
    return FindIn(_skillLookup, id);
}

const SkillProperties* SkillCatalogue::GetSkillUeThoProperties(std::int32_t id) const {
    return FindIn(_skillUeThoLookup, id);
}

const SkillProperties* SkillCatalogue::GetSkillCastByUeTho(std::int32_t id) const {
    const SkillProperties* own = GetSkillUeThoProperties(id);
    return own ? own : GetSkillProperties(id);
}

std::int32_t SkillCatalogue::GetIndexByIdSkill(std::int32_t id) const {
    const SkillProperties* skill = GetSkillProperties(id);
    return skill ? skill->IndexSkill : 0;
}

const SkillList& SkillCatalogue::ListIndexSkill(TypeCharacter type, std::int32_t indexSkill) const {
    static const SkillList None;
    const auto found = _listIndexSkill.find({type, indexSkill});
    return found == _listIndexSkill.end() ? None : found->second;
}

const SkillProperties* SkillCatalogue::SkillLookupEnemyBoss(std::int32_t art) const {
    const SkillList& levels = ListIndexSkill(TypeCharacter::UNKNOW, art);
    return levels.empty() ? nullptr : levels.front();
}

const SkillProperties* SkillCatalogue::GetTopSkillUeTho(std::int32_t indexSkill) const {
    const SkillProperties* top = nullptr;
    for (const SkillProperties* skill : _listMax) {
        if (skill->IndexSkill == indexSkill && (!top || skill->IdSkill > top->IdSkill)) {
            top = skill;
        }
    }
    return top;
}

SkillList SkillCatalogue::GetUeThoTreeSkill(SkillIds listSkill) const {
    std::map<std::int32_t, const SkillProperties*> byId;
    for (const std::int32_t id : listSkill) {
        if (const SkillProperties* skill = GetSkillUeThoProperties(id)) {
            byId[id] = skill;
        }
    }
    return ValuesOf(byId);
}

const SkillProperties* SkillCatalogue::GetUeThoBiThuatByIndexSkill(SkillIds listActives, std::int32_t art) const {
    return listActives.empty() ? SkillLookupEnemyBoss(art) : LevelAmong(listActives, art, 0);
}

SkillList SkillCatalogue::TreeOf(SkillIds ids) const {
    std::map<std::int32_t, const SkillProperties*> byIndex;
    for (const std::int32_t id : ids) {
        if (const SkillProperties* skill = GetSkillProperties(id)) {
            const SkillProperties*& best = byIndex[skill->IndexSkill];
            if (!best || skill->LevelSkill > best->LevelSkill) {
                best = skill;
            }
        }
    }
    return ValuesOf(byIndex);
}

const SkillProperties* SkillCatalogue::LevelAmong(SkillIds ids, std::int32_t art, std::size_t ahead) const {
    const SkillList& levels = ListIndexSkill(TypeCharacter::UNKNOW, art);
    for (const std::int32_t id : ids) {
        const auto level = std::ranges::find(levels, id, &SkillProperties::IdSkill);
        if (level != levels.end()) {
            const std::size_t wanted = static_cast<std::size_t>(level - levels.begin()) + ahead;
            return wanted < levels.size() ? levels[wanted] : nullptr;
        }
    }
    return nullptr;
}

} // namespace solvarin
