#pragma once

#include "protocol/Record.hpp"

namespace solvarin {

/// The player's learned skills and skill slots.
struct SkillDataPB {
    std::vector<int32_t> PB_FIELD(1, listSkillUnlocks);          ///< ids of the learned skills
    OrderedMap<int32_t, int32_t> PB_FIELD(2, mapSkillSlots);     ///< skill slot to skill id
    std::vector<int32_t> PB_FIELD(3, listBiThuatUnlocks);        ///< ids of the learned secret arts
    OrderedMap<int32_t, int32_t> PB_FIELD(4, mapBiThuatActives); ///< secret-art slot to secret-art id
    int32_t PB_FIELD(5, skillIdLearning);                        ///< skill being learned (0: none)
    int64_t PB_FIELD(6, timeLearnSkillRemain);                   ///< time left until that skill is learned (ms)
    int32_t PB_FIELD(7, pointUpSkill);                           ///< skill points left to spend
};

/// One skill's definition.
struct SkillInfoPB {
    int32_t PB_FIELD(1, Id);          ///< skill id
    std::string PB_FIELD(2, Name);    ///< skill name
    int32_t PB_FIELD(3, Type);        ///< skill type
    int32_t PB_FIELD(4, typeRange);   ///< attack type
    int32_t PB_FIELD(5, idCharacter); ///< character kind the skill belongs to, a `TypeCharacter` value
    int32_t PB_FIELD(6, idSkill);     ///< index of the skill within that character's set
    int32_t PB_FIELD(7, Level);       ///< skill level
    int32_t PB_FIELD(8, Damage);
    int32_t PB_FIELD(9, Value1);           ///< first skill-specific value
    int32_t PB_FIELD(10, Value2);          ///< second skill-specific value
    int32_t PB_FIELD(11, Value3);          ///< third skill-specific value
    int32_t PB_FIELD(12, Cooldown);        ///< cooldown (ms)
    int32_t PB_FIELD(13, Range);           ///< cast range (world units x 100)
    int32_t PB_FIELD(14, Mana);            ///< mana cost
    int32_t PB_FIELD(15, levelRequire);    ///< character level required
    int32_t PB_FIELD(16, duringTime);      ///< duration of the skill's effect (ms)
    int32_t PB_FIELD(17, numberInfluence); ///< most targets hit
    int32_t PB_FIELD(18, rangeInfluence);  ///< radius of the area hit (world units x 100)
    int32_t PB_FIELD(19, itemUpgrade);     ///< number of items an upgrade takes
    int32_t PB_FIELD(20, Quality);
};

/// A list of skill definitions.
struct ListSkillDataPB {
    std::vector<SkillInfoPB> PB_FIELD(1, listSkills); ///< the definitions
};

/// A skill replaced by its next level.
struct UpgradeSkillSuccessPB {
    int32_t PB_FIELD(1, idSkillOld); ///< skill id before the upgrade
    int32_t PB_FIELD(2, idSkillNew); ///< skill id after the upgrade
    int32_t PB_FIELD(3, pointSkill); ///< skill points left
};

/// A skill being learned.
struct LearningSkillRemain {
    int32_t PB_FIELD(1, skillId);    ///< the skill
    int32_t PB_FIELD(2, Level);      ///< the level being learned
    int64_t PB_FIELD(3, timeFinish); ///< when learning ends
    int32_t PB_FIELD(4, skillPoint); ///< skill points
};

} // namespace solvarin
