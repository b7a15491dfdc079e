#pragma once

#include "world/hubs/HubDeclarations.hpp"

namespace solvarin {

/// The events of skills and secret arts, the disciple's as well. Part of `Game().Hub()`.
class SkillHub {
public:
    // clang-format off
    HUB_EVENT(AddSubUpdateMyTreeSkill, RemoveSubUpdateMyTreeSkill, NotifyMyTreeSkill,
              (const TreeSkilData&, const SkillProperties* beingLearned))
    HUB_EVENT(AddSubChangeEquipSkill, RemoveSubChangeEquipSkill, NotifyChangeEquipSkill, (const SkillSlots&))
    HUB_EVENT(AddSubChangeEquipBiThuat, RemoveSubChangeEquipBiThuat, NotifyChangeEquipBiThuat, (const SkillSlots&))
    HUB_EVENT(AddSubEquipSkill, RemoveSubEquipSkill, NotifyEquipSkill, (const SkillProperties*, const SkillSlots&))
    HUB_EVENT(AddSubEquipBiThuat, RemoveSubEquipBiThuat, NotifyEquipBiThuat,
              (std::int64_t level, const SkillProperties*, const SkillSlots&))
    HUB_EVENT(AddSubUpdateMySkill, RemoveSubUpdateMySkill, NotifyMySkill,
              (std::int64_t level, std::int64_t points, const SkillProperties* current, const SkillProperties* next,
               const SkillProperties* top))
    HUB_EVENT(AddSubUpdateMyBiThuat, RemoveSubUpdateMyBiThuat, NotifyMyBiThuat,
              (const SkillProperties* current, const SkillProperties* next, const SkillProperties* top, TypeCharacter))
    HUB_EVENT(AddSubUpdateSkillEquipMain, RemoveSubUpdateSkillEquipMain, NotifySkillEquipMain, (const RemainingTimes&))
    HUB_EVENT(AddSub_UpdateCooldownSkill, RemoveSub_UpdateCooldownSkill, NotifyCooldownSkill,
              (float remainingSeconds, float fullSeconds, std::int32_t skillId))
    HUB_EVENT(AddSub_UpdateCooldownBiThuat, RemoveSub_UpdateCooldownBiThuat, NotifyCooldownBiThuat,
              (float remainingSeconds, float fullSeconds, std::int32_t skillId))

    HUB_EVENT(AddSubUpdateUeThoTreeSkill, RemoveSubUpdateUeThoTreeSkill, NotifyUeThoTreeSkill,
              (const TreeSkilData&, const SkillProperties* beingLearned))
    HUB_EVENT(AddSubUpdateUeThoSkill, RemoveSubUpdateUeThoSkill, NotifyUeThoSkill,
              (std::int64_t skillValue, std::int64_t level, const SkillProperties* current,
               const SkillProperties* next, const SkillProperties* top))
    HUB_EVENT(AddSubUpdateSkillEquipUeTho, RemoveSubUpdateSkillEquipUeTho, CallSubSkillEquipUeTho,
              (const RemainingTimes&))
    // clang-format on
};

} // namespace solvarin
