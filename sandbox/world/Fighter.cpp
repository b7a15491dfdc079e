/*
 * Carries out fights between characters, disciples and monsters through one common view, the
 * Fighter, whose references lead to the real stats and condition, so that damage and effects land
 * in the game's state at once. Attack strikes each living target, sends the room one report and
 * then settles the deaths, while Wound takes health without such a report. Both end in Fall, which
 * strips the victim's effects before it runs the death proper to its kind. A monster's blow
 * reaches Fall only after a delay, through SettleLater, which keeps the room and id and looks the
 * unit up again.
 */
#include "sandbox/world/Fighter.hpp"

#include "protocol/records/CombatRecords.hpp"
#include "sandbox/world/Disciples.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Vitals.hpp"

#include <algorithm>

namespace solvarin::sandbox {
namespace {

using Kind = Fighter::Kind;
using enum EffectType;

/// A client shows a monster's blow half a second after it hears of it, and later still after a leap.
constexpr int64_t MonsterBlowShownMs = 900;
constexpr int64_t GrudgeMs = 8000;
constexpr int64_t ReactionMs = 400;
constexpr int64_t MonsterReturnMs = 10'000;
constexpr int64_t BossReturnMs = 90'000;
constexpr int64_t DiscipleReturnMs = 20'000;
constexpr int32_t PatrolReach = 400;
constexpr int32_t ArmsLength = 200;
/// The share of its health that a burning or poisoned unit loses each second.
constexpr int32_t AilmentStrength = 200;

constexpr int32_t Key(EffectType type) {
    return static_cast<int32_t>(type);
}

bool IsGoldenAura(int32_t type) {
    // Relies on the enum keeping all golden auras in one unbroken run between these two values.
    return type >= Key(BUFF_SPECIAL_HP) && type <= Key(BUFF_SPECIAL_GIAP);
}

/// Every effect that a fighter puts on itself, but healing, adds its strength to the damage.
int64_t Might(const Fighter& attacker) {
    int64_t bonus = 0;
    for (const auto& [type, effect] : attacker.condition.effects) {
        // The three effects left out use their strength for healing or for loss of health, not for
        // attack. The rest add up before they are applied once: strengths of 1000 and 1000,
        // together 20 percent, turn 500 damage into 600.
        bonus += type == HOI_MAU_HANDUC_5 || type == DOC || type == THIEU_DOT_BY_BT ? 0 : effect.strength;
    }
    return attacker.stats.ValueOr(Stat::Damage) * (WholePercent + bonus) / WholePercent;
}

bool Misses(Game& game, const Fighter& attacker, const Fighter& target) {
    // The 1 keeps an accuracy of 0 from dividing by zero. Evasion 5 against accuracy 10 gives 40 /
    // 11, so 3 percent; however high evasion goes, the chance stops at 30.
    const int64_t percent = 8 * target.stats.ValueOr(Stat::Evasion) / (attacker.stats.ValueOr(Stat::Accuracy) + 1);
    return game.State<Liveliness>().blowsMiss && game.Chance(static_cast<int>(std::min<int64_t>(percent, 30)));
}

InfoTypePB Strike(Game& game, const Fighter& attacker, const Fighter& target, const Blow& blow) {
    // A shielded target reports the same miss as a dodged blow, even when the blow cannot miss.
    // Returning here also spares it the blow's effect.
    if (target.condition.Has(KHIEN_NL_TK1) || (blow.canMiss && Misses(game, attacker, target))) {
        return {{{Key(MISS_DAMAGE), 0}}};
    }
    // Each division drops its fraction. A might of 200 with a blow of 150 percent gives 300, and a
    // roll of 95 makes it 285. Without a critical hit, a defence of 200 would leave 85, which is
    // under half, so 142 is dealt.
    int64_t damage = Might(attacker) * blow.percent / 100 * game.Random(90, 110) / 100;
    const bool isCritical = game.Random(1, WholePercent) <= attacker.stats.ValueOr(Stat::CritRate);
    if (isCritical) {
        damage = damage * attacker.stats.ValueOr(Stat::CritDamage) / WholePercent;
    }
    // Armour takes off at most half.
    damage = std::max({damage - target.stats.ValueOr(Stat::Defence), damage / 2, int64_t{1}});
    Adjust(target.stats, Stat::Hp, Stat::MaxHp, -damage);

    InfoTypePB result{
        {{Key(isCritical ? DAMAGE_CRIT : DAMAGE_ALL), damage}, {Key(CURRENT_HP), target.stats.at(Stat::Hp)}}};
    // Health is already reduced here, so a target that this blow killed takes no effect. On a
    // survivor the new entry replaces a running one of the same type instead of adding to its
    // time.
    if (blow.effect != NONE && !target.IsDead()) {
        const bool isAilment = blow.effect == DOC || blow.effect == THIEU_DOT_BY_BT;
        target.condition.effects[blow.effect] = {game.Now() + blow.effectTime, isAilment ? AilmentStrength : 0};
        result.infoTypes[Key(blow.effect)] = blow.effectTime;
    }
    return result;
}

/// A guess, since only the clients know: just ahead of the killer, within the patrol.
Spot WhereItFell(Game& game, const Fighter& victim, const Fighter& killer) {
    const Spot home = victim.spot;
    const int32_t reach = victim.monster->breed.patrols ? PatrolReach : 0;
    // The point lies on the side of the killer that faces the monster's home. With the killer at
    // 500 and home at 900 it is 700, within the patrol's 500 to 1300. For a monster that does not
    // patrol, the reach of 0 turns any result into its home.
    const int32_t ahead = killer.spot.x + (killer.spot.x < home.x ? ArmsLength : -ArmsLength);
    const int32_t x = std::clamp(ahead, home.x - reach, home.x + reach);
    const Terrain& terrain = TerrainOf(game, victim.room.mapId);
    // A home more than an arm's length above the ground line counts as a platform, and the spot
    // keeps that height instead of dropping to the ground.
    const bool isOnPlatform = home.y > terrain.OnGround(home.x).y + ArmsLength;
    return isOnPlatform ? Spot{x, home.y} : terrain.OnGround(x);
}

void KillMonster(Game& game, const Fighter& victim) {
    Monster& monster = *victim.monster;
    monster.returnAt = game.Now() + (monster.IsBoss() ? BossReturnMs : MonsterReturnMs);
    game.SendToRoom(victim.room, CMDClient::ENEMY_DIE, {monster.id});
    // The foe is cleared as it is read, so the monster comes back without a grudge. If the foe is
    // no longer in the room, the monster still dies but no kill hooks run.
    if (const auto killer = FindFighter(game, victim.room, std::exchange(monster.foe, 0))) {
        const Kill kill{monster.breed, victim.room, WhereItFell(game, victim, *killer), killer->kind == Kind::Disciple};
        // The hooks run for the owner, so a disciple's kill is credited to its master; the flag in
        // `kill` tells the two cases apart.
        RunHooks(game.rules.onKill, *game.FindPlayer(killer->owner->Id()), kill);
    }
}

void KillDisciple(Game& game, const Fighter& victim) {
    game.SendToRoom(victim.room, CMDClient::DE_TU_DIE, {victim.id});
    game.After(DiscipleReturnMs, [master = victim.owner](Game& later) {
        // Checked afresh when the time is up, since by then the disciple may have been healed,
        // fused or exchanged for another.
        if (const DeTuPB* disciple = DiscipleOut(*master); disciple && disciple->listChiSoes.at(Stat::Hp) <= 0) {
            HealDisciple(later, *master, disciple->listChiSoes.at(Stat::MaxHp));
        }
    });
}

void Fall(Game& game, const Fighter& victim) {
    for (auto& [type, effect] : victim.condition.effects) {
        // An end time of 0 makes every effect due, so the ExpireEffects call below removes them
        // all and tells the room in the usual way.
        effect.until = 0;
    }
    ExpireEffects(game, victim);
    switch (victim.kind) {
        case Kind::Player:
            return Die(game, *victim.owner);
        case Kind::Disciple:
            return KillDisciple(game, victim);
        case Kind::Monster:
            return KillMonster(game, victim);
    }
}

/// Death waits until the blow has been seen. The health that the blow shows may be stale by then.
void SettleLater(Game& game, const Fighter& target) {
    // Keeps the id and not the Fighter, whose references are good only within one rule.
    game.After(MonsterBlowShownMs, [room = target.room, id = target.id, wasFatal = target.IsDead()](Game& later) {
        const auto unit = FindFighter(later, room, id);
        // Death needs both the blow to have been fatal and the unit to be dead still. One that was
        // healed meanwhile lives on, and one that died of something later is left to whatever
        // killed it, so the death is not handled twice.
        if (unit && unit->IsDead() && wasFatal) {
            Fall(later, *unit);
        } else if (unit && !unit->IsDead() && unit->kind == Kind::Player) {
            later.SendToRoom(room, CMDClient::UPDATE_PROPS, {id, {{Stat::Hp, unit->stats.at(Stat::Hp)}}});
        }
    });
}

void Provoke(Game& game, Monster& monster, int64_t attacker) {
    if (monster.foe == 0) {
        // Only a monster without a foe needs time to react. At 10000, a strike due at 9000 moves
        // to 10400, while one due at 12000 stays, so provoking never hastens a blow.
        monster.strikeAt = std::max(monster.strikeAt, game.Now() + ReactionMs);
    }
    // The latest attacker takes over as foe, and with that as the one credited for the kill; each
    // hit starts the grudge's time again.
    monster.foe = attacker;
    monster.calmAt = game.Now() + GrudgeMs;
}

} // namespace

std::optional<Fighter> FindFighter(Game& game, const Room& room, int64_t id) {
    // The list lasts only for this loop, but the copy returned stays usable because its references
    // lead to the room's own data and not to the list.
    for (const Fighter& fighter : FightersIn(game, room)) {
        if (fighter.id == id) {
            return fighter;
        }
    }
    return std::nullopt;
}

std::vector<Fighter> FightersIn(Game& game, const Room& room) {
    std::vector<Fighter> fighters;
    for (const Session* player : game.PlayersIn(room)) {
        Character& character = player->Me();
        fighters.push_back({Kind::Player, character.Id(), room, character.spot, character.stats,
                            character.State<Condition>(), &character});
        // A disciple follows its master in the list, and one that is fused or absent gets no
        // entry.
        if (DeTuPB* disciple = DiscipleOut(character)) {
            Companion& companion = character.State<Companion>();
            fighters.push_back({Kind::Disciple, disciple->Id, room, companion.spot, disciple->listChiSoes,
                                companion.condition, &character});
        }
    }
    for (Monster& monster : StageOf(game, room).monsters) {
        fighters.push_back(
            {Kind::Monster, monster.id, room, monster.home, monster.stats, monster.condition, nullptr, &monster});
    }
    return fighters;
}

void Attack(Game& game, const Fighter& attacker, const std::vector<Fighter>& targets, const Blow& blow) {
    AttackInfoPB report{.idAttack = attacker.id, .idSkill = blow.skillId, .infoTypeAttacks = blow.onAttacker};
    std::vector<Fighter> hit;
    for (const Fighter& target : targets) {
        if (target.IsDead()) {
            continue;
        }
        hit.push_back(target);
        // Changes the target's health and effects at once, before the room has heard of the
        // attack.
        const InfoTypePB result = Strike(game, attacker, target, blow);
        if (target.monster) {
            report.listTargetEnemies[target.monster->id] = result;
            // Runs whatever the result was, so even a blow that missed provokes the monster.
            Provoke(game, *target.monster, attacker.id);
        } else {
            (target.kind == Kind::Player ? report.listTargetCharacters : report.listTargetDetus)[target.id] = result;
        }
    }
    // With no living target nothing is sent, not even what the blow says of the attacker.
    if (hit.empty()) {
        return;
    }
    game.SendToRoom(attacker.room, attacker.monster ? CMDClient::ENEMY_ATTACK_PLAYER : CMDClient::PLAYER_ATTACK_SUCCESS,
                    report);
    // Deaths come after the report so that clients hear of the blow before the death it caused.
    for (const Fighter& target : hit) {
        if (attacker.monster) {
            SettleLater(game, target);
        } else if (target.IsDead()) {
            Fall(game, target);
        }
    }
}

void Wound(Game& game, const Fighter& target, int64_t damage) {
    if (target.IsDead()) {
        return;
    }
    // `change` is what Adjust returns, and is sent beside the new health.
    const int64_t change = Adjust(target.stats, Stat::Hp, Stat::MaxHp, -damage);
    const int64_t hp = target.stats.at(Stat::Hp);
    switch (target.kind) {
        case Kind::Player:
            game.SendToRoom(target.room, CMDClient::UPDATE_HP, {target.id, hp, change});
            break;
        case Kind::Disciple:
            // Only the master hears of a disciple's wound; the other two kinds are reported to the
            // whole room.
            game.SendTo(target.owner->Id(), CMDClient::UPDATE_HP_DE_TU, {target.id, hp, change});
            break;
        case Kind::Monster:
            // The client puts the minus sign before this number by itself.
            game.SendToRoom(target.room, CMDClient::UPDATE_HP_ENEMY, {target.id, hp, -change});
            break;
    }
    // The dead were turned away at the top, so this is a fresh death and Fall runs once for it.
    if (target.IsDead()) {
        Fall(game, target);
    }
}

void Afflict(Game& game, const Room& room, int64_t unitId, EffectType type, int32_t milliseconds, int32_t shape) {
    // The unit must be in the room, or `value()` throws. The strength is 0, so an effect given
    // this way adds nothing to Might.
    FindFighter(game, room, unitId).value().condition.effects[type] = {game.Now() + milliseconds, 0, shape};
    game.SendToRoom(room, CMDClient::UPDATE_TIME_EFFECT, {Key(type), shape ? shape : milliseconds, unitId});
}

void ExpireEffects(Game& game, const Fighter& unit) {
    Condition& condition = unit.condition;
    // Has to be read before the effects are erased, to show afterwards whether a transformation
    // was among them.
    const int32_t shape = condition.Shape();
    // If nothing was due, the room hears nothing, so this can be called often at little cost.
    if (std::erase_if(condition.effects, [&](const auto& entry) { return entry.second.until <= game.Now(); }) == 0) {
        return;
    }
    // The client ends what is not listed, and knows a golden aura under two other keys.
    HieuUngPB left{unit.id, condition.EffectsLeft(game.Now())};
    for (const auto& [type, effect] : condition.effects) {
        if (IsGoldenAura(Key(type))) {
            left.listHieuUngs[Key(BUFF_DAC_BIET_BY_TUYET_KI)] = left.listHieuUngs[Key(AURA_VANG)] = Key(type);
        }
    }
    game.SendToRoom(unit.room, CMDClient::UPDATE_HIEU_UNG, {{left}});
    // When the transformation has ended, the room is told the unit's ordinary skin. Monsters have
    // no owner and are passed over.
    if (shape != condition.Shape() && unit.owner) {
        const int32_t skin = unit.kind == Kind::Player ? unit.owner->main.idSkin : DiscipleOut(*unit.owner)->skinId;
        game.SendToRoom(unit.room, CMDClient::UPDATE_SKIN, {skin, unit.id});
    }
}

} // namespace solvarin::sandbox
