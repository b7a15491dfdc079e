/*
 * Finds skills in the catalogues and teaches them to characters. Teach is the one function here
 * that changes anything: it updates the list of known skills, tells the client, and then either
 * carries the slots over to the new level or finds a place for a new skill. Each level of a skill
 * has its own `Id`, while `idSkill` ties the levels together.
 */
#include "sandbox/world/Skills.hpp"

#include "sandbox/world/Vitals.hpp"

#include <algorithm>

namespace solvarin::sandbox {
namespace {

using Slots = OrderedMap<int32_t, int32_t>;

constexpr int32_t SlotCount = 8;

const Skill* FindIn(Game& game, const std::string& catalogue, int32_t id) {
    const Skill* skill = game.catalogues.Find(catalogue, &Skill::Id, id);
    // The named catalogue comes first, so a secret art is found only under an id which that
    // catalogue lacks.
    return skill ? skill : game.catalogues.Find("tuyet_ki", &Skill::Id, id);
}

void TakeFreeSlot(Slots& slots, int32_t skillId) {
    for (int32_t slot = 0; slot < SlotCount; ++slot) {
        // An empty slot may be missing or hold 0. If all eight are taken, the skill stays known
        // but gets no slot.
        if (slots.ValueOr(slot) == 0) {
            slots[slot] = skillId;
            return;
        }
    }
}

void Replace(Slots& slots, int32_t oldId, int32_t newId) {
    for (auto& [slot, id] : slots) {
        id = id == oldId ? newId : id;
    }
}

} // namespace

const Skill* FindSkill(Game& game, int32_t id) {
    return FindIn(game, "skill_info", id);
}

const Skill* FindDiscipleSkill(Game& game, int32_t id) {
    return FindIn(game, "skill_de_tu_info", id);
}

const Skill* FindArt(Game& game, int32_t number) {
    return game.catalogues.Find("tuyet_ki", &Skill::idSkill, number);
}

bool Knows(const Character& character, int32_t skillId) {
    return std::ranges::count(character.skills.listSkillUnlocks, skillId) > 0 ||
           std::ranges::count(character.skills.listBiThuatUnlocks, skillId) > 0;
}

void Teach(Game& game, Character& character, int32_t skillId) {
    const Skill* skill = FindSkill(game, skillId);
    if (!skill) {
        // Thrown before anything is changed, so an unknown id leaves the character as it was.
        throw std::invalid_argument(fmt::format("no skill {}", skillId));
    }
    SkillDataPB& skills = character.skills;
    std::vector<int32_t>& known = skill->IsArt() ? skills.listBiThuatUnlocks : skills.listSkillUnlocks;
    const auto otherLevel = std::ranges::find_if(known, [&](int32_t id) {
        const Skill* other = FindSkill(game, id);
        return other && other->idSkill == skill->idSkill;
    });
    // Overwrites the old level in place, which keeps its position in the list; 0 means that no
    // level was known before.
    const int32_t oldId = otherLevel == known.end() ? 0 : std::exchange(*otherLevel, skillId);
    if (skill->IsArt()) {
        game.SendTo(character.Id(), CMDClient::NEW_BI_THUAT, {oldId, skillId});
    } else {
        game.SendTo(character.Id(), CMDClient::UPDATE_SKILL, {oldId, skillId, skills.pointUpSkill});
    }

    if (oldId != 0) {
        // Slots hold ids of a certain level, so without this they would go on pointing to the
        // level just replaced.
        Replace(skills.mapSkillSlots, oldId, skillId);
        Replace(skills.mapBiThuatActives, oldId, skillId);
    } else {
        known.push_back(skillId);
    }
    // Passive skills take no slot but can alter the character's figures, hence the refresh for new
    // ones and higher levels alike.
    if (skill->IsPassive()) {
        RefreshCharacter(game, character);
    } else if (oldId == 0) {
        TakeFreeSlot(skills.mapSkillSlots, skillId);
        if (skill->IsArt()) {
            TakeFreeSlot(skills.mapBiThuatActives, skillId);
        }
        game.SendTo(character.Id(), CMDClient::SKILL_DATA, skills);
    }
}

} // namespace solvarin::sandbox
