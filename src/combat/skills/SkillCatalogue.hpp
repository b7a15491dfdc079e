#pragma once

#include "core/catalogues/SkillProperties.hpp"

#include <deque>
#include <map>
#include <span>
#include <unordered_map>

namespace solvarin {

/// Every level of every skill of the classes, monsters and disciples, and of every secret art.
/// An id or index that it lacks gives null or an empty list.
class SkillCatalogue {
public:
    using SkillIds = std::span<const std::int32_t>;

    // Each reads its catalogues, once for a world scene. Of two records with one id the first is found.
    void InitFullSkill();
    void InitFullSkillUeTho();
    void InitFullBiThuat();

    /// A class's or monster's skill, or a secret art.
    const SkillProperties* GetSkillProperties(std::int32_t id) const;
    const SkillProperties* GetSkillUeThoProperties(std::int32_t id) const;

    /// What a disciple casts: one of its own skills, or else one of the others.
    const SkillProperties* GetSkillCastByUeTho(std::int32_t id) const;

    std::int32_t GetIndexByIdSkill(std::int32_t id) const;

    /// The levels of one skill, lowest first; those of a secret art under `UNKNOW`.
    const SkillList& ListIndexSkill(TypeCharacter type, std::int32_t indexSkill) const;

    /// The first level of a secret art, which is how a boss casts it.
    const SkillProperties* SkillLookupEnemyBoss(std::int32_t art) const;

    /// The disciples' skill of that index with the highest id.
    const SkillProperties* GetTopSkillUeTho(std::int32_t indexSkill) const;

    /// A disciple's skills by id, and the highest level of each of its secret arts by number.
    SkillList GetUeThoTreeSkill(SkillIds listSkill) const;
    SkillList GetUeThoTreeSkillBiThuat(SkillIds listBiThuatActive) const { return TreeOf(listBiThuatActive); }

    /// The level of the art that is among `listActives`; its first level when there are none at all.
    const SkillProperties* GetUeThoBiThuatByIndexSkill(SkillIds listActives, std::int32_t art) const;
    const SkillProperties* GetNextUeThoBiThuatByIndexSkill(SkillIds listActives, std::int32_t art) const {
        return LevelAmong(listActives, art, 1);
    }

protected:
    /// The highest level of each skill, by index.
    SkillList TreeOf(SkillIds ids) const;

    /// The level `ahead` of the first of `ids` that is a level of the art.
    const SkillProperties* LevelAmong(SkillIds ids, std::int32_t art, std::size_t ahead) const;

private:
    using Lookup = std::unordered_map<std::int32_t, const SkillProperties*>;

    /// Returns the new records, in the catalogue's order.
    SkillList Read(std::string_view catalogue, Lookup& lookup, std::string_view duplicateError);

    std::deque<SkillProperties> _records;
    Lookup _skillLookup;
    Lookup _skillUeThoLookup;
    std::map<std::pair<TypeCharacter, std::int32_t>, SkillList> _listIndexSkill;
    SkillList _listMax;
};

} // namespace solvarin
