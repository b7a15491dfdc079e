#include "characters/visual/body/MotionEffects.hpp"

#include "characters/motion/IPlayerController.hpp"
#include "characters/visual/UnitSounds.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/SlotStore.hpp"
#include "engine/base/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/sound/AudioSource.hpp"

#include <stdexcept>

namespace solvarin {

namespace {

constexpr float MaxImpactForce = 40;
/// How much higher than usual the sound of a special move is.
constexpr float PitchRise = 0.1f;
constexpr float GroundColorReach = 2;
/// A second.
constexpr float DustGrowth = 2;

void Emit(ParticleSystem& particles, bool emits) {
    if (emits) {
        particles.Play();
    } else {
        particles.Stop();
    }
}

/// As `Emit`, but a system known to be stopped is not stopped again: while it rests nothing else in a frame reads the
/// line that says whether it emits, and writing it there was a miss for every unit in a crowd.
void EmitUnlessStopped(ParticleSystem& particles, bool emits, bool& stopped) {
    if (emits || !stopped) {
        Emit(particles, emits);
        stopped = !emits;
    }
}

void Burst(ParticleSystem& particles, Color color) {
    particles.SetColor(color);
    particles.Play();
}

} // namespace

void MotionEffects::OnCreate() {
    // Components lie in stores that begin each on a line, so the offsets say which line a field lies on.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(MotionEffects, _fliesStopped) < 2 * CacheLine, "a frame reads the first two lines alone");
#pragma clang diagnostic pop
    _moves = _moveParticles.Get();
    _flies = _flyParticles.Get();
    _controller = GetNode().GetComponentInParent<IPlayerController>();
    _source = GetNode().GetComponentInParent<AudioSource>();
    _maskColorGround = LayerMask::Of({"ColorGround"});
    if (!_controller) {
        throw std::logic_error("motion effects need a controller above them");
    }
    _controller->GroundedChanged.Add(this, &MotionEffects::OnGroundedChanged);
    _controller->Jumped.Add(this, &MotionEffects::OnJumped);
    _controller->AirJumped.Add(this, &MotionEffects::OnAirJumped);
    _controller->DashingChanged.Add(this, &MotionEffects::OnDashingChanged);
}

void MotionEffects::OnEnable() {
    // A system may have played by itself as it was enabled.
    _movesStopped = _fliesStopped = false;
}

void MotionEffects::OnFrame() {
    if (!_controller) {
        return;
    }
    const bool moves = _controller->Velocity() != Vec2{};
    const bool flies = _controller->IsFlying();
    EmitUnlessStopped(*_flies, flies && moves, _fliesStopped);
    EmitUnlessStopped(*_moves, !flies && moves && _controller->IsGrounded(), _movesStopped);
    if (!moves) {
        return;
    }
    TakeGroundColor();
    const float pace = Fraction(std::abs(_controller->Speed().x), _controller->PlayerStats().MaxSpeed);
    _moveScale = MoveTowards(_moveScale, pace, DustGrowth * Time::Delta());
    _moves->GetNode().SetLocalScale({_moveScale, _moveScale});
}

void MotionEffects::TakeGroundColor() {
    const auto hit = Physics::Raycast(GetNode().Position(), {0, -1}, GroundColorReach, _maskColorGround);
    if (!hit || !hit->collider->IsTrigger()) {
        return;
    }
    if (const auto* ground = hit->collider->GetNode().GetComponent<SpriteRenderer>()) {
        _groundColor = ground->GetColor().WithAlpha(1);
        _moves->SetColor(_groundColor);
        _flies->SetColor(_groundColor);
    }
}

void MotionEffects::OnGroundedChanged(bool grounded, float impact) {
    const float force = InverseLerp(MinImpactForce, MaxImpactForce, impact);
    if (!grounded || force <= 0) {
        return;
    }
    const float scale = Lerp(0.6f, 1.4f, force);
    _landParticles->GetNode().SetLocalScale({scale, scale});
    Burst(*_landParticles, _groundColor);
    PlaySound(*_source, "Landing", 1 + PitchRise * force);
}

void MotionEffects::OnJumped() {
    PlaySound(*_source, "Jump", Random::Range(0.98f, 1.02f));
    Burst(*_jumpParticles, _groundColor);
    Burst(*_launchParticles, _groundColor);
}

void MotionEffects::OnAirJumped() {
    PlaySound(*_source, "Jump", 1 + PitchRise);
    _doubleJumpParticles->Play();
}

void MotionEffects::OnDashingChanged(bool dashing, Vec2 direction) {
    Emit(*_dashParticles, dashing);
    if (dashing) {
        _dashRingParticles->settings.tilt = {direction.Angle(), direction.Angle()};
        _dashRingParticles->Play();
        PlaySound(*_source, "Dash", 1 + PitchRise);
    }
}

void MotionEffects::OnClipEvent(std::string_view name) {
    if (name == "landing") {
        PlaySound(*_source, _isSecondStep ? "Footstep1" : "Footstep0");
        _isSecondStep = !_isSecondStep;
    }
}

} // namespace solvarin
