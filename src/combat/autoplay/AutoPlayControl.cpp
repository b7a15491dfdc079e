/*
 * Runs auto-play in fixed steps: AutoFarm packs the world's services into a struct of callbacks,
 * and CheckVar::RunAutoFarm decides on potion, target and attack from it. Two flags carry the
 * state: AutoIsOn is the player's wish, while the settings' AutoFarm says whether it runs right
 * now, so a pause clears only the second. A trip to the home map pauses that way, and
 * HandleMapReady or HandleJoinRefused restores the running flag from the wish. LoadSkillAuto has
 * to run before there is anything to cast, since it fills the lists that each step reads.
 */
#include "combat/autoplay/AutoPlayControl.hpp"

#include "characters/MyPlayer.hpp"
#include "characters/PlayerManager.hpp"
#include "characters/input/InputCodec.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "combat/targeting/OnClickManager.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "core/CodeCheck.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "net/SendMsgUtils.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {

namespace {

// In fixed steps.
constexpr std::int64_t FrameDelayAtkAutoFarm = 5;
// The delay between switching on and the first comparison with the home map. Switched on at step
// 500, auto-play first looks at step 601, because the check still refuses at 600 itself.
constexpr std::int64_t FirstHomeCheck = 100;

constexpr float HomeRequestDelay = 1;
constexpr std::int32_t LastAutoSlot = 8;

bool IsSecretArt(const SkillProperties& skill) {
    return skill.TypeSkill >= SkillType::ActiveArt && skill.TypeSkill < SkillType::OtherPassive;
}

/// The arts of the golden aura are left to the player.
bool IsCastByHand(const SkillProperties& skill) {
    // Both ends count: secret arts with an index from 100 to 105 are kept out of the automatic
    // list, as is a revival skill of whatever type.
    return skill.IsRevival() || (IsSecretArt(skill) && skill.IndexSkill >= 100 && skill.IndexSkill <= 105);
}

// Turns an item id into a zero-based option index: 284 gives 284 - 282 = 2. A value outside the
// nine beans gives 0, so the screen falls back to its first option.
int PlaceOf(Enum_Potions potion) {
    const bool isBean = potion >= Enum_Potions::DAUTHAN_1 && potion <= Enum_Potions::DAUTHAN_9;
    return isBean ? static_cast<int>(potion) - static_cast<int>(Enum_Potions::DAUTHAN_1) : 0;
}

} // namespace

void CheckVar::RunAutoFarm(const Struct_CheckAutoFarm& data) {
    AutoScript& settings = Service<AutoScript>();
    MyPlayer& me = *data.MyPlayer;
    if (!settings.AutoFarm) {
        return;
    }
    // A carrier of the black star has to fight for it by hand.
    if (me.GetProperties().idSaoDen != 0) {
        // Goes through the full switch and not just the flag, so that AutoIsOn is cleared too and
        // no later map or refused join resumes it.
        Game().AutoPlay().SetAutoFarm(false);
        return;
    }
    // The order matters, for CheckAutoChangeMap does more than ask: it may pause auto-play and
    // start the trip home. Standing last, it is not reached while the map loads, the character is
    // dead or a trip is already under way. When it returns true, the rest of this step is dropped.
    if (!data.LoadFinish || me.IsDie() || OnAutoChangingMap || data.CheckAutoChangeMap()) {
        return;
    }

    const auto potion = static_cast<std::int32_t>(settings.AutoUsePotions);
    // One low bar is enough, and both are measured against the same threshold. The bean is
    // requested only if the step has reached FrameUseHp and the bag holds at least one.
    const bool isLow = AutoScript::IsLow(me.CurHp(), me.MaxHp(), settings.ThreshUseHp) ||
                       AutoScript::IsLow(me.CurMana(), me.MaxMana(), settings.ThreshUseHp);
    if (settings.AutoUseHp && isLow && data.FixedFrame >= settings.FrameUseHp &&
        Game().Inventory().LaySoLuongVatPham(potion) > 0) {
        Log::Info("Dung Dau Than");
        data.CallCdBtnUseHp();
        SendMsgUtils::UseItemResources(potion, 1);
    }

    // With fight-back on, this step looks for PK players and does not pick a monster. Otherwise a
    // target that is already an enemy is kept, and a new one is sought only when there is none.
    if (settings.FightBack) {
        data.CheckPk();
    } else if (!data.OnClick->TargetIsEnemy()) {
        data.SwitchEnemy();
    }

    const std::int64_t now = data.FixedFrame;
    const auto cast = [&](const SkillFarm& skill) {
        // Trying one that is too costly would warn the player at every step.
        return skill.ManaCost <= me.CurMana() && data.ClickSkill(skill.IdSkill, !skill.IsZSkill, true);
    };
    // any_of stops at the first skill that is accepted, so the list's order is the order of
    // preference. A cast at step 1000 holds back the next skill until 1050 and the basic attack
    // until 1005, which lets basic attacks fill the gap. Once skills are due but all are refused,
    // the basic attack still gets its turn in the same step.
    if (now >= FrameRunAutoSkill && std::ranges::any_of(ListSkillAuto, cast)) {
        FrameRunAutoSkill = now + AutoScript::DelayUseSkill;
        FrameRunAutoFarm = now + FrameDelayAtkAutoFarm;
    } else if (now >= FrameRunAutoFarm && SkillBasicAuto.IdSkill != 0) {
        me.HandleAtk(SkillBasicAuto.IndexSkill, SkillBasicAuto.IdSkill, true);
        FrameRunAutoFarm = now + FrameDelayAtkAutoFarm;
    }
}

void CheckVar::UpdateLastFrameCheckDelayAutoChangeMap(std::int64_t fixUpdate) {
    // Despite the name, this holds the next step that is due, not the last one: called at step
    // 2000, it stores 5000.
    LastFrameCheckDelayAutoChangeMap = fixUpdate + TimeDelayChangeMap;
}

void CheckVar::UpdateLastTimeCheckCooldownSkill(std::int64_t fixUpdate) {
    // The due step is moved on before the request goes out, so the calls of the next 1000 steps
    // ask for nothing.
    LastTimeCheckCooldownSkill = fixUpdate + TimeCheckCooldownSkill;
    SendMsgUtils::PlayerGetInfoCooldownAll();
}

AutoPlayControl& GameManager::AutoPlay() {
    return Part<AutoPlayControl>();
}

AutoPlayControl::AutoPlayControl(GameManager& game) : WorldPart(game), _settings(Service<AutoScript>()) {
    // The steps count from 0 again in each world scene.
    _settings.FrameUseHp = 0;
}

void AutoPlayControl::SetAutoFarm(bool open) {
    _game.Hub().CallSub_StopAuto(open);
    // Auto-play that is only paused has still to be switched off.
    const bool changes = open ? !_settings.AutoFarm : _settings.AutoFarm || _checkVar.AutoIsOn;
    _checkVar.AutoIsOn = open;
    _settings.AutoFarm = open;
    Save();
    if (open) {
        // Forgets an earlier arrival at home, so that a home chosen since then is compared with
        // the current map again.
        _checkVar.IsCorrectMapChannelAuto = false;
        _checkVar.LastFrameCheckDelayAutoChangeMap = _game.FixedFrame() + FirstHomeCheck;
    }
    if (!changes) {
        return;
    }

    ToggleShown(open);
    if (!open) {
        // The join request waits a second before it is sent. Without this stop, it could still
        // take the player away after auto-play was switched off.
        _homeRequest.Stop();
        _checkVar.OnAutoChangingMap = false;
    } else if (const Ref<Node>& me = _game.Me().body) {
        const Vec2 place = UtilityCode::EncodeVector2Server(me->Position());
        SendMsgUtils::UpdatePosStatic(Truncate(place.x), Truncate(place.y));
    }
    SendMsgUtils::PlayerActiveAutoAttack(open);
    SendMsgUtils::UpdateMove(UtilityCode::EncodeInput({}, false, open, 0));
}

void AutoPlayControl::SetRunning(bool running) {
    // AutoIsOn is left alone and nothing is saved, so a pause neither forgets the player's wish
    // nor reaches the stored settings.
    _settings.AutoFarm = running;
    ToggleShown(running);
}

void AutoPlayControl::AutoFarm() {
    // The struct and its callbacks live only for this call, and RunAutoFarm keeps none of them, so
    // capturing this and passing plain pointers is enough.
    _checkVar.RunAutoFarm(
        {.LoadFinish = _game.Map().readyToPlay,
         .MyPlayer = &_game.Players().GetMyPlayer(),
         .OnClick = &_game.OnClick(),
         .SwitchEnemy = [this] { _game.Targeting().OnClickSwitchTargetEnemyNear(); },
         .CheckPk = [this] { _game.Targeting().AutoCheckTargetPkNear(); },
         .CallCdBtnUseHp = [this] { _game.Me().CallSub_CooldownBtnUseHp(); },
         .FixedFrame = _game.FixedFrame(),
         .CheckAutoChangeMap = [this] { return RunAutoChangeMap(); },
         .ClickSkill = [this](std::int32_t id, bool isNormalSkill,
                              bool isAuto) { return _game.Loadout().CallOnClickSkill(id, isNormalSkill, isAuto); }});
}

void AutoPlayControl::CallUpdateAllCooldown() {
    if (_settings.AutoFarm && _game.FixedFrame() >= _checkVar.LastTimeCheckCooldownSkill) {
        _checkVar.UpdateLastTimeCheckCooldownSkill(_game.FixedFrame());
    }
}

void AutoPlayControl::LoadSkillAuto(bool autoOn) {
    const SkillsManager& skills = _game.Skills();
    SkillFarm basic;
    // The list is rebuilt from nothing; without clearing it, each reload would add the same skills
    // again.
    _checkVar.ListSkillAuto.clear();
    for (std::int32_t slot = 0; slot <= LastAutoSlot; ++slot) {
        // An empty slot gives 0 and is skipped, as is an id without properties. Skills are added
        // in slot order, from 0 to 8, which sets their preference in RunAutoFarm.
        const std::int32_t id = skills.SlotEquipKiNang().ValueOr(slot);
        const SkillProperties* skill = id != 0 ? skills.GetSkillProperties(id) : nullptr;
        if (!skill || IsCastByHand(*skill)) {
            continue;
        }
        const SkillFarm entry{.IndexSkill = skill->IndexSkill,
                              .IsZSkill = IsSecretArt(*skill),
                              .IdSkill = id,
                              .ManaCost = skill->ManaCost};
        if (skill->TypeSkill == SkillType::Basic) {
            // The basic attack is held apart from the list because it has its own, shorter delay.
            // If several slots hold one, the last slot wins.
            basic = entry;
        } else {
            _checkVar.ListSkillAuto.push_back(entry);
        }
    }
    // When the slots gave no basic attack that passes the check, one is taken from the unlocked
    // skills. The loop runs to its end, so the last match is used. Its mana cost stays 0, which
    // does no harm, as the basic attack is not tested for mana.
    if (!CodeCheck::IsSkillBasic(basic.IndexSkill, basic.IdSkill)) {
        for (const std::int32_t id : skills.ListIdSkillDaUnlock()) {
            if (const std::int32_t index = skills.GetIndexByIdSkill(id); CodeCheck::IsSkillBasic(index, id)) {
                Log::Info("load basic skill");
                basic = {.IndexSkill = index, .IdSkill = id};
            }
        }
    }
    _checkVar.SkillBasicAuto = basic;

    // The stored settings are read back, but two switches stay as they are in force: auto-play itself, whose stored
    // value may be older than the last switch and would start it unasked, and fight-back, which is not stored and
    // which the options screen goes on showing.
    const bool fightsBack = _settings.FightBack;
    const bool running = _settings.AutoFarm;
    _settings.LoadSetting(_game.Me().GetMyId());
    _settings.FightBack = fightsBack;
    _settings.AutoFarm = running;
    if (autoOn) {
        SetRunning(true);
    }
}

bool AutoPlayControl::RunAutoChangeMap() {
    const CurrentMap& map = _game.Map();
    const bool isOpenWorld = map.typeMapCurrent == TypeBattle::NORMAL || map.typeMapCurrent == TypeBattle::NORMAL_VIP;
    // Nothing happens outside the open world, without a home, once home has been reached, or
    // before the due step.
    if (!isOpenWorld || _settings.AutoLoginIdMap == AutoScript::NoHomeMap || _checkVar.IsCorrectMapChannelAuto ||
        _game.FixedFrame() <= _checkVar.LastFrameCheckDelayAutoChangeMap) {
        return false;
    }
    Log::Info("run auto change map");
    // Moved on before the comparison, so the next check is 3000 steps away whether or not a trip
    // begins.
    _checkVar.UpdateLastFrameCheckDelayAutoChangeMap(_game.FixedFrame());

    // Home areas are stored as one running number: 3 means VIP area 3, while 12 means normal area
    // 12 - 5 = 7.
    const bool isVip = _settings.AutoLoginChannelMap <= AutoScript::VipAreas;
    const std::int32_t area = _settings.AutoLoginChannelMap - (isVip ? 0 : AutoScript::VipAreas);
    if (map.idMapCurrent == _settings.AutoLoginIdMap && map.channelMapCurrent == area) {
        return false;
    }
    // Only the running flag is cleared. AutoIsOn keeps the wish, from which the arrival or the
    // refusal restores it.
    _settings.AutoFarm = false;
    _checkVar.OnAutoChangingMap = true;
    _homeRequest = StartTask(this, WaitToSendAutoChangeMap(area, isVip ? TypeBattle::NORMAL_VIP : TypeBattle::NORMAL));
    return true;
}

Routine AutoPlayControl::WaitToSendAutoChangeMap(std::int32_t channel, TypeBattle mapVip) {
    // The handle of this routine is kept in _homeRequest, so the wait can be broken off before the
    // join is sent.
    co_await WaitRealSeconds(HomeRequestDelay);
    SendMsgUtils::SendJoinRoom(_settings.AutoLoginIdMap, channel, mapVip);
}

void AutoPlayControl::HandleMapReady() {
    // The exchange uses the flag up, so a login starts auto-play on its first map and not again on
    // each later one.
    if (std::exchange(_settings.AutoAfterLogin, false)) {
        _checkVar.AutoIsOn = true;
        _settings.AutoFarm = true;
    }
    if (std::exchange(_checkVar.OnAutoChangingMap, false)) {
        _settings.AutoFarm = _checkVar.AutoIsOn;
    }

    const CurrentMap& map = _game.Map();
    // The reverse of the sum in RunAutoChangeMap: normal area 7 becomes 12 again and a VIP area
    // keeps its number, so the result can be compared with the stored home area.
    const std::int32_t area =
        SaturatingAdd(map.channelMapCurrent, map.typeMapCurrent == TypeBattle::NORMAL ? AutoScript::VipAreas : 0);
    _checkVar.IsCorrectMapChannelAuto =
        _settings.AutoLoginIdMap == AutoScript::NoHomeMap ||
        (_settings.AutoLoginIdMap == map.idMapCurrent && _settings.AutoLoginChannelMap == area);
    // Being home, or having none, brings the running flag into line with the player's wish and
    // tells the server. On another map the flag stays as the lines above left it, and the home
    // check remains open.
    if (_checkVar.IsCorrectMapChannelAuto) {
        _settings.AutoFarm = _checkVar.AutoIsOn;
        SendMsgUtils::PlayerActiveAutoAttack(_checkVar.AutoIsOn);
    }
    ToggleShown(_settings.AutoFarm);
}

void AutoPlayControl::HandleJoinRefused() {
    // Unless the flag is cleared, RunAutoFarm would return at every step. The next attempt still
    // waits for the due step that was set when the trip began.
    if (std::exchange(_checkVar.OnAutoChangingMap, false)) {
        SetRunning(_checkVar.AutoIsOn);
    }
}

void AutoPlayControl::Save() const {
    _settings.SaveSetting(_game.Me().GetMyId());
}

void AutoPlayControl::SetAutoPickQuality(std::int32_t quality) {
    _settings.AutoPickUpFromQuality = Enum_ItemEquipQuality{quality};
}

void AutoPlayControl::SetAutoUsePotionQuality(std::int32_t itemId) {
    _settings.AutoUsePotions = Enum_Potions{itemId};
}

void AutoPlayControl::SetAutoUsePotionUeThoQuality(std::int32_t itemId) {
    _settings.AutoUsePotionsUeTho = Enum_Potions{itemId};
}

void AutoPlayControl::SetAutoChangeMap(std::int32_t idMap) {
    // IsCorrectMapChannelAuto is not worked out again here. A new home therefore counts from the
    // next SetAutoFarm(true) or the next map that gets ready.
    _settings.AutoLoginIdMap = idMap;
    AutoScript::Store("AutoLoginIdMap", _game.Me().GetMyId(), idMap);
}

void AutoPlayControl::SetAutoChangeChannelMap(std::int32_t channel) {
    _settings.AutoLoginChannelMap = channel;
    AutoScript::Store("AutoLoginChannelMap", _game.Me().GetMyId(), channel);
}

void AutoPlayControl::SetAutoChangeAtkEnemyLevel(std::int32_t idEnemy) {
    _settings.AutoAttackEnemyId = idEnemy;
    AutoScript::Store("AutoAttackEnemyId", _game.Me().GetMyId(), idEnemy);
}

void AutoPlayControl::SetThreshAutoUseHp(std::int32_t percent) {
    // Zero percent is the way to switch drinking off. The switch follows from the threshold and is
    // not stored itself; LoadSetting derives it in the same way.
    _settings.AutoUseHp = percent > 0;
    _settings.ThreshUseHp = std::clamp(percent, 0, 100);
    Save();
}

void AutoPlayControl::SetThreshUeThoAutoUseHp(std::int32_t percent) {
    _settings.AutoUseHpUeTHo = percent > 0;
    _settings.ThreshUeThoUseHp = std::clamp(percent, 0, 100);
    Save();
}

void AutoPlayControl::BatTatAutoHoiSinh(bool on) {
    _settings.AutoHoiSinh = on;
    Save();
}

void AutoPlayControl::BatTatAutoDanhTra(bool on) {
    _settings.FightBack = on;
    Save();
}

void AutoPlayControl::BatTatAutoHoiSinhUeTho(bool on) {
    _settings.AutoHoiSinhUeTho = on;
    Save();
}

int AutoPlayControl::GetAutoUsePotion() const {
    return PlaceOf(_settings.AutoUsePotions);
}

int AutoPlayControl::GetAutoUsePotionde() const {
    return PlaceOf(_settings.AutoUsePotionsUeTho);
}

} // namespace solvarin
