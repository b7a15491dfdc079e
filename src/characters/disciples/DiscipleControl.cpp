/*
 * Passes orders and server updates to the disciples on the map, and decides what they may attack.
 * Units are looked up by id at each call, and an update for one that isn't found skips the unit.
 * Changes of health, mana and skills go to the unit's record and also to the screens, the cache or
 * the hub's listeners, which can need them without a unit on the map. Both target queries end in
 * one check, which gives an empty model for whatever can't be attacked now.
 */
#include "characters/disciples/DiscipleControl.hpp"

#include "characters/PlayerManager.hpp"
#include "characters/disciples/UeThoManager.hpp"
#include "characters/input/InputCodec.hpp"
#include "characters/target/OnClickTarget.hpp"
#include "combat/effects/EffectsManager.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "combat/targeting/OnClickManager.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "engine/base/Log.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/Records.hpp"
#include "ui/hud/status/PanelInfoCharacter.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

namespace {

// Lets a bare list of skills pass for one with cooldown times, so that one overload does the work
// for both records. Skills 5 and 9 become 5: 0 and 9: 0, and a skill listed twice gets a single
// entry.
RemainingTimes AllReady(const std::vector<std::int32_t>& skills) {
    RemainingTimes times;
    for (const std::int32_t skill : skills) {
        times[skill] = 0;
    }
    return times;
}

std::vector<std::int32_t> SkillsOf(const RemainingTimes& times) {
    std::vector<std::int32_t> skills;
    for (const auto& [skill, ms] : times) {
        skills.push_back(skill);
    }
    return skills;
}

} // namespace

DiscipleControl& GameManager::Disciples() {
    return Part<DiscipleControl>();
}

// Orders.

void DiscipleControl::UpdateUeThoTanSat(std::int64_t id, bool on) {
    if (MyUeTho* unit = _game.UeThos().GetMyUeTho(id)) {
        unit->UpdateStatusTanSat(on);
    }
}

void DiscipleControl::UpdateUeThoFollow(std::int64_t id, bool on) {
    if (MyUeTho* unit = _game.UeThos().GetMyUeTho(id)) {
        unit->UpdateStatusFollow(on);
    }
}

// Works through the HUD frame's own click handlers. Attack and defend both switch following off
// before they set their mode; a state other than these three changes nothing.
void DiscipleControl::SetStateDeTuJoinMap(Enum_StateDeTu state) {
    using enum Enum_StateDeTu;
    PanelInfoCharacter& frame = *_game.uiManager().Hud().panelInfoCharacter;
    if (state == DI_THEO) {
        frame.Onclick_SetUeThoFollow(true);
    } else if (state == TAN_CONG || state == BAO_VE) {
        frame.Onclick_SetUeThoFollow(false);
        state == TAN_CONG ? frame.Onclick_SetUeThoAtk() : frame.Onclick_SetUeThoDef();
    }
}

// Targets.

bool DiscipleControl::ueThoCanHitPlayer(std::int64_t playerId) const {
    return _game.Targeting().CanHit(TypeTarget::Player, playerId);
}

// A disciple counts under its master's flag. The master must be here as another player, and
// `CheckExists` is false for the local character, so its own disciple never passes. Without that
// check an absent master would be taken for one at `PkFlag::Peace`, whom some flags may attack.
bool DiscipleControl::ueThoCanHitUeTho(std::int64_t id) const {
    const UeTho* unit = _game.UeThos().GetUeThoById(id);
    const PlayerManager& players = _game.Players();
    return unit && !unit->IsDie() && players.CheckExists(unit->GetPlayerID()) &&
           players.CoTheTanCongPlayerKhac(players.GetFlagPlayer(unit->GetPlayerID()));
}

// A disciple as the target has to pass twice: by itself, and then through its master, who must be
// open to attack as a player.
bool DiscipleControl::CheckTargetCanAttack(const UeTho_Target_Model& target) const {
    if (!target || !_game.Targeting().CanHit(target.type, target.idTarget)) {
        return false;
    }
    return target.type != TypeTarget::UeTho ||
           ueThoCanHitPlayer(_game.UeThos().GetUeThoById(target.idTarget)->GetPlayerID());
}

// A dead local character gives its disciple no target at all, however good the candidate is.
UeTho_Target_Model DiscipleControl::IfAttackable(TypeTarget type, std::int64_t id) const {
    const UeTho_Target_Model target{type, id, _game.Targeting().FindUnit(type, id)};
    return !_game.Players().GetMyPlayer().IsDie() && CheckTargetCanAttack(target) ? target : UeTho_Target_Model{};
}

UeTho_Target_Model DiscipleControl::GetMyPlayerTarget() const {
    return IfAttackable(_game.OnClick().TypeTargetCurrent(), _game.OnClick().IdTargetCurrent());
}

// The search yields one unit. If that one fails the check the result is empty, and no second
// candidate is tried.
UeTho_Target_Model DiscipleControl::GetAttackNearDetu(Vec2 pos, float distance, bool isTanSat) const {
    const OnClickTarget* unit = _game.OnClick().UeThoGetObjAttackNearPlayer(pos, TypeTarget::None, distance, isTanSat);
    return unit ? IfAttackable(unit->TypeClickTarget, unit->TargetId) : UeTho_Target_Model{};
}

// A player who is not on the map gives -1. Test for that before comparing with a range, because -1
// would pass as closer than any real distance.
float DiscipleControl::CheckDistanceWithPlayer(std::int64_t playerId, Vec2 pos) const {
    const Node* player = _game.Players().GetTransformPlayer(playerId);
    return player ? Distance(player->Position(), pos) : -1;
}

// Any disciple.

void DiscipleControl::HandleUeThoMove(std::int64_t id, std::int32_t cx, std::int32_t cy) {
    if (UeTho* unit = _game.UeThos().GetUeThoById(id)) {
        unit->handleMove(UtilityCode::DecodeVector2Server(cx, cy));
    }
}

void DiscipleControl::DeTuAcitveThamBay(std::int64_t id, std::int32_t idTham) {
    Log::Info("{}   id tham bay {}", id, idTham);
    if (UeTho* unit = _game.UeThos().GetUeThoById(id)) {
        unit->UpdateThamBay(idTham);
    }
}

void DiscipleControl::DeTuDie(std::int64_t id) {
    if (UeTho* unit = _game.UeThos().GetUeThoById(id)) {
        unit->HandleDie();
        _game.Effects().HandleUnitDie(id);
    }
}

void DiscipleControl::EffectLevelUpUeTho(std::int64_t id, std::int32_t level) {
    // The cache comes first and doesn't depend on the unit, so a disciple who is off the map gets
    // its new level too.
    _game.UeThos().UpdateLevelCache(level, id);
    if (UeTho* unit = _game.UeThos().GetUeThoById(id)) {
        unit->GetProperties().level = level;
    }
}

void DiscipleControl::ChangeCurrentHpUeTho(std::int64_t id, std::int64_t hp, std::int64_t maxHp) {
    UeTho* unit = _game.UeThos().GetUeThoById(id);
    if (!unit) {
        return;
    }
    unit->GetProperties().currentHp = hp;
    DiscipleList& screens = _game.uiManager().Disciples();
    screens.UpdateCurentHpMPDetu(id, hp, DiscipleList::None);
    _game.OnClick().WhenChangeCurOneEnemy(id, hp, unit->MaxHp(), unit->GetProperties().level);
    // A maximum of 0 means that the message brings no new one.
    if (maxHp != 0) {
        _game.OnClick().WhenChangeHpMaxOne(id, maxHp);
    }
    // This runs after the new health has reached the screens, and only for an id that
    // `Get_UeThoCuaMinh` finds.
    if (screens.Get_UeThoCuaMinh(id)) {
        screens.CheckUeThoUseHpMp();
    }
}

void DiscipleControl::ChangeCurrentManaUeTho(std::int64_t id, std::int64_t mp) {
    DiscipleList& screens = _game.uiManager().Disciples();
    const DeTuData* known = screens.Get_UeTho(id);
    if (!known) {
        return;
    }
    if (UeTho* unit = _game.UeThos().GetUeThoById(id)) {
        Data_UeThoProperties& record = unit->GetProperties();
        // Health and its maximum come from what the screens know, but mana must come from the
        // argument: the screens get the new value only further down.
        record.currentHp = known->currentHp();
        record.maxHp = known->maxHp();
        record.currentMana = mp;
    }
    screens.UpdateCurentHpMPDetu(id, DiscipleList::None, mp);
    screens.CheckUeThoUseHpMp();
}

void DiscipleControl::ShowStat(std::int64_t id, PlayerStats stat, std::int64_t value) {
    if (_game.UeThos().CheckExistsById(id)) {
        _game.uiManager().Disciples().UpdateInfoDetu(id, {{KeyOf(stat), value}});
    }
}

// The local disciple.

void DiscipleControl::UpdateChiSo(std::int64_t id, const Props& stats) {
    if (MyUeTho* unit = _game.UeThos().GetMyUeTho(id)) {
        unit->UpdateChiSo(stats);
    }
}

// The unit is found by its master, the local player; `id` serves only the effect. `add` decides
// merely whether an effect is shown, so with 0 the record changes silently.
void DiscipleControl::UpdateHpDeTu(std::int64_t hp, std::int64_t add, std::int64_t id) {
    if (UeTho* unit = _game.UeThos().GetUeTho(_game.Me().GetMyId())) {
        unit->GetProperties().currentHp = hp;
        if (add != 0) {
            ShowChange(EffectType::CURRENT_HP, hp, id, unit->GetTransform());
        }
    }
}

void DiscipleControl::UpdateManaDeTu(std::int64_t mp, std::int64_t add, std::int64_t id) {
    if (UeTho* unit = _game.UeThos().GetUeTho(_game.Me().GetMyId())) {
        unit->GetProperties().currentMana = mp;
        if (add != 0) {
            ShowChange(EffectType::CURRENT_MANA, mp, id, unit->GetTransform());
        }
    }
}

// Both callers work on the local player's disciple, which is why `IsMe` is fixed here.
void DiscipleControl::ShowChange(EffectType type, std::int64_t value, std::int64_t id, Node* unit) {
    _game.Effects().HandleAddEffect({.Value = value,
                                     .EfxType = type,
                                     .IdTarget = id,
                                     .TransformTarget = unit,
                                     .TypeTarget = TypeTarget::UeTho,
                                     .IsMe = true});
}

// The id alone doesn't tell a skill from a secret art. One that the disciples' skill table knows
// is a skill, and whatever it doesn't know is taken for an art.
void DiscipleControl::CoolDownDeTu(std::int64_t id, std::int32_t skillId, std::int32_t ms) {
    MyUeTho* unit = _game.UeThos().GetMyUeTho(id);
    if (unit && _game.Skills().GetSkillUeThoProperties(skillId)) {
        unit->CoolDownSkillDeTu(skillId, ms);
    } else if (unit) {
        unit->CoolDownSkillBiThuatDeTu(skillId, ms);
    }
}

void DiscipleControl::StartAllCoolDownSkillBiThuatDeTu(std::int64_t id, const Props& remaining) {
    if (MyUeTho* unit = _game.UeThos().GetMyUeTho(id)) {
        unit->StartAllCoolDownSkillBiThuatDeTu(remaining);
    }
}

void DiscipleControl::UpdateListSkillDeTu(std::int64_t id, const std::vector<std::int32_t>& skills) {
    Log::Info("UpdateListSkillDeTu [{}]", fmt::join(skills, ","));
    if (MyUeTho* unit = _game.UeThos().GetMyUeTho(id)) {
        unit->UpdateListSkillDeTu(skills);
    }
    // The cache has to be written before the call below, which builds the skill tree from the
    // cached record and not from the unit. Both steps also run when the disciple is off the map.
    _game.UeThos().UpdateListSkillCache(skills, id);
    CallUpdateInfoSkillUeTho(id);
}

void DiscipleControl::UpdateListBiThuatDeTu(std::int64_t id, const std::vector<std::int32_t>& arts) {
    Log::Info("UpdateListBiThuatDeTu [{}]", fmt::join(arts, ","));
    if (MyUeTho* unit = _game.UeThos().GetMyUeTho(id)) {
        unit->UpdateListBiThuatDeTu(arts);
    }
    // As with the skills, the cache goes first, or listeners would be sent the tree with the old
    // arts.
    _game.UeThos().UpdateListBiThuatCache(arts, id);
    CallUpdateInfoSkillUeTho(id);
}

// Without a cached record for the id, nobody is notified.
void DiscipleControl::CallUpdateInfoSkillUeTho(std::int64_t id) {
    if (const DeTuPB* record = _game.UeThos().GetCacheUeThoById(id)) {
        const SkillsManager& skills = _game.Skills();
        const TreeSkilData tree{.LevelChar = record->Level,
                                .skillProperties = skills.GetUeThoTreeSkill(record->listSkillActives),
                                .skillPropertiesBiThuat = skills.GetUeThoTreeSkillBiThuat(record->listBiThuatActives)};
        _game.Hub().NotifyUeThoTreeSkill(tree, skills.SkillUpgrading());
    }
}

// Skills from equipment.

void DiscipleControl::UpdateSkillEquipDeTu(const PBListIntById& pb) {
    UpdateSkillEquipDeTu(PropsInfoPB{.Id = pb.Id, .Props = AllReady(pb.Lists)});
}

// The unit's record keeps just the skill ids. The times go to the hub alone, and only when this
// disciple is the one last used on the screens, so an update for another doesn't replace what is
// shown.
void DiscipleControl::UpdateSkillEquipDeTu(const PropsInfoPB& pb) {
    Log::Info("UpdateSkillEquipDeTu Id: {} | SL skill: {}", pb.Id, pb.Props.size());
    if (UeTho* unit = _game.UeThos().GetUeThoById(pb.Id)) {
        unit->GetProperties().listSkillByEquip = SkillsOf(pb.Props);
    }
    if (pb.Id == _game.uiManager().Disciples().lastDeTuUsed()) {
        _game.Hub().CallSubSkillEquipUeTho(pb.Props);
    }
}

// The list carries no times, so the skills are first announced as ready, and the request for the
// cooldowns goes out after that.
void DiscipleControl::UpdateSkillEquipMain(const PBListInt& pb) {
    UpdateSkillEquipMain(PropsInfoPB{.Props = AllReady(pb.Lists)});
    SendMsgUtils::PlayerGetInfoCooldownSkillByEquip();
}

// `Id` is only logged here: the skills go to the local character's record whatever it says, so the
// overload above can leave it unset.
void DiscipleControl::UpdateSkillEquipMain(const PropsInfoPB& pb) {
    Log::Info("UpdateSkillEquipMain Id: {} | SL skill: {}", pb.Id, pb.Props.size());
    _game.Me().GetMyProperties().listSkillByEquip = SkillsOf(pb.Props);
    _game.Hub().NotifySkillEquipMain(pb.Props);
}

} // namespace solvarin
