#pragma once

#include "combat/skills/LearntSkills.hpp"
#include "world/WorldPart.hpp"

namespace solvarin {

/// The skill or secret art in each slot.
using SkillSlots = OrderedMap<std::int32_t, const SkillProperties*>;

/// Between the local character's skills and the server, the screens and auto-play; reached as `Game().Loadout()`.
/// The `Call...` operations publish on the world's hub; about something that no catalogue holds they publish nothing.
class SkillLoadout : public WorldPart {
public:
    using WorldPart::WorldPart;

    // Read the catalogues: those of skills first, then that of secret arts.
    void SaveInfoSkill();
    void SaveInfoBiThuat();

    /// Null for an unknown id.
    const SkillProperties* GetSkillProperties(std::int32_t id) const;

    /// Without the slots that are empty or hold an unknown id.
    SkillSlots GetAllEquipSkill() const;
    SkillSlots GetAllEquipBiThuat() const;

    // What the server says.
    void HandleTaySkill(const SkillDataPB& pb);
    void LearningSkillRemain(const solvarin::LearningSkillRemain& pb);
    void UpdateSkillPoint(const PBInt& pb);
    void UpdateMapMySkill(std::int32_t oldId, std::int32_t newId, std::int32_t points);
    void UpdateMapMyBiThuat(std::int32_t oldId, std::int32_t newId);

    // Publish the slots and rebuild auto-play's list. With a map, that becomes the slots and goes to the server.
    void CallChangeEquipSkill();
    void CallChangeEquipSkill(SlotMap slots);
    void CallChangeEquipBiThuat();
    void CallChangeEquipBiThuat(SlotMap slots);

    /// The tree, and then the skill slots.
    void CallUpdateMyTreeSkill();
    void CallUpdateUeThoTreeSkill(std::int64_t idUeTho);

    // The present, next and top level, for the upgrade popup.
    void CallUpdateMySkill(std::int32_t index);
    void CallUpdateMyBiThuat(std::int32_t index, TypeCharacter type);
    void CallUpdateUeThoSkill(std::int64_t idUeTho, std::int32_t idSkill);
    void CallUpdateUeThoBiThuat(std::int64_t idUeTho, std::int32_t index);

    // One skill or art with the slots, for the slot popups.
    void CallEquipSkill(std::int32_t idSkill);
    void CallEquipBiThuat(std::int32_t id);

    /// Casts from a button or for auto-play; returns whether the attack has begun. A button ends auto-play.
    bool CallOnClickSkill(std::int32_t id, bool IsNhanThuat, bool isAuto);

    /// Whether the target stands left of the local character.
    bool CheckIsFlipVisual() const;

    /// Rebuilds auto-play's skill list, and switches auto-play on if `autoOn`.
    void LoadSkillAuto(bool autoOn);

private:
    /// Returns whether auto-play was on.
    bool PauseAutoPlay();
    SkillSlots Resolve(const SlotMap& slots) const;
    void PublishBiThuat(const SkillProperties* current, const SkillProperties* next, std::int32_t art,
                        TypeCharacter type);
};

} // namespace solvarin
