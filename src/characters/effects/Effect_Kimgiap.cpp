/*
 * Runs a guardian that strikes by itself on its owner's client. After enough idle steps
 * OnFixedStep gathers victims, plays the attack and sends a message that lists them. The shot is
 * made later, when the attack clip signals "hit", so the report and the visible projectile take
 * separate paths. On other clients _isInflictDamage stays false, and a strike begins only through
 * ChangeAnimAtk.
 */
#include "characters/effects/Effect_Kimgiap.hpp"

#include "characters/target/OnClickTarget.hpp"
#include "combat/effects/Struct_HandleAddEffect.hpp"
#include "combat/projectiles/SkillCasting.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "combat/targeting/OnClickManager.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "core/WorldLayers.hpp"
#include "engine/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "net/SendMsgUtils.hpp"
#include "world/GameManager.hpp"

#include <algorithm>
#include <array>

namespace solvarin {

namespace {

constexpr std::int32_t FrameCooldown = 50;
constexpr float RadiusCheck = 3;
constexpr std::int32_t GuardianShot = -4;
constexpr std::string_view IdleClip = "idle";

template <class Id>
bool AddOnce(std::vector<Id>& ids, Id id) {
    if (std::ranges::find(ids, id) != ids.end()) {
        return false;
    }
    ids.push_back(id);
    return true;
}

TargetUnit PlayersTarget() {
    const OnClickManager& selection = Game().OnClick();
    return {selection.TypeTargetCurrent(), selection.IdTargetCurrent(), selection.ReturnTransformTarget()};
}

} // namespace

// Enemy ids are kept in 32 bits; a kind other than Enemy and Player lands among the disciples.
bool Effect_Kimgiap::Victims::Add(TypeTarget kind, std::int64_t id) {
    if (kind == TypeTarget::Enemy) {
        return AddOnce(enemies, static_cast<std::int32_t>(id));
    }
    return AddOnce(kind == TypeTarget::Player ? characters : disciples, id);
}

void Effect_Kimgiap::Victims::Clear() {
    characters.clear();
    enemies.clear();
    disciples.clear();
}

void Effect_Kimgiap::OnCreate() {
    _visual->Signalled.Add(this, &Effect_Kimgiap::OnSignal);
}

void Effect_Kimgiap::Init(const Struct_HandleAddEffect& event, std::int64_t /*tick*/) {
    // A renewal need not name the skill again.
    if (const SkillProperties* skill = Game().Skills().GetSkillProperties(event.IdSkill); skill && skill->IsCastArt()) {
        _skillProperties = skill;
    }
    // FindVictims, AddBystanders and Report use _skillProperties without a test, and rely on this
    // flag being true only with a skill set.
    _isInflictDamage = event.IsMe && _skillProperties;
    _efxOfUeTho = event.EfxOfUeTho;
    PlayThenIdle("appear", 1);
}

void Effect_Kimgiap::Dispose() {
    _visual->StopAll();
    _skillProperties = nullptr;
    _isInflictDamage = false;
    _lastAtkFrame = 0;
    _mainTarget = 0;
    _target = nullptr;
}

void Effect_Kimgiap::ChangeAnimAtk(Node* target) {
    _target = target;
    _lastAtkFrame = 0;
    PlayThenIdle("attack", 2);
}

void Effect_Kimgiap::PlayThenIdle(std::string_view clip, float speed) {
    _visual->Play(clip, {.speed = speed});
    _visual->Queue(IdleClip, {.loop = true});
}

void Effect_Kimgiap::OnSignal(std::string_view name) {
    if (name == "hit") {
        // The owner's shot flies at whatever is selected when the clip signals, not when the
        // strike began, which is why OnFixedStep passes no target.
        Node* target = _isInflictDamage ? PlayersTarget().node : _target.Get();
        Game().Casting().CreateBulletEnemy(GuardianShot, GetNode().Position(), target, 0);
    }
}

void Effect_Kimgiap::OnFixedStep() {
    // The order of the tests matters: the count rises only during idle, and victims are sought
    // from the 50th idle step on. When none are found the count is not reset, so the search
    // repeats on each idle step until one succeeds.
    if (_isInflictDamage && _visual->CurrentClip() == IdleClip && ++_lastAtkFrame >= FrameCooldown && FindVictims()) {
        ChangeAnimAtk(nullptr);
        Report();
    }
}

bool Effect_Kimgiap::FindVictims() {
    _victims.Clear();
    const TargetUnit target = _efxOfUeTho ? Game().Targeting().ReturnTransTargetDeTu() : PlayersTarget();
    if (!target) {
        return false;
    }
    if (Distance(target.node->Position(), GetNode().Position()) <= RadiusCheck) {
        _mainTarget = target.id;
        // Listed before the bystanders, so that meeting the same unit again in the overlap adds
        // nothing and takes no place.
        _victims.Add(target.kind, target.id);
    }
    return _skillProperties->MaxNumberTarget == 1 || AddBystanders();
}

bool Effect_Kimgiap::AddBystanders() {
    const WorldLayers& layers = Service<WorldLayers>();
    std::array<Collider*, 64> found{};
    const int count =
        Physics::OverlapCircle(GetNode().Position(), RadiusCheck, layers.players | LayerMask::Of(layers.enemy), found);
    // The one collider is the owner's.
    if (count == 1) {
        return false;
    }

    const TargetControl& targeting = Game().Targeting();
    // One place is set aside for the main target: with a limit of 3 and 5 colliders found, 3 - 1
    // leaves 2 bystanders. With no colliders the result is -1, and nothing is added.
    int places = std::clamp(_skillProperties->MaxNumberTarget, 0, count) - 1;
    for (const Collider* collider : std::span(found).first(count)) {
        const auto* unit = collider->GetNode().GetComponent<OnClickTarget>();
        if (places <= 0 || !unit || !unit->CanTarget) {
            continue;
        }
        const TypeTarget kind = unit->TypeClickTarget;
        // Enemies need only pass CanHit; other kinds also need IsMyPK.
        const bool isFairGame =
            (kind == TypeTarget::Enemy || targeting.IsMyPK()) && targeting.CanHit(kind, unit->TargetId);
        if (isFairGame && _victims.Add(kind, unit->TargetId)) {
            --places;
        }
    }
    return !_victims.IsEmpty();
}

void Effect_Kimgiap::Report() const {
    const auto send =
        _efxOfUeTho ? SendMsgUtils::PlayerBulletDeTuAttackBiThuatSuccess : SendMsgUtils::SendInfoAttackSuccessBiThuat;
    send(_skillProperties->IdSkill, _mainTarget, _victims.enemies, _victims.characters, _victims.disciples);
}

} // namespace solvarin
