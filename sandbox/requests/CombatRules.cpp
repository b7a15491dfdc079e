/*
 * Handles skill casts, hits and timed effects for the player and the disciple that is out. A cast
 * may arrive as an announcement, a report of hits, or both; each passes FindCast, which settles
 * who casts what, and PayFor, which charges mana and starts the cooldown. ResolveHits then filters
 * the reported targets and hands one Blow to Attack. Effects and cooldowns live in each fighter's
 * Condition: casts write them, TickEffects expires and works the effects, and the join, describe
 * and leave hooks read or clear them.
 */
#include "core/catalogues/PkFlag.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "sandbox/world/Disciples.hpp"
#include "sandbox/world/Fighter.hpp"
#include "sandbox/world/Skills.hpp"
#include "sandbox/world/Travel.hpp"
#include "sandbox/world/Vitals.hpp"

#include <algorithm>

namespace solvarin::sandbox {
namespace {

using Kind = Fighter::Kind;
using enum EffectType;

// EffectOf compares this directly with a skill's idCharacter, so it has to equal the value those
// skills carry there.
constexpr int32_t Art = 0;
constexpr int64_t SecondMs = 1000;
/// The report of a cast that calls a guardian comes sooner than this, and those of its blows later.
constexpr int64_t HatchingMs = 900;

/// What a skill leaves behind: on its caster if it is a self-buff, else on those it hits.
struct SkillEffect {
    int32_t owner; ///< a class, or `Art`
    int32_t index;
    EffectType effect;
    // Zero means that looks do not change; BuffSelf then reports the duration instead.
    int32_t shape = 0;
};

// Rows match on owner and index together, so index 5 of class 1 and index 5 of `Art` are different
// skills.
constexpr SkillEffect SkillEffects[] = {
    {1, 5, CHOANG_BY_TK},
    {2, 5, HOI_MAU_HANDUC_5},
    {4, 5, THIEU_DOT_BY_BT},
    {5, 5, CUONG_HOA_BAN_THAN},
    {10, 4, HON_LOAN},
    {Art, 2, KHIEN_NL_TK1},
    {Art, 3, BAOTAM},
    {Art, 4, ZSKILL_CHANGE_SKIN, 10500},
    {Art, 5, BI_TROI_TUYET_KI_4},
    {Art, 9, CHOANG_BY_TK},
    {Art, 11, MA_PHONG_BA},
    {Art, 13, ZSKILL_CHANGE_SKIN, 10600},
    {Art, 15, KIEN_CUONG},
    {Art, 16, TANG_HINH_TK},
    {Art, 18, DE_TRUNG_TK},
    {Art, 19, ZSKILL_CHANGE_SKIN, 10516},
    {Art, 20, ZSKILL_CHANGE_SKIN, 10601},
    {Art, 23, ZSKILL_CHANGE_SKIN, 10603},
    {Art, 24, ZSKILL_CHANGE_SKIN, 10527},
    {Art, 101, BUFF_SPECIAL_HP},
    {Art, 102, BUFF_SPECIAL_SAT_THUONG},
    {Art, 103, BUFF_SPECIAL_CRIT},
};

/// A fighter of the session and a skill that it knows.
struct Cast {
    // Works as a handle to live state: even through a const Cast, writes to its condition and
    // stats reach the fighter.
    Fighter caster;
    const Skill& skill;
};

SkillEffect EffectOf(const Cast& cast) {
    // The disciples' own skills are numbered apart, and leave nothing.
    if (cast.caster.kind == Kind::Player || cast.skill.IsArt()) {
        for (const SkillEffect& row : SkillEffects) {
            if (row.owner == cast.skill.idCharacter && row.index == cast.skill.idSkill) {
                return row;
            }
        }
    }
    return {0, 0, NONE};
}

// The gate for both kinds of report. It yields nothing when there is no room, the caster is not in
// it or is dead, or the skill is not found. Only the player's skills are checked against what is
// known, and one id higher also counts: knowing 41 lets a report for 40 through.
std::optional<Cast> FindCast(Session& session, Kind kind, int32_t skillId) {
    Game& game = session.game;
    Character& me = session.Me();
    const int64_t casterId = kind == Kind::Player ? me.Id() : me.activeDisciple;
    const auto caster = session.room ? FindFighter(game, *session.room, casterId) : std::nullopt;
    const Skill* skill = kind == Kind::Player ? FindSkill(game, skillId) : FindDiscipleSkill(game, skillId);
    // A blow that was in the air when its skill was raised still counts.
    const bool isKnown = kind == Kind::Disciple || Knows(me, skillId) || Knows(me, skillId + 1);
    if (!caster || caster->IsDead() || !skill || !isKnown) {
        return std::nullopt;
    }
    return Cast{*caster, *skill};
}

void BuffSelf(Game& game, const Cast& cast) {
    const auto& [caster, skill] = cast;
    const SkillEffect row = EffectOf(cast);
    // Replaces the whole entry, so casting again restarts the time and does not add to it: cast at
    // 10000 with a duringTime of 5000, it ends at 15000. IsGuardianBlow relies on this sum.
    caster.condition.effects[row.effect] = {game.Now() + skill.duringTime, skill.Value1, row.shape};
    AttackInfoPB report{.idAttack = caster.id, .idSkill = skill.Id};
    auto& targets = caster.kind == Kind::Player ? report.listTargetCharacters : report.listTargetDetus;
    // The caster is listed as its own target, and one number carries either the shape or the
    // duration.
    targets[caster.id].infoTypes[static_cast<int32_t>(row.effect)] = row.shape ? row.shape : skill.duringTime;
    game.SendToRoom(caster.room, CMDClient::PLAYER_ATTACK_SUCCESS, report);
}

/// Some skills are announced before they hit and some are not, so whichever report comes first is paid for.
/// The client is trusted to keep the cooldown. False if there is too little mana.
bool PayFor(Session& session, const Cast& cast) {
    const auto& [caster, skill] = cast;
    Game& game = session.game;
    // Basic skills are free. For others, a readyAt more than a tick away means that this cast is
    // already paid. If it was paid at 10000 with a cooldown of 5000 and a tick were 100, reports
    // before 14900 would cost nothing; from then on they are charged as a new cast.
    if (skill.Type == SkillType::Basic || caster.condition.readyAt[skill.Id] > game.Now() + Game::TickMs) {
        return true;
    }
    if (caster.stats.ValueOr(Stat::Mana) < skill.Mana) {
        if (caster.kind == Kind::Player) {
            session.Notice("Không đủ Ki", skill.IsArt() ? Failure::SecretArt : Failure::Attack);
        }
        return false;
    }
    const int64_t mana = caster.stats[Stat::Mana] -= skill.Mana;
    caster.condition.readyAt[skill.Id] = game.Now() + skill.Cooldown;
    if (caster.kind == Kind::Player) {
        session.Send(CMDClient::COOL_DOWN_SKILL, {skill.Id, skill.Cooldown, mana});
    } else {
        session.Send(CMDClient::COOL_DOWN_SKILL_DE_TU, {skill.Id, skill.Cooldown, caster.id, mana});
    }
    // Applied here, not in ResolveHits, so that the buff starts once per payment, whichever report
    // came first.
    if (skill.IsSelfBuff()) {
        BuffSelf(game, cast);
    }
    return true;
}

// A duelist reaches only duelists, and a target flag above LastFaction is reached only by the same
// flag. Past that, AllOut on either side is enough; otherwise both flags must differ from Peace
// and from each other, so one faction does not hit its own.
bool FlagsAllow(int32_t mine, int32_t theirs) {
    using namespace PkFlag;
    if (mine == Duel || theirs > LastFaction) {
        return mine == theirs;
    }
    return mine == AllOut || theirs == AllOut || (mine != Peace && theirs != Peace && mine != theirs);
}

// Keeps the reported order, monsters' list first, so the cap on numberInfluence drops the last
// ones. With a cap of 3, the ids 7, 7, 8, 9, 10 give 7, 8, 9. Ids not found in the caster's room
// are skipped.
std::vector<Fighter> TargetsOf(Game& game, const Cast& cast, const ClienSendAttackPB& report) {
    std::vector<int64_t> ids(report.listEnemies.begin(), report.listEnemies.end());
    ids.insert(ids.end(), report.listCharacters.begin(), report.listCharacters.end());
    ids.insert(ids.end(), report.listDeTus.begin(), report.listDeTus.end());

    const Character* side = cast.caster.owner;
    std::vector<Fighter> targets;
    for (const int64_t id : ids) {
        const auto target = FindFighter(game, cast.caster.room, id);
        // Monsters pass without a look at owner or flag. Other targets are judged by the character
        // behind them, so fighters with the same owner cannot hit each other.
        if (target && std::ssize(targets) < cast.skill.numberInfluence &&
            std::ranges::count(targets, id, &Fighter::id) == 0 &&
            (target->monster || (target->owner != side && FlagsAllow(side->flag, target->owner->flag)))) {
            targets.push_back(*target);
        }
    }
    return targets;
}

// Sets the end time to zero and leaves the rest to ExpireEffects, so that it ends by the same
// route as an effect that ran out.
void EndInvisibility(Game& game, const Fighter& fighter) {
    if (fighter.condition.Has(TANG_HINH_TK)) {
        fighter.condition.effects[TANG_HINH_TK].until = 0;
        ExpireEffects(game, fighter);
    }
}

// The end time less the duration gives back the moment of the cast. Cast at 10000 for 30000, the
// effect ends at 40000; a report at 10500 is 500 old and belongs to the cast, one at 10900 or
// later is a blow.
bool IsGuardianBlow(const Game& game, const Cast& cast) {
    const auto& effects = cast.caster.condition.effects;
    return EffectOf(cast).effect == DE_TRUNG_TK && effects.contains(DE_TRUNG_TK) &&
           game.Now() - (effects.at(DE_TRUNG_TK).until - cast.skill.duringTime) >= HatchingMs;
}

template <Kind kind>
void AnnounceCast(Session& session, ClienCreateBulletPB bullet) {
    // Others see the bullet only once it is paid for, under the caster's id as found here, not the
    // one in the message.
    if (const auto cast = FindCast(session, kind, bullet.idSkill); cast && PayFor(session, *cast)) {
        bullet.playerId = cast->caster.id;
        SendToOthers(session, CMDClient::PLAYER_CREATE_BULLET, bullet);
    }
}

template <Kind kind>
void ResolveHits(Session& session, const ClienSendAttackPB& report) {
    Game& game = session.game;
    const auto cast = FindCast(session, kind, report.idSkill);
    if (!cast || !PayFor(session, *cast)) {
        return;
    }
    const auto& [caster, skill] = *cast;
    const std::vector<Fighter> targets = TargetsOf(game, *cast, report);
    Blow blow{.skillId = skill.Id, .percent = skill.Damage, .canMiss = skill.Type == SkillType::Basic};
    // Tested before the self-buff case, because the blows come under the id of the skill that
    // called the guardian and would be dropped there. They carry no effect and do not end
    // invisibility.
    if (IsGuardianBlow(game, *cast)) {
        blow.percent = skill.Value1 / 100;
        blow.onAttacker[static_cast<int32_t>(SUB_DE_TRUNG_ATTACK)] = SecondMs;
    } else if (skill.IsSelfBuff()) {
        // PayFor has already applied the buff, so there is nothing left to hit.
        return;
    } else {
        blow.effect = EffectOf(*cast).effect;
        blow.effectTime = skill.duringTime;
        EndInvisibility(game, caster);
    }
    Attack(game, caster, targets, blow);
    // Must follow Attack, which decides whether the effect took hold. The caster is bound for the
    // same duration, but only if the first target is.
    if (blow.effect == BI_TROI_TUYET_KI_4 && !targets.empty() && targets.front().condition.Has(blow.effect)) {
        Afflict(game, caster.room, caster.id, TROI_TUYET_KI_4, skill.duringTime);
    }
}

void WorkEffects(Game& game, const Fighter& unit) {
    const auto share = [&](EffectType type) {
        // The added 1 keeps the share above zero when the division rounds down: one percent of 50
        // gives 0 + 1. The effect must be present, so callers check Has first.
        return unit.stats.at(Stat::MaxHp) * unit.condition.effects.at(type).strength / WholePercent + 1;
    };
    for (const EffectType ailment : {DOC, THIEU_DOT_BY_BT}) {
        if (unit.condition.Has(ailment)) {
            Wound(game, unit, share(ailment));
        }
    }
    if (unit.condition.Has(HOI_MAU_HANDUC_5) && unit.kind == Kind::Player) {
        ChangeHp(game, *unit.owner, share(HOI_MAU_HANDUC_5));
    }
}

void TickEffects(Game& game) {
    for (const Room& room : OccupiedRooms(game)) {
        for (const Fighter& unit : FightersIn(game, room)) {
            // Expiry runs each tick and before the work of the second, so an effect that has ended
            // does not work once more.
            ExpireEffects(game, unit);
            if (game.Every(SecondMs)) {
                WorkEffects(game, unit);
            }
        }
    }
}

} // namespace

// Plain and BiThuat requests share handlers, since the skill id tells them apart; the template
// argument only picks the caster.
void AddCombatRules(Rules& rules) {
    rules.On(Request::SendInfoCreateBullet, AnnounceCast<Kind::Player>);
    rules.On(Request::SendInfoCreateBulletBiThuat, AnnounceCast<Kind::Player>);
    rules.On(Request::SendInfoAttackSuccess, ResolveHits<Kind::Player>);
    rules.On(Request::SendInfoAttackSuccessBiThuat, ResolveHits<Kind::Player>);
    rules.On(Request::PlayerCreateBulletDeTu, AnnounceCast<Kind::Disciple>);
    rules.On(Request::PlayerCreateBulletBiThuatDeTu, AnnounceCast<Kind::Disciple>);
    rules.On(Request::PlayerBulletDeTuAttackSuccess, ResolveHits<Kind::Disciple>);
    rules.On(Request::PlayerBulletDeTuAttackBiThuatSuccess, ResolveHits<Kind::Disciple>);
    rules.On(Request::PlayerGetInfoCooldownAll, [](Session& session) {
        session.Send(CMDClient::INFO_COOLDOWN_ALL, {session.Me().State<Condition>().CooldownsLeft(session.game.Now())});
    });
    rules.onJoin.push_back([](Session& session, InfoMapToPlayerJoinPB& map) {
        map.mapSkillCooldowns = session.Me().State<Condition>().CooldownsLeft(session.game.Now());
    });
    rules.onDescribe.push_back([](Game& game, Character& character, OtherCharacterPB& record) {
        const Condition& condition = character.State<Condition>();
        record.listHieuUngs = condition.EffectsLeft(game.Now());
        // A shape from an effect hides the skin for as long as it lasts; without one the record
        // keeps its own.
        record.idSkin = condition.Shape() ? condition.Shape() : record.idSkin;
    });
    // Clears the effects but not readyAt, so leaving does not shorten a cooldown and the join hook
    // can report what is left.
    rules.onLeave.push_back([](Session& session) { session.Me().State<Condition>().effects.clear(); });
    rules.onTick.push_back(TickEffects);
}

} // namespace solvarin::sandbox
