/*
 * Turns casts into projectiles: it finds the skill, the target and the start point, and leaves the
 * flight to ProjectileManager. CreateSkill and CreateSkillLocal serve the local character,
 * CreateBullet serves the players and disciples named in a ClienCreateBulletPB, and
 * CreateBulletEnemy and CreateBulletEnemyBoss serve monsters and bosses in tasks that can be
 * delayed. Only the local character's path sets the flag that makes a projectile search for hits.
 */
#include "combat/projectiles/SkillCasting.hpp"

#include "characters/PlayerManager.hpp"
#include "characters/disciples/UeThoManager.hpp"
#include "characters/disciples/UeThoVisual.hpp"
#include "combat/effects/EffectsManager.hpp"
#include "combat/projectiles/Flights.hpp"
#include "combat/projectiles/ProjectileManager.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "combat/targeting/OnClickManager.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "engine/base/Log.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "ui/tutorial/TutorialController.hpp"
#include "world/GameManager.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {
namespace {

/// The arts that gather above or around their caster, instead of leaving its hand.
bool StartsAtBody(const SkillProperties& skill) {
    // The same arts that Flights holds above the caster (6, 14, 17) or detonates (7, 21), so a
    // change there needs one here.
    constexpr std::int32_t Arts[] = {6, 7, 14, 17, 21};
    return skill.Class() == TypeCharacter::UNKNOW && std::ranges::count(Arts, skill.IndexSkill) > 0;
}

/// The unit that a cast names; for none, the caster.
TargetUnit GetInfoCreateProjectTile(const ClienCreateBulletPB& pb, TypeTarget casterKind) {
    // An id of 0 counts as not given, and the first one set wins: with enemyId 5 and characterId
    // 9, the target is enemy 5.
    TargetUnit target{casterKind, pb.playerId};
    if (pb.enemyId != 0) {
        target = {TypeTarget::Enemy, pb.enemyId};
    } else if (pb.deTuId != 0) {
        target = {TypeTarget::UeTho, pb.deTuId};
    } else if (pb.characterId != 0) {
        target = {TypeTarget::Player, pb.characterId};
    }
    target.node = Game().Targeting().FindUnit(target.kind, target.id);
    return target;
}

const SkillProperties* FirstIn(const SlotMap& slots, TypeCharacter type, std::int32_t index) {
    // Ids without properties are skipped. A null result tells CreateSkill that the skill is in no
    // slot.
    for (const auto& [slot, id] : slots) {
        if (const SkillProperties* skill = Game().Skills().GetSkillProperties(id); skill && skill->Is(type, index)) {
            return skill;
        }
    }
    return nullptr;
}

} // namespace

SkillCasting& GameManager::Casting() {
    return Part<SkillCasting>();
}

void SkillCasting::CreateSkill(TypeCharacter type, std::int32_t index) {
    const SkillsManager& skills = _game.Skills();
    const bool isArt = type == TypeCharacter::UNKNOW;
    const SkillProperties* skill = FirstIn(isArt ? skills.SlotEquipBiThuat() : skills.SlotEquipKiNang(), type, index);
    // An equipped skill that lacks its target does nothing and does not fall through to the basic
    // skill. That one replaces just a class skill that is in no slot; an art in no slot is
    // ignored.
    if (skill && (skill->IsSelfBuff() || !_game.OnClick().IsNoTarget())) {
        CreateSkillLocal(skill->IdSkill);
    } else if (!skill && !isArt) {
        CreateSkillLocal(skills.IdSkillBasic);
    }
}

void SkillCasting::CreateSkillLocal(std::int32_t idSkill) {
    const SkillProperties* skill = _game.Skills().GetSkillProperties(idSkill);
    MyPlayer& me = _game.Players().GetMyPlayer();
    Node* body = me.GetTransform();
    if (!skill || !body) {
        return;
    }
    TutorialController::Instance().CheckAction("ATTACK_1");
    _game.Effects().SetEffectExpired(me.GetPlayerID(), EffectType::TANG_HINH_TK);

    const OnClickManager& selection = _game.OnClick();
    if (skill->TypeAttack == AttackType::Projectile) {
        selection.WhenCreateSkillLocal(idSkill);
    }
    if (skill->IsCastArt()) {
        selection.WhenCreateBiThuatLocal(idSkill);
    }

    const TypeTarget kind = selection.TypeTargetCurrent();
    // With no unit selected the caster's own body is the target, so a self-buff still has
    // something to arrive at. If a selected unit yields no node, nothing is launched, although the
    // steps above have already run.
    Node* target = kind == TypeTarget::None ? body : selection.ReturnTransformTarget();
    if (kind == TypeTarget::None && !skill->IsSelfBuff()) {
        Log::Error("No Target");
    }
    if (target) {
        // TUDIEP's skill 5 is charged above its caster like the great orbs, but StartsAtBody
        // covers secret arts alone.
        const bool atBody = StartsAtBody(*skill) || skill->Is(TypeCharacter::TUDIEP, 5);
        _game.Skills().Projectiles().CreateProjectile(atBody ? body->Position() : me.GetPosBullet(), target, idSkill,
                                                      selection.IdTargetCurrent(), kind, true,
                                                      me.GetProperties().SkinID);
    }
}

void SkillCasting::CreateBullet(const ClienCreateBulletPB& pb) {
    if (!_game.Map().readyToPlay) {
        return;
    }
    // playerId may name a disciple or a player. Disciples are tried first, and an id that is
    // neither is ignored.
    if (UeTho* disciple = _game.UeThos().GetUeThoById(pb.playerId)) {
        CastForUeTho(*disciple, pb);
    } else if (Player* player = _game.Players().GetPlayerById(pb.playerId)) {
        CastForPlayer(*player, pb);
    }
}

void SkillCasting::CastForPlayer(Player& caster, const ClienCreateBulletPB& pb) {
    const SkillProperties* skill = _game.Skills().GetSkillProperties(pb.idSkill);
    const TargetUnit target = GetInfoCreateProjectTile(pb, TypeTarget::Player);
    const Node* body = caster.GetTransform();
    // A cast at a monster carries the caster's skin as well: with none, its flight and impacts would take the look of
    // the first skin, and one player's skill would change its look with what it is aimed at.
    if (skill && target && body) {
        // With false for isMe, a single shot that starts more than 15 units from the camera is
        // dropped.
        _game.Skills().Projectiles().CreateProjectile(StartsAtBody(*skill) ? body->Position() : caster.GetPosBullet(),
                                                      target.node, pb.idSkill, target.id, target.kind, false,
                                                      caster.GetProperties().SkinID);
    }
}

void SkillCasting::CastForUeTho(UeTho& caster, const ClienCreateBulletPB& pb) {
    const SkillProperties* skill = _game.Skills().GetSkillCastByUeTho(pb.idSkill);
    // The local disciple has shown its own cast already.
    if (!skill || _game.Me().IsMe(caster.GetPlayerID())) {
        return;
    }
    // Called before the target is looked up, so a cast whose target is not found loses just the
    // turn and the projectile.
    caster.handleActtack(skill->IndexSkill);
    if (const TargetUnit target = GetInfoCreateProjectTile(pb, TypeTarget::UeTho)) {
        caster.HandleFlip(*target.node);
        _game.Skills().Projectiles().CreateProjectileNotCheck(
            caster.GetVisual()->IEffect_Shapeshifting_GetPosCreateBullet(), target.node, pb.idSkill, target.id,
            target.kind, caster.GetIdCharacterSpecial());
    }
}

void SkillCasting::CreateBulletEnemy(std::int32_t idSkill, Vec2 posStart, Node* transformTarget, float delay) {
    if (const SkillProperties* skill = _game.Skills().GetSkillProperties(idSkill)) {
        StartTask(this, Shoot(skill, posStart, transformTarget, delay));
    }
}

void SkillCasting::CreateBulletEnemyBoss(std::int32_t idSkill, Node* transformStart, Node* transformTarget,
                                         float delay) {
    // What is called idSkill here is used as the number of the boss's skill state, not looked up
    // as a skill.
    StartTask(this, ShootAsBoss(idSkill, transformStart, transformTarget, delay));
}

// The start was fixed at the call, while the target is a Ref that can turn null during the delay.
// In that case Init releases the projectile at once, with no hit search or impact.
Routine SkillCasting::Shoot(const SkillProperties* skill, Vec2 start, Ref<Node> target, float delay) {
    if (delay > 0) {
        co_await WaitSeconds(delay);
    }
    _game.Skills().Projectiles().Launch({.StartPos = start, .TargetTransform = target, .SkillProp = skill});
}

Routine SkillCasting::ShootAsBoss(std::int32_t state, Ref<Node> boss, Ref<Node> target, float delay) {
    constexpr float IntervalSeconds = 0.2f;
    if (delay > 0) {
        co_await WaitSeconds(delay);
    }
    const std::optional<Flights::BossShot> kind = Flights::OfBoss(state);
    // State 20 is marked rapidFire and gives 5 shots, 0.2 s apart; state 24 gives one. A state
    // unknown to OfBoss still launches one shot, which BulletSkill logs and releases if it has a
    // target.
    const int shots = kind && kind->rapidFire ? Flights::FlurryCount : 1;
    for (int shot = 0; shot < shots && boss; ++shot) {
        // The position is read anew for each shot, so the volley follows a moving boss and ends
        // once the boss is gone. SkillProp stays null, which sends the shot to
        // InitProjectile_EnemyBoss, where IdTarget is read as the state.
        _game.Skills().Projectiles().Launch(
            {.StartPos = boss->Position(), .TargetTransform = target, .IdTarget = state});
        co_await WaitSeconds(IntervalSeconds);
    }
}

} // namespace solvarin
