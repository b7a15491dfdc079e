/*
 * Works in two directions between the map and the server. CheckTarget gathers the units that a
 * local cast has reached into a HitList and sends their ids, sorted by kind. BulletHit takes the
 * server's result, finds the attacker and the targets on the map, and passes them through one
 * HitShow, which asks ImpactManager for the impact and the effects manager for each value. Targets
 * that are not on the map are skipped when results are shown.
 */
#include "combat/projectiles/BulletHits.hpp"

#include "characters/PlayerManager.hpp"
#include "characters/disciples/DiscipleControl.hpp"
#include "characters/disciples/UeThoVisual.hpp"
#include "characters/motion/PlayerHandler.hpp"
#include "combat/effects/EffectsManager.hpp"
#include "combat/impacts/ImpactManager.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "core/WorldLayers.hpp"
#include "engine/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/enemies/EnemyHandle.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/LocalCharacter.hpp"

#include <array>

namespace solvarin {
namespace {

/// The unit of that collider, if the skill may reach it.
TargetUnit Victim(Node& node, const SkillProperties& skill) {
    const TargetControl& targeting = Game().Targeting();
    // Each kind answers for itself: a player that is refused returns an empty unit and is not
    // tried as anything else. A dead player can be reached only by a revival skill, and such a
    // skill never reaches a monster.
    if (const auto* player = node.GetComponent<PlayerHandler>()) {
        const bool mayHit = targeting.IsMyPK() && !player->GetIsMe() && (!player->IsDie() || skill.IsRevival()) &&
                            targeting.CanHitPlayer(player->GetIdFlag());
        return mayHit ? TargetUnit{TypeTarget::Player, player->GetID(), &node} : TargetUnit{};
    }
    if (const auto* disciple = node.GetComponent<UeThoVisual>()) {
        const bool mayHit = targeting.IsMyPK() && disciple->GetStateCatHit() &&
                            Game().Disciples().ueThoCanHitPlayer(disciple->GetPlayerId());
        return mayHit ? TargetUnit{TypeTarget::UeTho, disciple->GetId(), &node} : TargetUnit{};
    }
    if (const auto* monster = node.GetComponent<EnemyHandle>(); monster && !skill.IsRevival()) {
        return {TypeTarget::Enemy, monster->GetIdInMap(), &node};
    }
    return {};
}

/// Those that the skill may reach around a point, nearest first.
std::vector<TargetUnit> VictimsAround(Vec2 centre, const SkillProperties& skill) {
    constexpr std::size_t MostColliders = 256;
    const WorldLayers& layers = Service<WorldLayers>();
    std::array<Collider*, MostColliders> colliders{};
    // The skill's radius is in hundredths of a world unit, so 250 searches 2.5 units around the
    // centre.
    const int count = Physics::OverlapCircle(centre, static_cast<float>(skill.RadiusSkill) / 100,
                                             layers.players | LayerMask::Of(layers.enemy), colliders);

    std::vector<TargetUnit> victims;
    for (const Collider* collider : std::span(colliders).first(count)) {
        const TargetUnit unit = Victim(collider->GetNode(), skill);
        // A unit with several colliders is found several times; listed twice, it would use up two
        // of the skill's places.
        if (unit && std::ranges::count(victims, unit.node, &TargetUnit::node) == 0) {
            victims.push_back(unit);
        }
    }
    std::ranges::stable_sort(victims, {},
                             [centre](const TargetUnit& unit) { return Distance(unit.node->Position(), centre); });
    return victims;
}

/// Who has struck, as far as the map shows it.
struct Attacker {
    TargetUnit unit;
    bool isMine = false;
};

Attacker FindAttacker(std::int64_t id, TypeTarget kind) {
    const TargetControl& targeting = Game().Targeting();
    // A disciple's attack arrives under the kind of a player, so the id is tried as a disciple
    // first and the kind is changed if one is found. The node stays null for an attacker that is
    // not on the map.
    if (Node* disciple = kind == TypeTarget::Player ? targeting.FindUnit(TypeTarget::UeTho, id) : nullptr) {
        return {{TypeTarget::UeTho, id, disciple}, Ui().Disciples().Get_UeThoCuaMinh(id)};
    }
    return {{kind, id, targeting.FindUnit(kind, id)}, Game().Me().IsMe(id)};
}

/// Shows one result of the server, unit by unit.
class HitShow {
public:
    HitShow(const AttackInfoPB& pb, const Attacker& attacker)
        : _pb(pb),
          _attacker(attacker),
          _byDisciple(attacker.unit.kind == TypeTarget::UeTho),
          _skill(_byDisciple ? Game().Skills().GetSkillCastByUeTho(pb.idSkill)
                             : Game().Skills().GetSkillProperties(pb.idSkill)) {}

    // EventOn reads the node's position, so the attacker must have been found; BulletHit checks
    // that before it calls.
    void ShowOnAttacker() const {
        for (const auto& [type, value] : _pb.infoTypeAttacks) {
            Struct_HandleAddEffect event = EventOn(_attacker.unit, type, value);
            event.IsMe = _attacker.isMine;
            event.EfxOfUeTho = _byDisciple;
            Game().Effects().HandleAddEffect(event);
        }
    }

    template <class Id>
    void ShowOnTargets(TypeTarget kind, const OrderedMap<Id, InfoTypePB>& targets) {
        for (const auto& [id, results] : targets) {
            // A target that is not on the map is passed over before CheckExploreDacBiet, so it
            // does not count as the first of the hit.
            if (const TargetUnit target{kind, id, Game().Targeting().FindUnit(kind, id)}) {
                CheckExploreDacBiet(*target.node);
                ShowResults(target, results);
            }
        }
    }

private:
    void CheckExploreDacBiet(Node& target) {
        if (!_skill || _skill->IdSkill <= 0) {
            return;
        }
        // std::exchange hands over the old value: the first target gets false, each later one
        // true, which is how a beam is drawn to one target only. The attacker may be null here,
        // and ImpactManager then creates nothing.
        const Struct_ImpactSkill request{.unitMain = _attacker.unit.node,
                                         .unitTarget = target,
                                         .SkillProperties = _skill,
                                         .isEffectClone = std::exchange(_hasShownImpact, true),
                                         .typeCharacter = _skill->Class()};
        ImpactManager& impacts = Game().Skills().Impacts();
        _byDisciple ? impacts.CreateImpactSkillUeTho(request) : impacts.CreateImpactSkill(request);
    }

    void ShowResults(const TargetUnit& target, const InfoTypePB& results) const {
        for (const auto& [type, value] : results.infoTypes) {
            Struct_HandleAddEffect event = EventOn(target, type, value);
            event.IsMe = target.kind == TypeTarget::Player && Game().Me().IsMe(target.id);
            event.ByMe = _attacker.isMine;
            if (_skill) {
                Game().Effects().RunEfx(event, _skill->IdCharacter, _skill->IndexSkill);
            } else {
                Game().Effects().HandleAddEffect(event);
            }
        }
    }

    Struct_HandleAddEffect EventOn(const TargetUnit& unit, std::int32_t type, std::int64_t value) const {
        return {.IdSkill = _pb.idSkill,
                .StartPos = unit.node->Position(),
                .Value = value,
                .EfxType = EffectType{type},
                .IdTarget = unit.id,
                .TransformTarget = unit.node,
                .TypeTarget = unit.kind,
                .IdNormalAtk = _pb.idNormalAtk};
    }

    // A reference, so the message has to outlive this object. Members are initialised in the order
    // declared here, and _skill needs _byDisciple before it.
    const AttackInfoPB& _pb;
    Attacker _attacker;
    bool _byDisciple;
    const SkillProperties* _skill;
    bool _hasShownImpact = false;
};

} // namespace

HitList::HitList(TypeTarget kind, std::int64_t mainTarget) : _mainKind(kind), _mainTarget(mainTarget) {
    // The main target is listed even if it is not on the map, and AddAround then leaves it out.
    Add(kind, mainTarget);
}

void HitList::Add(TypeTarget kind, std::int64_t id) {
    if (kind == TypeTarget::Enemy) {
        _enemies.push_back(static_cast<std::int32_t>(id));
    } else if (kind == TypeTarget::Player) {
        _players.push_back(id);
    } else if (kind == TypeTarget::UeTho) {
        _disciples.push_back(id);
    }
}

void HitList::AddAround(Vec2 centre, const SkillProperties& skill) {
    if (skill.MaxNumberTarget <= 1) {
        return;
    }
    // The main target has a place already: with a maximum of 5, four are left for the nearest
    // others.
    std::int32_t places = skill.MaxNumberTarget - 1;
    for (const TargetUnit& victim : VictimsAround(centre, skill)) {
        // Both kind and id have to match to be the main target, as a player and a monster could
        // share a number. Skipping it uses no place.
        if (places > 0 && (victim.kind != _mainKind || victim.id != _mainTarget)) {
            Add(victim.kind, victim.id);
            --places;
        }
    }
}

void HitList::Send(Sender* send, const SkillProperties& skill) const {
    send(skill.IdSkill, _mainTarget, _enemies, _players, _disciples);
}

BulletHits& GameManager::Hits() {
    return Part<BulletHits>();
}

void BulletHits::CheckTarget(std::int64_t mainTarget, TypeTarget typeTarget, const SkillProperties& properties) {
    const auto send =
        properties.IsCastArt() ? SendMsgUtils::SendInfoAttackSuccessBiThuat : SendMsgUtils::SendInfoAttackSuccess;
    HitList hits(typeTarget, mainTarget);
    if (properties.TypeSkill == SkillType::SelfBuff) {
        hits.Send(send, properties);
    }
    const Node* main = _game.Targeting().FindUnit(typeTarget, mainTarget);
    // Without the main target on the map there is no centre to search around, so no others are
    // added, and none are for SelfBuffArt either.
    if (main && properties.TypeSkill != SkillType::SelfBuffArt) {
        hits.AddAround(main->Position(), properties);
    }
    hits.Send(send, properties);
}

void BulletHits::BulletHit(const AttackInfoPB& pb, TypeTarget typeTarget) {
    // Results that arrive before the map is ready are dropped, not kept for later.
    if (!_game.Map().readyToPlay || (typeTarget != TypeTarget::Player && typeTarget != TypeTarget::Enemy)) {
        return;
    }
    const Attacker attacker = FindAttacker(pb.idAttack, typeTarget);
    HitShow show(pb, attacker);
    if (attacker.unit && typeTarget == TypeTarget::Player) {
        show.ShowOnAttacker();
    }
    // One HitShow serves all three calls, so their order decides who is first: a player found on
    // the map takes a single beam ahead of any monster or disciple.
    show.ShowOnTargets(TypeTarget::Player, pb.listTargetCharacters);
    show.ShowOnTargets(TypeTarget::Enemy, pb.listTargetEnemies);
    show.ShowOnTargets(TypeTarget::UeTho, pb.listTargetDetus);
}

} // namespace solvarin
