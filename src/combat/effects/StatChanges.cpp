/*
 * Routes a stat event to the object that keeps that stat for the unit concerned. `ApplyStatChange`
 * first filters by effect type, then picks a branch by whose stat it is, and the chosen function
 * switches on the type to make one call. Nothing is stored here, and apart from speed, which is
 * rescaled, values are handed on as they came.
 */
#include "combat/effects/StatChanges.hpp"

#include "characters/MyPlayer.hpp"
#include "characters/PlayerManager.hpp"
#include "characters/disciples/DiscipleControl.hpp"
#include "combat/effects/Struct_HandleAddEffect.hpp"
#include "combat/skills/SkillCooldowns.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/CharacterLooks.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/units/WorldUnits.hpp"

namespace solvarin {

namespace {

using enum EffectType;

// Gatekeeper for the switches below: a type handled there but absent here never reaches them,
// because `ApplyStatChange` returns false first. A new stat needs both entries.
bool IsStat(EffectType type) {
    switch (type) {
        case CURRENT_MANA:
        case CURRENT_HP:
        case CURRENT_EXP:
        case CURRENT_AVOID:
        case CURRENT_ATTACK_SPEED:
        case CURRENT_DAMAGE:
        case CURRENT_CRIT:
        case CURRENT_SPEED:
        case CURRENT_GI8P:
        case CURENT_GIAM_SAT_THUONG:
        case CURRENT_MAX_HP:
        case CURRENT_MAX_MP:
            return true;
        default:
            return false;
    }
}

/// The server counts speed in thousandths.
float SpeedRatio(std::int64_t value) {
    // The cast comes before the division to keep the fraction: 1500 gives 1.5, where whole numbers
    // would give 1.
    return static_cast<float>(value) / 1000;
}

// Handles each type that `IsStat` accepts. The calls need no id, except attack speed, which shares
// its call with other players and so passes the local character's own.
void ChangeMine(GameManager& game, EffectType stat, std::int64_t value) {
    MyPlayer& me = game.Players().GetMyPlayer();
    switch (stat) {
        case CURRENT_MANA:
            return game.Cooldowns().ChangeManaMyPlayerCurrent(value);
        case CURRENT_HP:
            return game.Units().ChangeHpMyPlayerCurrent(value);
        case CURRENT_EXP:
            return game.Me().ChangeExpMyPlayer(value);
        case CURRENT_AVOID:
            return me.ChangeAvoidCurrent(value);
        case CURRENT_ATTACK_SPEED:
            return game.Units().ChangeAttackSpeedPlayer(me.GetPlayerID(), value);
        case CURRENT_DAMAGE:
            return me.ChangeDamageMyPlayerCurrent(value);
        case CURRENT_CRIT:
            return me.ChangeCritRateMyPlayerCurrent(value);
        case CURRENT_SPEED:
            return game.Looks().ChangeSpeedMyPlayer(SpeedRatio(value));
        case CURRENT_GI8P:
            return me.ChangeGiapMyPlayer(value);
        case CURENT_GIAM_SAT_THUONG:
            return game.Units().ChangeGiamSTMyPlayer(value);
        case CURRENT_MAX_HP:
            return game.Units().ChangeHpMyPlayerMax(value);
        case CURRENT_MAX_MP:
            return game.Units().ChangeManaMyPlayerMax(value);
        default:
            return;
    }
}

// Takes only four stats of another player; the rest end in `default` and change nothing.
void ChangePlayer(GameManager& game, std::int64_t id, EffectType stat, std::int64_t value) {
    switch (stat) {
        case CURRENT_HP:
            return game.Units().ChangeHpPlayerCurrent(id, value);
        case CURRENT_ATTACK_SPEED:
            return game.Units().ChangeAttackSpeedPlayer(id, value);
        case CURRENT_SPEED:
            return game.Looks().ChangeSpeedPlayer(id, SpeedRatio(value));
        case CURRENT_MAX_HP:
            return game.Units().ChangeHpPlayerMax(id, value);
        default:
            return;
    }
}

// Speed, `CURRENT_GI8P`, `CURENT_GIAM_SAT_THUONG` and `CURRENT_MAX_MP` have no case here and are
// dropped.
void ChangeDisciple(GameManager& game, std::int64_t id, EffectType stat, std::int64_t value) {
    DiscipleControl& disciples = game.Disciples();
    switch (stat) {
        case CURRENT_MANA:
            return disciples.ChangeCurrentManaUeTho(id, value);
        case CURRENT_HP:
            return disciples.ChangeCurrentHpUeTho(id, value);
        case CURRENT_AVOID:
            return disciples.ChangeCurrentAvoidUeTho(id, value);
        case CURRENT_ATTACK_SPEED:
            return disciples.ChangeCurrentAttackSpeedUeTho(id, value);
        case CURRENT_DAMAGE:
            return disciples.ChangeCurrentDAMAGEUeTho(id, value);
        case CURRENT_CRIT:
            return disciples.ChangeCurrentCritUeTho(id, value);
        case CURRENT_MAX_HP:
            return disciples.ChangeCurrentHpMaxUeTho(id, value);
        case CURRENT_EXP:
            // Unlike the other stats, experience goes to the interface's disciple list, not to
            // `DiscipleControl`.
            return game.uiManager().Disciples().UpdateExpDeTu(id, value);
        default:
            return;
    }
}

} // namespace

bool ApplyStatChange(GameManager& game, const Struct_HandleAddEffect& event) {
    if (!IsStat(event.EfxType)) {
        return false;
    }
    // The order decides: a disciple's event goes to the disciple even if `IsMe` is set, and `IsMe`
    // is tested before `Player` so that the local character gets the full set of stats, not the
    // four of `ChangePlayer`.
    if (event.TypeTarget == TypeTarget::UeTho) {
        ChangeDisciple(game, event.IdTarget, event.EfxType, event.Value);
    } else if (event.IsMe) {
        ChangeMine(game, event.EfxType, event.Value);
    } else if (event.TypeTarget == TypeTarget::Player) {
        ChangePlayer(game, event.IdTarget, event.EfxType, event.Value);
    } else if (event.EfxType == CURRENT_HP) {
        // Whatever is left is treated as a monster, for which only current health is passed on.
        game.Units().ChangeHpEnemyCurrent(event.IdTarget, event.Value);
    }
    // True says that the type was a stat, not that anything changed: `CURRENT_CRIT` on another
    // player also ends here.
    return true;
}

} // namespace solvarin
