#include "combat/skills/LearntSkills.hpp"

#include "core/Config.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Random.hpp"
#include "protocol/records/SkillRecords.hpp"

#include <algorithm>

namespace solvarin {
namespace {

constexpr std::int32_t FirstSpareKey = 100;
constexpr std::int32_t SpareKeyLimit = 10'000;

using Ids = std::vector<std::int32_t>;

std::int32_t* FindSlotOf(SlotMap& slots, std::int32_t id) {
    const auto slot = std::ranges::find(slots, id, &SlotMap::value_type::second);
    return slot == slots.end() ? nullptr : &slot->second;
}

/// Probes on from a random key, so that it ends even if the server has used every one.
std::int32_t GenerateNewKey(const SlotMap& slots) {
    std::int32_t key = Random::Range(FirstSpareKey, SpareKeyLimit);
    while (slots.contains(key)) {
        ++key;
    }
    return key;
}

/// Puts `newId` where `oldId` lies, or else off the bar.
void ReplaceInSlots(SlotMap& slots, std::int32_t oldId, std::int32_t newId) {
    if (std::int32_t* slot = oldId != 0 ? FindSlotOf(slots, oldId) : nullptr) {
        *slot = newId;
    } else if (!FindSlotOf(slots, newId)) {
        slots[GenerateNewKey(slots)] = newId;
    }
}

void ReplaceInSet(Ids& ids, std::int32_t oldId, std::int32_t newId) {
    if (std::ranges::count(ids, newId) == 0) {
        const auto old = std::ranges::find(ids, oldId);
        ids.insert(old, newId);
    }
    if (oldId != newId) {
        std::erase(ids, oldId);
    }
}

void Load(const SkillCatalogue& catalogue, const Ids& learnt, Ids& unlocked, SlotMap& slots) {
    unlocked.clear();
    for (const std::int32_t id : learnt) {
        if (catalogue.GetSkillProperties(id)) {
            ReplaceInSet(unlocked, 0, id);
            ReplaceInSlots(slots, 0, id);
        } else {
            Log::Warning("The server names the unknown skill {}", id);
        }
    }
}

std::int32_t FirstLevelIn(const SlotMap& slots, const SkillList& levels) {
    for (const SkillProperties* level : levels) {
        if (std::ranges::find(slots, level->IdSkill, &SlotMap::value_type::second) != slots.end()) {
            return level->IdSkill;
        }
    }
    return 0;
}

} // namespace

void LearntSkills::TakeRecord(const SkillDataPB& pb) {
    _slotEquipKiNang = pb.mapSkillSlots;
    _slotEquipBiThuat = pb.mapBiThuatActives;
    Load(*this, pb.listSkillUnlocks, _listIdSkillDaUnlock, _slotEquipKiNang);
    Load(*this, pb.listBiThuatUnlocks, _listBiThuatDaUnlock, _slotEquipBiThuat);
    for (const std::int32_t id : _listIdSkillDaUnlock) {
        if (IsBasicAttack(id)) {
            IdSkillBasic = id;
        }
    }
    PointRemain = pb.pointUpSkill;
    idSkillLearning = pb.skillIdLearning;
    timeLearnSkillRemain = pb.timeLearnSkillRemain;
}

void LearntSkills::ReplaceSkill(std::int32_t oldId, std::int32_t newId) {
    if (oldId == idSkillLearning) {
        timeLearnSkillRemain = 0;
    }
    const bool hasOld = oldId == 0 || std::ranges::count(_listIdSkillDaUnlock, oldId) > 0;
    if (!hasOld || !GetSkillProperties(newId)) {
        return;
    }
    ReplaceInSet(_listIdSkillDaUnlock, oldId, newId);
    if (IsBasicAttack(newId)) {
        PlaceBasicAttack(newId);
    } else {
        ReplaceInSlots(_slotEquipKiNang, oldId, newId);
    }
}

bool LearntSkills::ReplaceBiThuat(std::int32_t oldId, std::int32_t newId) {
    if (!GetSkillProperties(newId)) {
        return false;
    }
    ReplaceInSet(_listBiThuatDaUnlock, oldId, newId);
    ReplaceInSlots(_slotEquipBiThuat, oldId, newId);
    std::int32_t* skillSlot = oldId != 0 ? FindSlotOf(_slotEquipKiNang, oldId) : nullptr;
    if (skillSlot) {
        *skillSlot = newId;
    }
    return skillSlot != nullptr;
}

void LearntSkills::PlaceBasicAttack(std::int32_t id) {
    constexpr std::int32_t OffTheBar = -1;
    std::int32_t target = OffTheBar;
    for (auto slot = _slotEquipKiNang.begin(); slot != _slotEquipKiNang.end();) {
        if (!IsBasicAttack(slot->second)) {
            ++slot;
            continue;
        }
        if (slot->first < BarSlots) {
            target = std::max(target, slot->first);
        }
        slot = _slotEquipKiNang.erase(slot);
    }
    for (std::int32_t key = 0; key < BarSlots && target == OffTheBar; ++key) {
        if (_slotEquipKiNang.ValueOr(key) == 0) {
            target = key;
        }
    }
    _slotEquipKiNang[target] = id;
    IdSkillBasic = id;
}

bool LearntSkills::IsBasicAttack(std::int32_t id) const {
    const SkillProperties* skill = GetSkillProperties(id);
    return skill && skill->IsBasicAttack();
}

bool LearntSkills::HasArtFrom(std::int32_t firstId) const {
    return std::ranges::any_of(_listBiThuatDaUnlock, [firstId](std::int32_t id) {
        return id >= firstId && id < firstId + Config::maxlevelBiThuat;
    });
}

const SkillProperties* LearntSkills::SkillUpgrading() const {
    return idSkillLearning > 0 ? GetSkillProperties(idSkillLearning) : nullptr;
}

std::int32_t LearntSkills::GetMyIdSkillByIndex(TypeCharacter type, std::int32_t indexSkill) const {
    return FirstLevelIn(_slotEquipKiNang, ListIndexSkill(type, indexSkill));
}

std::int32_t LearntSkills::GetMyIdBiThuatByIndex(std::int32_t art) const {
    return FirstLevelIn(_slotEquipBiThuat, ListIndexSkill(TypeCharacter::UNKNOW, art));
}

const SkillProperties* LearntSkills::GetMyBiThuatByIndexSkill(std::int32_t art) const {
    return LevelAmong(_listBiThuatDaUnlock, art, 0);
}

const SkillProperties* LearntSkills::GetNextMyBiThuatByIndexSkill(std::int32_t art) const {
    return LevelAmong(_listBiThuatDaUnlock, art, 1);
}

std::map<std::int32_t, std::int32_t> LearntSkills::GetListBiThuatUnlock() const {
    std::map<std::int32_t, std::int32_t> highest;
    for (const SkillProperties* art : TreeOf(_listBiThuatDaUnlock)) {
        highest[art->IndexSkill] = art->IdSkill;
    }
    return highest;
}

} // namespace solvarin
