#pragma once

#include "combat/skills/SkillCatalogue.hpp"
#include "protocol/OrderedMap.hpp"

namespace solvarin {

/// Slot to skill id. Keys 0 to 7 are on the bar, where 0 is an empty slot; what is learnt but not on the bar lies
/// under a random key from 100 on.
using SlotMap = OrderedMap<std::int32_t, std::int32_t>;

/// The catalogue, and what the local character has learnt of it and put in its slots.
class LearntSkills : public SkillCatalogue {
public:
    static constexpr std::int32_t BarSlots = 8;

    const std::vector<std::int32_t>& ListIdSkillDaUnlock() const { return _listIdSkillDaUnlock; }
    const std::vector<std::int32_t>& ListBiThuatDaUnlock() const { return _listBiThuatDaUnlock; }

    /// It may hold secret arts too.
    const SlotMap& SlotEquipKiNang() const { return _slotEquipKiNang; }
    const SlotMap& SlotEquipBiThuat() const { return _slotEquipBiThuat; }
    void SetMySlotEquipSkill(SlotMap slots) { _slotEquipKiNang = std::move(slots); }
    void SetMySlotEquipBiThuat(SlotMap slots) { _slotEquipBiThuat = std::move(slots); }

    /// The record of the skill being learnt, if one is.
    const SkillProperties* SkillUpgrading() const;
    SkillList GetMyTreeSkill() const { return TreeOf(_listIdSkillDaUnlock); }

    /// The level of that skill or art which lies in a slot, or 0.
    std::int32_t GetMyIdSkillByIndex(TypeCharacter type, std::int32_t indexSkill) const;
    std::int32_t GetMyIdBiThuatByIndex(std::int32_t art) const;

    /// The learnt level of an art, and the one after it.
    const SkillProperties* GetMyBiThuatByIndexSkill(std::int32_t art) const;
    const SkillProperties* GetNextMyBiThuatByIndexSkill(std::int32_t art) const;

    /// The id of the highest learnt level of each art, by its number.
    std::map<std::int32_t, std::int32_t> GetListBiThuatUnlock() const;

    // Whether the second tier of an art has been learnt.
    bool CheckHocKhi2() const { return HasArtFrom(1201); }
    bool CheckHocKhongLo2() const { return HasArtFrom(1211); }
    bool CheckHocNo2() const { return HasArtFrom(1221); }
    bool CheckHocBeam2() const { return HasArtFrom(1231); }

    void UpdatePointRemain(std::int32_t points) { PointRemain = points; }
    void UpdateIdSkillLearning(std::int32_t id) { idSkillLearning = id; }

    std::int32_t IdSkillBasic = 0;
    std::int32_t PointRemain = 0;
    std::int32_t idSkillLearning = 0;
    std::int64_t timeLearnSkillRemain = 0; ///< Milliseconds.

protected:
    void TakeRecord(const SkillDataPB& pb);

    // An old id of 0 means a new skill or art.
    void ReplaceSkill(std::int32_t oldId, std::int32_t newId);
    /// Returns whether the art lay in a skill slot too.
    bool ReplaceBiThuat(std::int32_t oldId, std::int32_t newId);

private:
    bool IsBasicAttack(std::int32_t id) const;
    bool HasArtFrom(std::int32_t firstId) const;
    void PlaceBasicAttack(std::int32_t id);

    std::vector<std::int32_t> _listIdSkillDaUnlock;
    std::vector<std::int32_t> _listBiThuatDaUnlock;
    SlotMap _slotEquipKiNang;
    SlotMap _slotEquipBiThuat;
};

} // namespace solvarin
