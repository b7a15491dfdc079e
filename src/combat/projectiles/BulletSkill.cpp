/*
 * Carries one cast from launch to arrival, as a visible flight, a detonation or an invisible
 * carrier of the hit search. Init and Init_Skill_UeTho load the launch data and pick a routine by
 * the kind of caster; the routine dresses the visual, waits out its delays and mostly ends in
 * StartMove. From there the manager calls Advance until Timer reaches 1, and OnTweenComplete ends
 * the flight. The object then returns to the pool, so what it stores belongs to one launch.
 */
#include "combat/projectiles/BulletSkill.hpp"

#include "combat/effects/ScreenEffects.hpp"
#include "combat/impacts/EffectObjects.hpp"
#include "combat/impacts/ImpactManager.hpp"
#include "combat/projectiles/BulletHits.hpp"
#include "combat/projectiles/Flights.hpp"
#include "combat/projectiles/ProjectileManager.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "combat/targeting/TargetUIInfo.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/base/Random.hpp"
#include "engine/tweens/Tweens.hpp"
#include "world/GameManager.hpp"

namespace solvarin {
namespace {

/// Units stand on their feet; projectiles fly at the height of a fist.
constexpr Vec2 TargetOffset{0, 0.85f};

constexpr std::int32_t BossBeamState = 1;
constexpr std::int64_t FirstBossState = 1000;

} // namespace

BulletSkill::BulletSkill() : _visual(this, "visual") {}

void BulletSkill::Load(ProjectileManager& parent, const Struct_InitProjectile& data) {
    Dispose();
    _parent = parent;
    _dataProjectile = data;
    GetNode().SetPosition(data.StartPos + TargetOffset);
}

void BulletSkill::Init(ProjectileManager& parent, const Struct_InitProjectile& data) {
    Load(parent, data);
    // A launch without a target cannot fly, but it still goes through FinishMove, so the local
    // character's hit search runs. A null SkillProp marks a boss's shot.
    if (!data.TargetTransform) {
        FinishMove();
    } else if (data.SkillProp) {
        SetType(data.SkillProp->Class(), data.SkillProp->IndexSkill);
    } else {
        InitProjectile_EnemyBoss();
    }
}

void BulletSkill::Init_Skill_UeTho(ProjectileManager& parent, const Struct_InitProjectile& data) {
    Load(parent, data);
    const SkillProperties& skill = *data.SkillProp;
    // Three sources in order of priority: a cast art other than index 1 flies as that secret art,
    // skills 7, 8, 9 and 11 have flights of their own, and the rest fall back on the disciple's
    // class.
    if (skill.IsCastArt() && skill.IndexSkill != 1) {
        SetType(TypeCharacter::UNKNOW, skill.IndexSkill);
    } else if (const std::optional<Flight> flight = Flights::OfDisciple(skill.IndexSkill)) {
        StartRoutine(Fly(*flight));
    } else {
        SetType_Skill_UeTho();
    }
}

// The routines stop here because a Fly or Detonate that is still waiting would otherwise resume on
// an object already launched again. _from, _target and _flightSeconds keep old values, but
// StartMove rewrites them before it sets _isMove.
void BulletSkill::Dispose() {
    StopAllRoutines();
    _dataProjectile = {};
    _bossArt = 0;
    _isMove = false;
    _jumpHigh = 0;
    Timer = 0;
    _visual->GetNode().SetLocalRotation(0);
    _visual->GetNode().SetActive(false);
}

void BulletSkill::OnAttach() {
    _node = &GetNode();
}

void BulletSkill::OnDestroy() {
    // The manager walks a list of its projectiles in every frame, which must not keep this one.
    if (_parent) {
        _parent->Unlist(*this);
    }
}

void BulletSkill::SetType(TypeCharacter type, std::int32_t index) {
    const SkillProperties* skill = _dataProjectile.SkillProp;
    if (type == TypeCharacter::UNKNOW) {
        StartRoutine(Flights::IsDetonation(index) ? Detonate() : Fly(Flights::OfSecretArt(index, !skill)));
    } else if (type == TypeCharacter::ENEMY) {
        // The boss table has no row of type ENEMY, so a boss's null SkillProp does not reach this
        // dereference.
        StartRoutine(Fly(Flights::OfMonster(*skill)));
    } else if (const std::optional<Flight> flight = Flights::OfClass(type, index)) {
        StartRoutine(Fly(*flight));
    } else {
        Log::Error("The class {} has no projectiles", static_cast<std::int32_t>(type));
        Release();
    }
}

void BulletSkill::SetType_Skill_UeTho() {
    const TypeCharacter type{static_cast<std::int32_t>(_dataProjectile.IdSkinMaster)};
    const std::int32_t index = _dataProjectile.SkillProp->IndexSkill;
    // The dark star is the class's own skill: no disciple throws it.
    const std::optional<Flight> flight = Flights::OfClass(type, index);
    // TUDIEP with index 5 yields a flight with a charge, so it becomes KHAVU with index 5, which
    // is invisible and arrives at once. A class without a row falls back on KHAVU too, instead of
    // ending in SetType's error.
    const bool fliesAsItsClass =
        type == TypeCharacter::UNKNOW || type == TypeCharacter::ENEMY || (flight && !flight->charge);
    SetType(fliesAsItsClass ? type : TypeCharacter::KHAVU, index);
}

void BulletSkill::InitProjectile_EnemyBoss() {
    const std::int64_t state = _dataProjectile.IdTarget;
    // State 1 is caught before OfBoss, which would answer with secret art 1.
    if (state == BossBeamState) {
        StartRoutine(FireBossBeam());
    } else if (const std::optional<Flights::BossShot> shot = Flights::OfBoss(state)) {
        _bossArt = shot->index;
        SetType(shot->type, shot->index);
    } else {
        Log::Error("ko co state anime enemy {0}", SaturatingAdd(state, FirstBossState));
        Release();
    }
}

Routine BulletSkill::Fly(Flight flight) {
    if (flight.delay > 0) {
        co_await WaitSeconds(flight.delay);
    }
    Show(flight.look, flight.size);
    if (const std::optional<Flight::Charge>& charge = flight.charge) {
        GetNode().SetPosition(GetNode().Position() + Vec2{0, charge->height});
        // Growth and wait start together: with growSeconds 1.2 and seconds 2.1, the orb hangs at
        // full size for 0.9 s before it is thrown.
        Tweens::Scale(this, _visual->GetNode(), {1, 1}, charge->growSeconds);
        co_await WaitSeconds(charge->seconds);
        charge->thrown.PlayOn(*_visual);
    }
    _dataProjectile.SpeedBullet = flight.speed;
    // An arc of 2 draws from -2 to 2, and an arc of 0 gives 0, a straight flight. A negative value
    // bends the path downwards.
    _jumpHigh = static_cast<float>(Random::Range(-flight.arc, flight.arc + 1));
    if (flight.waitsAFrame) {
        co_await NextFrame();
    }
    StartMove();
}

Routine BulletSkill::Detonate() {
    constexpr int Tremors = 10;
    constexpr float TremorSeconds = 0.14f;
    constexpr float HushSeconds = 0.3f;

    GetNode().SetPosition(GetNode().Position() - Vec2{0, 0.5f});
    Game().Skills().Impacts().FxDatDaBayLen(_dataProjectile.StartPos);
    Show(Flights::Detonation, 1);
    for (int tremor = 0; tremor < Tremors; ++tremor) {
        Game().ScreenEfx().Efx_ShakeCamera(0.1f + 0.02f * static_cast<float>(tremor), TremorSeconds, 0);
        co_await WaitSeconds(TremorSeconds);
    }
    co_await WaitSeconds(HushSeconds);

    // At speed 0.8 a clip of 2 s lasts 2.5 s. The tremors took 10 * 0.14 = 1.4 s and the hush 0.3
    // s, which leaves 0.8 s for the last shake; a shorter clip is clamped to 0.
    const float whole = _visual->ClipLength(Flights::Detonation.clip) / Flights::Detonation.speed;
    const float delayConLai = std::max(whole - Tremors * TremorSeconds - HushSeconds, 0.0f);
    Game().ScreenEfx().Efx_ShakeCamera(1, delayConLai, 0);
    co_await WaitSeconds(delayConLai);
    OnTweenComplete();
}

Routine BulletSkill::FireBossBeam() {
    co_await WaitSeconds(0.2f);
    // Looked up after the wait, as the target may have gone meanwhile. Ending in Release instead
    // of FinishMove leaves the beam as the sole effect.
    if (const Node* target = _dataProjectile.TargetTransform.Get()) {
        Game().Skills().Impacts().TakeBeam().Init(_dataProjectile.StartPos, target->Position(), false,
                                                  Thienxa::SpriteBeam);
    }
    Release();
}

void BulletSkill::Show(const EffectLook& look, float size) {
    if (look.IsEmpty()) {
        return;
    }
    _visual->GetNode().SetActive(true);
    _visual->GetNode().SetLocalScale({size, size});
    look.PlayOn(*_visual);
}

void BulletSkill::StartMove() {
    const SkillProperties* skill = _dataProjectile.SkillProp;
    const bool isMelee = skill && skill->TypeAttack == AttackType::Melee;
    if (!_dataProjectile.TargetTransform || isMelee || _dataProjectile.SpeedBullet <= 0) {
        OnTweenComplete();
        return;
    }
    // The end is fixed from here on: a target that moves is not followed.
    _from = GetNode().Position();
    _target = _dataProjectile.TargetTransform->Position() + TargetOffset;
    // At speed 100, a distance of 10 takes 10 / 50 = 0.2 s. The check above has ruled out a speed
    // of 0.
    _flightSeconds = Distance(_from, _target) / (_dataProjectile.SpeedBullet / 2);
    _visualNode = &_visual->GetNode();
    _visualNode->SetLocalRotation((_target - _from).Angle());
    _isMove = true;
}

void BulletSkill::PrefetchFlight() const {
    Prefetch(&Timer);
}

void BulletSkill::PrefetchNode() const {
    _node->FetchTransformForWriting();
}

void BulletSkill::Advance(float seconds) {
    // Components lie in stores that begin each on a line, so the offsets say which line a field lies on.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(BulletSkill, Timer) == CacheLine && offsetof(BulletSkill, _node) < 2 * CacheLine,
                  "what the flight reads in every frame and its place in the list lie on the second line alone");
#pragma clang diagnostic pop
    if (!_isMove) {
        return;
    }
    // A flight of 0.2 s gains 0.25 in a frame of 0.05 s. The cap keeps a long frame from
    // overshooting the target, and a flight of no length goes straight to 1 instead of dividing by
    // zero.
    Timer = _flightSeconds > 0 ? std::min(Timer + seconds / _flightSeconds, 1.0f) : 1;
    _node->SetPosition(Lerp(_from, _target, Timer) + Vec2{0, std::sin(Timer * Pi) * _jumpHigh});
    if (_jumpHigh != 0) {
        // The derivative of the position above by Timer, so the visual points along its curve.
        // Straight flights keep the angle that StartMove set.
        const Vec2 heading = _target - _from + Vec2{0, std::cos(Timer * Pi) * Pi * _jumpHigh};
        _visualNode->SetLocalRotation(heading.Angle());
    }
}

void BulletSkill::OnTweenComplete() {
    // A target lost on the way ends the flight with no hit search and no impact, unlike a launch
    // that had none from the start.
    if (_dataProjectile.TargetTransform) {
        FinishMove();
    } else {
        Release();
    }
}

void BulletSkill::FinishMove() {
    // Released first, so that nothing below can leave it in flight.
    const Struct_InitProjectile data = _dataProjectile;
    const std::int32_t bossArt = _bossArt;
    Release();

    // The copy is needed because Release empties _dataProjectile through Dispose. Monsters' and
    // bosses' shots leave both flags false, so a boss's null SkillProp is not dereferenced here.
    if (data.IsInflictDamage && data.IsMe) {
        Game().Hits().CheckTarget(data.IdTarget, data.TypeTarget, *data.SkillProp);
    }
    // The impact on a unit that was aimed at comes with the server's result.
    if (data.TypeTarget != TypeTarget::None || !data.TargetTransform) {
        return;
    }
    ImpactManager& impacts = Game().Skills().Impacts();
    if (data.SkillProp) {
        impacts.CreateImpactSkill({.unitMain = data.TargetTransform,
                                   .unitTarget = data.TargetTransform,
                                   .SkillProperties = data.SkillProp,
                                   .typeCharacter = TypeCharacter::ENEMY});
    } else {
        impacts.CreateExplodeBoss(*data.TargetTransform, data.StartPos, bossArt);
    }
}

void BulletSkill::Release() {
    _parent->WhenMoveFinishTask(*this);
}

} // namespace solvarin
