#include "combat/skills/SkillLoadout.hpp"

#include "characters/PlayerManager.hpp"
#include "combat/autoplay/AutoPlayControl.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "core/Config.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/SkillRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"

#include <algorithm>

namespace solvarin {
namespace {

/// These arts are never cast by auto-play.
constexpr bool IsManualArt(std::int32_t art) {
    return art >= 101 && art <= 105;
}

/// A disciple's innate skills have no levels.
constexpr bool IsInnate(std::int32_t idSkill) {
    return idSkill >= 100 && idSkill <= 104;
}

const DeTuData* FindDisciple(std::int64_t id) {
    const DeTuData* disciple = Ui().Disciples().Get_UeTho(id);
    if (!disciple) {
        Log::Error("call id ue tho khong ton tai");
    }
    return disciple;
}

} // namespace

SkillLoadout& GameManager::Loadout() {
    return Part<SkillLoadout>();
}

void SkillLoadout::SaveInfoSkill() {
    _game.Skills().InitFullSkill();
    _game.Skills().InitFullSkillUeTho();
}

void SkillLoadout::SaveInfoBiThuat() {
    _game.Skills().InitFullBiThuat();
}

const SkillProperties* SkillLoadout::GetSkillProperties(std::int32_t id) const {
    return _game.Skills().GetSkillProperties(id);
}

SkillSlots SkillLoadout::Resolve(const SlotMap& slots) const {
    SkillSlots resolved;
    for (const auto& [slot, id] : slots) {
        if (const SkillProperties* skill = GetSkillProperties(id)) {
            resolved[slot] = skill;
        }
    }
    return resolved;
}

SkillSlots SkillLoadout::GetAllEquipSkill() const {
    return Resolve(_game.Skills().SlotEquipKiNang());
}

SkillSlots SkillLoadout::GetAllEquipBiThuat() const {
    return Resolve(_game.Skills().SlotEquipBiThuat());
}

void SkillLoadout::HandleTaySkill(const SkillDataPB& pb) {
    _game.Skills().InitMySkill(pb);
    CallChangeEquipSkill();
}

void SkillLoadout::LearningSkillRemain(const solvarin::LearningSkillRemain& pb) {
    SkillsManager& skills = _game.Skills();
    skills.UpdateIdSkillLearning(pb.skillId);
    skills.UpdateTimeLearnSkillRemain(pb.timeFinish);
    skills.UpdatePointRemain(pb.skillPoint);
    CallUpdateMyTreeSkill();
}

void SkillLoadout::UpdateSkillPoint(const PBInt& pb) {
    _game.Skills().UpdatePointRemain(pb.Value);
    CallUpdateMyTreeSkill();
}

void SkillLoadout::UpdateMapMySkill(std::int32_t oldId, std::int32_t newId, std::int32_t points) {
    const bool wasOn = PauseAutoPlay();
    _game.Skills().UpdateMySkill(oldId, newId, points);
    LoadSkillAuto(wasOn);
}

void SkillLoadout::UpdateMapMyBiThuat(std::int32_t oldId, std::int32_t newId) {
    const bool wasOn = PauseAutoPlay();
    _game.Skills().UpdateMyBiThuat(oldId, newId);
    LoadSkillAuto(wasOn);
}

void SkillLoadout::CallChangeEquipSkill() {
    const bool wasOn = PauseAutoPlay();
    _game.Hub().NotifyChangeEquipSkill(GetAllEquipSkill());
    LoadSkillAuto(wasOn);
}

void SkillLoadout::CallChangeEquipSkill(SlotMap slots) {
    const bool resume = PauseAutoPlay() && !slots.empty();
    SendMsgUtils::PlayerSetIndexSkill(slots);
    _game.Skills().SetMySlotEquipSkill(std::move(slots));
    _game.Hub().NotifyChangeEquipSkill(GetAllEquipSkill());
    LoadSkillAuto(resume);
}

void SkillLoadout::CallChangeEquipBiThuat() {
    const bool wasOn = PauseAutoPlay();
    _game.Hub().NotifyChangeEquipBiThuat(GetAllEquipBiThuat());
    LoadSkillAuto(wasOn);
}

void SkillLoadout::CallChangeEquipBiThuat(SlotMap slots) {
    SendMsgUtils::PlayerSetIndexBiThuat(slots);
    _game.Skills().SetMySlotEquipBiThuat(std::move(slots));
    CallChangeEquipBiThuat();
}

void SkillLoadout::CallUpdateMyTreeSkill() {
    const SkillsManager& skills = _game.Skills();
    const TreeSkilData tree{.diemkn = skills.PointRemain,
                            .LevelChar = _game.Me().GetMyProperties().PlayerLevel,
                            .idSkillnangcap = skills.idSkillLearning,
                            .timeNangCap = skills.timeLearnSkillRemain,
                            .skillProperties = skills.GetMyTreeSkill()};
    _game.Hub().NotifyMyTreeSkill(tree, skills.SkillUpgrading());
    CallChangeEquipSkill();
}

void SkillLoadout::CallUpdateUeThoTreeSkill(std::int64_t idUeTho) {
    if (const DeTuData* disciple = FindDisciple(idUeTho)) {
        const SkillsManager& skills = _game.Skills();
        const TreeSkilData tree{.LevelChar = disciple->level,
                                .skillProperties = skills.GetUeThoTreeSkill(disciple->listSkillActive),
                                .skillPropertiesBiThuat = skills.GetUeThoTreeSkillBiThuat(disciple->listBiThuatActive)};
        _game.Hub().NotifyUeThoTreeSkill(tree, skills.SkillUpgrading());
    }
}

void SkillLoadout::CallUpdateMySkill(std::int32_t index) {
    const SkillsManager& skills = _game.Skills();
    const SkillList& levels = skills.ListIndexSkill(_game.Me().GetMyCharacter(), index);
    if (levels.empty()) {
        return;
    }
    const SkillProperties* current = levels.front();
    const SkillProperties* next = nullptr;
    for (const SkillProperties* level : levels) {
        if (std::ranges::count(skills.ListIdSkillDaUnlock(), level->IdSkill) > 0) {
            const auto position = static_cast<std::size_t>(level->LevelSkill);
            current = level;
            next = position < levels.size() ? levels[position] : nullptr;
        }
    }
    _game.Hub().NotifyMySkill(_game.Me().GetMyProperties().PlayerLevel, skills.PointRemain, current, next,
                              levels.back());
}

void SkillLoadout::CallUpdateMyBiThuat(std::int32_t index, TypeCharacter type) {
    const SkillsManager& skills = _game.Skills();
    PublishBiThuat(skills.GetMyBiThuatByIndexSkill(index), skills.GetNextMyBiThuatByIndexSkill(index), index, type);
}

void SkillLoadout::CallUpdateUeThoBiThuat(std::int64_t idUeTho, std::int32_t index) {
    if (const DeTuData* disciple = FindDisciple(idUeTho)) {
        const SkillsManager& skills = _game.Skills();
        PublishBiThuat(skills.GetUeThoBiThuatByIndexSkill(disciple->listBiThuatActive, index),
                       skills.GetNextUeThoBiThuatByIndexSkill(disciple->listBiThuatActive, index), index,
                       TypeCharacter::UNKNOW);
    }
}

void SkillLoadout::PublishBiThuat(const SkillProperties* current, const SkillProperties* next, std::int32_t art,
                                  TypeCharacter type) {
    const SkillList& levels = _game.Skills().ListIndexSkill(TypeCharacter::UNKNOW, art);
    if (!levels.empty()) {
        const SkillProperties* top = levels[std::min<std::size_t>(levels.size(), Config::maxlevelBiThuat) - 1];
        _game.Hub().NotifyMyBiThuat(current ? current : levels.front(), next, top, type);
    }
}

void SkillLoadout::CallUpdateUeThoSkill(std::int64_t idUeTho, std::int32_t idSkill) {
    const SkillsManager& skills = _game.Skills();
    const DeTuData* disciple = FindDisciple(idUeTho);
    const SkillProperties* current = skills.GetSkillUeThoProperties(idSkill);
    if (!disciple || !current) {
        return;
    }
    const SkillProperties* next = skills.GetSkillUeThoProperties(SaturatingAdd(idSkill, 1));
    if (next && next->IndexSkill != current->IndexSkill) {
        next = nullptr;
    }
    const SkillProperties* top = IsInnate(idSkill) ? nullptr : skills.GetTopSkillUeTho(current->IndexSkill);
    _game.Hub().NotifyUeThoSkill(disciple->listSkillAndvalues.ValueOr(idSkill), disciple->level, current, next, top);
}

void SkillLoadout::CallEquipSkill(std::int32_t idSkill) {
    if (const SkillProperties* skill = GetSkillProperties(idSkill)) {
        _game.Hub().NotifyEquipSkill(skill, GetAllEquipSkill());
    }
}

void SkillLoadout::CallEquipBiThuat(std::int32_t id) {
    if (const SkillProperties* art = GetSkillProperties(id)) {
        _game.Hub().NotifyEquipBiThuat(_game.Me().GetMyProperties().PlayerLevel, art, GetAllEquipBiThuat());
    }
}

bool SkillLoadout::CallOnClickSkill(std::int32_t id, bool IsNhanThuat, bool isAuto) {
    MyPlayer& me = _game.Players().GetMyPlayer();
    const SkillProperties* skill = GetSkillProperties(id);
    if (me.IsDie() || !skill) {
        return false;
    }
    if (!isAuto) {
        _game.AutoPlay().SetAutoFarm(false);
    }
    if (IsNhanThuat) {
        return me.HandleAtk(skill->IndexSkill, id, isAuto);
    }
    return !(isAuto && IsManualArt(skill->IndexSkill)) && me.HandleAtkBiThuat(skill->IndexSkill, id, isAuto);
}

bool SkillLoadout::CheckIsFlipVisual() const {
    const Node* target = _game.Targeting().ReturnPositionTarget();
    const Node* me = _game.Players().GetTransformMyPlayer();
    return target && me && target->Position().x < me->Position().x;
}

void SkillLoadout::LoadSkillAuto(bool autoOn) {
    _game.AutoPlay().LoadSkillAuto(autoOn);
}

bool SkillLoadout::PauseAutoPlay() {
    return std::exchange(Service<AutoScript>().AutoFarm, false);
}

} // namespace solvarin
