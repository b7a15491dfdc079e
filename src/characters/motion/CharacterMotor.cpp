/*
 * Works out a character's speed in fixed steps from held input and probes of the scenery.
 * `TakeInput` or `Steer` leaves the input in `_frameInput`; `OnFixedStep` then updates contacts,
 * flight, jumps and the dash, and finally the speed in `_speed`. The step doesn't put that speed
 * on the body: `ApplySpeed` does so separately, and sends zero while control is taken away.
 * Windows of time such as the jump buffer are kept as step numbers and compared with
 * `_fixedFrame`. `OnCreate` has to run first, since the rest relies on the body, capsule and
 * layers it finds.
 */
#include "characters/motion/CharacterMotor.hpp"

#include "core/WorldLayers.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Time.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Node.hpp"

namespace solvarin {

namespace {

constexpr Vec2 Up{0, 1};
constexpr Vec2 Down{0, -1};
// Taken off the capsule's size when a standing place is tested, so that merely touching a surface
// need not count as overlapping it.
constexpr Vec2 SkinWidth{0.02f, 0.02f};
/// How far down a character is put to get it through a one-way platform.
constexpr float PlatformDrop = 1;

} // namespace

void CharacterMotor::OnCreate() {
    _rb = GetNode().GetComponent<Body>();
    _col = GetNode().GetComponent<CapsuleCollider>();
    const WorldLayers& layers = Service<WorldLayers>();
    _wallLayer = LayerMask::Of(layers.walls);
    OnewayLayer = LayerMask::Of(layers.oneway);
    // One-way platforms are left out on purpose: `DropThroughPlatform` casts against this mask to
    // see past the platform to firm ground.
    _solidLayers = LayerMask::Of(layers.ground) | _wallLayer;
}

Body& CharacterMotor::OwnBody() const {
    if (!_rb) {
        detail::ThrowDeadHandle();
    }
    return *_rb;
}

CapsuleCollider& CharacterMotor::OwnCapsule() const {
    if (!_col) {
        detail::ThrowDeadHandle();
    }
    return *_col;
}

// With `_ground` cleared, the next step that finds ground counts as a landing, and that is what
// gives back the dash and the air jumps. Gravity comes last because it depends on the cleared
// flight.
void CharacterMotor::ResetMotion() {
    _stats.ResetStats();
    _frameInput = {};
    _speed = _currentExternalVelocity = {};
    _touches = {};
    _ground = {};
    _jump = {};
    _flight = {};
    _dash = {};
    UpdateGravity();
}

void CharacterMotor::ChangeMaxSpeed(float ratio) {
    _stats.MaxSpeed = MovementStats::BaseSpeed * std::max(ratio, 0.0f);
}

Vec2 CharacterMotor::Position() const {
    return OwnBody().Position();
}

void CharacterMotor::PlaceAt(Vec2 position) {
    // A NaN or infinite position is ignored and the character stays where it is.
    if (position.IsFinite()) {
        GetNode().SetPosition(position);
    }
}

// Measures from where the node is drawn, not from the body, and reports the shift really made:
// zero if `PlaceAt` refused the position.
void CharacterMotor::NudgeTo(Vec2 position) {
    const Vec2 drawnAt = GetNode().Position();
    PlaceAt(position);
    Nudged(GetNode().Position() - drawnAt);
}

Vec2 CharacterMotor::Velocity() const {
    return OwnBody().Velocity();
}

bool CharacterMotor::CheckMove() const {
    // Compares squares to avoid a root; the threshold is a speed of 0.00001.
    return Velocity().LengthSquared() >= 1e-10f;
}

bool CharacterMotor::IsStandingPosClear(Vec2 position) const {
    // Room for one result is enough, as a single overlap already makes the place unfit.
    std::array<Collider*, 1> found{};
    return Physics::OverlapCapsule(position + OwnCapsule().Offset(), OwnCapsule().Size() - SkinWidth,
                                   QueryFilter::SolidOnly(_solidLayers | OnewayLayer), found) == 0;
}

Rect CharacterMotor::GetWallDetectionBounds() const {
    return Rect::FromCenter(Position() + OwnCapsule().Offset(), _stats.WallDetectorSize);
}

void CharacterMotor::ApplyVelocity(Vec2 velocity, PlayerForce force) {
    (force == PlayerForce::Burst ? _speed : _currentExternalVelocity) += velocity;
}

void CharacterMotor::SetVelocity(Vec2 velocity, PlayerForce force) {
    (force == PlayerForce::Burst ? _speed : _currentExternalVelocity) = velocity;
}

// Steps go on running without control and still update `_speed`; `ApplySpeed` is what holds it
// back.
void CharacterMotor::TakeAwayControl(bool resetVelocity) {
    _hasControl = false;
    if (resetVelocity) {
        _speed = {};
        OwnBody().SetVelocity({});
        UpdateGravity();
    }
}

void CharacterMotor::ReturnControl() {
    _hasControl = true;
    // Drops the speed that steps built up while control was away; otherwise the next `ApplySpeed`
    // would release it at once.
    _speed = {};
    UpdateGravity();
}

// The scale is pushed to the body, not polled, so a change to `_hasControl` or `_flight.flying`
// takes effect only once this is called.
void CharacterMotor::UpdateGravity() {
    OwnBody().SetGravityScale(_hasControl && !_flight.flying ? 1 : 0);
}

void CharacterMotor::TakeInput(const FrameInput& input) {
    // The wire only says that the button is held: turning round in the air must not look like a second press.
    if (input.JumpDown && !_frameInput.JumpHeld) {
        _jump.toConsume = true;
        _jump.frameWasPressed = _fixedFrame;
    }
    // Accumulates with `|=`, so a press isn't lost if another frame arrives before the next step
    // consumes it.
    _dash.toConsume |= input.DashDown && _stats.AllowDash;

    // Must follow the jump test above, which compares the new frame with the previous one.
    _frameInput = input;
    if (_stats.SnapInput) {
        // With a dead zone of 0.1, an axis at 0.05 becomes 0 and one at -0.4 becomes -1.
        const auto snap = [](float axis, float deadzone) {
            return std::abs(axis) >= deadzone ? std::copysign(1.0f, axis) : 0.0f;
        };
        _frameInput.Move = {snap(input.Move.x, _stats.HorizontalDeadzoneThreshold),
                            snap(input.Move.y, _stats.VerticalDeadzoneThreshold)};
    }
}

void CharacterMotor::ApplySpeed() {
    OwnBody().SetVelocity(_hasControl ? _speed : Vec2{});
}

// The order matters: the handlers after `HandleCollisions` rely on the grounded state it settles.
// During a dash the last two are skipped, because they would overwrite the dash's velocity.
void CharacterMotor::OnFixedStep() {
    ++_fixedFrame;
    CheckCollisions();
    HandleCollisions();
    HandleFly();
    HandleDropOneway();
    HandleJump();
    HandleDash();
    if (!_dash.dashing) {
        HandleHorizontal();
        HandleVertical();
    }
}

// The scenery.

bool CharacterMotor::Probe(const Capsule& capsule, Vec2 direction, LayerMask layers) const {
    return Physics::CapsuleCast(capsule.center, capsule.size, direction, _stats.GrounderDistance,
                                QueryFilter::SolidOnly(layers))
        .has_value();
}

void CharacterMotor::CheckCollisions() {
    // The probes move nothing, so the body and its capsule are read once for all of them.
    const Capsule capsule{Position() + OwnCapsule().Offset(), OwnCapsule().Size()};
    const bool rises = _speed.y > 0;
    // On the way up through a platform the feet brush its top; that is no landing.
    _touches.oneway = (_ground.grounded || !rises) && Probe(capsule, Down, OnewayLayer);
    // A platform underfoot counts as ground too, and finding one spares the second cast.
    _touches.ground = _touches.oneway || Probe(capsule, Down, _solidLayers);
    _touches.ceiling = rises && Probe(capsule, Up, _wallLayer);
    // Only the side being pushed toward is probed, so without horizontal input there is no wall
    // contact.
    _touches.wall = _frameInput.Move.x != 0 && Probe(capsule, {std::copysign(1.0f, _frameInput.Move.x), 0}, _wallLayer);
}

void CharacterMotor::TryGetGroundNormal() {
    // Keeps the last known normal when the body reports no floor.
    _groundNormal = OwnBody().FloorNormal().value_or(_groundNormal);
}

void CharacterMotor::HandleCollisions() {
    if (_touches.ceiling) {
        // Stops a rise but leaves a fall alone: 5 becomes 0, -3 stays -3.
        _speed.y = std::min(_speed.y, 0.0f);
        _currentExternalVelocity.y = std::min(_currentExternalVelocity.y, 0.0f);
    }
    // Past this point only changes are handled, so landing and leaving the ground are each
    // reported once.
    if (_ground.grounded == _touches.ground) {
        return;
    }
    _ground.grounded = _touches.ground;
    if (_ground.grounded) {
        ResetDash();
        ResetJump();
        ToggleFly(false);
        // `HandleVertical` hasn't run yet in this step, so `_speed.y` still holds the fall:
        // landing at -12 reports 12.
        GroundedChanged(true, std::abs(_speed.y));
    } else {
        _ground.frameLeftGrounded = _fixedFrame;
        GroundedChanged(false, 0);
    }
}

void CharacterMotor::HandleDropOneway() {
    if (_ground.grounded && _touches.oneway && _frameInput.Move.y < -_stats.VerticalDeadzoneThreshold) {
        DropThroughPlatform();
    }
}

void CharacterMotor::DropThroughPlatform() {
    const std::optional<CastHit> ground =
        Physics::CapsuleCast(Position() + OwnCapsule().Offset(), OwnCapsule().Size(), Down, PlatformDrop,
                             QueryFilter::SolidOnly(_solidLayers));
    // Firm ground 0.4 below limits the drop to 0.4; with none in reach the character goes down the
    // full `PlatformDrop`.
    NudgeTo(Position() + Down * (ground ? ground->distance : PlatformDrop));
    _touches.oneway = false;
}

// Flight.

bool CharacterMotor::CanEnterFly() const {
    // Counts from the motor's first step, not from the last flight, and `ResetMotion` doesn't
    // restart it.
    return _fixedFrame > _stats.FlyCooldownFrames;
}

bool CharacterMotor::ShouldMountFly() const {
    return _ground.grounded && _frameInput.Move.y > _stats.VerticalDeadzoneThreshold;
}

// Landing already ends a flight in `HandleCollisions`; this serves a flyer that took off but
// hasn't left the ground yet.
bool CharacterMotor::ShouldDismountFly() const {
    return _ground.grounded && _frameInput.Move.y < -_stats.VerticalDeadzoneThreshold;
}

void CharacterMotor::HandleFly() {
    if (!_stats.AllowFly || ShouldDismountFly()) {
        ToggleFly(false);
    } else if (CanEnterFly() && ShouldMountFly()) {
        ToggleFly(true);
    }

    // Steering toward a point is never quite level; the dead zone keeps the pose from flickering.
    FlyState state = _flight.flying ? FlyState::Level : FlyState::None;
    if (std::abs(_frameInput.Move.y) > _stats.VerticalDeadzoneThreshold) {
        state = _frameInput.Move.y > 0 ? FlyState::Rising : FlyState::Sinking;
    }
    if (state != _flight.state) {
        _flight.state = state;
        FlyChanged(state);
    }
}

// Does nothing when the state is unchanged, so callers may repeat it each step without clearing
// the speed or refilling the air jumps. The flag is set before `UpdateGravity`, which reads it.
void CharacterMotor::ToggleFly(bool on) {
    if (_flight.flying == on) {
        return;
    }
    _flight.flying = on;
    if (on) {
        _speed = {};
        PutOffFlyDrop();
    }
    UpdateGravity();
    ResetAirJumps();
    OnFlyToggled();
}

void CharacterMotor::RenewFly() {
    ToggleFly(true);
    // `ToggleFly` returns early for someone already flying, so the deadline has to be moved here
    // as well.
    PutOffFlyDrop();
}

// With `HoldOnFly` at 50, a call at step 100 sets the deadline to 150; from that step on, a flyer
// whose body is still has run out of hover.
void CharacterMotor::PutOffFlyDrop() {
    _flight.timeFlyDrop = _fixedFrame + _stats.HoldOnFly;
}

bool CharacterMotor::HoverHasRunOut() const {
    return _flight.flying && !CheckMove() && _fixedFrame >= _flight.timeFlyDrop;
}

// Jumps.

bool CharacterMotor::HasBufferedJump() const {
    // With a buffer of 7 steps, a press recorded at step 100 still counts at 106 but not at 107.
    return _jump.bufferedUsable && _fixedFrame < _jump.frameWasPressed + _stats.JumpBufferFrames;
}

bool CharacterMotor::CanUseCoyote() const {
    // `coyoteUsable` is cleared by `NormalJump` and restored on landing, so leaving the ground by
    // jumping earns no second grounded jump.
    return _jump.coyoteUsable && !_ground.grounded && _fixedFrame < _ground.frameLeftGrounded + _stats.CoyoteFrames;
}

bool CharacterMotor::CanAirJump() const {
    return !_ground.grounded && _jump.airJumpsRemaining > 0;
}

void CharacterMotor::HandleJump() {
    // Letting go of the button while rising marks the jump as cut short; `HandleVertical` then
    // applies stronger or weaker gravity by the modifier.
    if (!_ground.grounded && !_frameInput.JumpHeld && Velocity().y > 0) {
        _jump.endedEarly = true;
    }
    if (!_jump.toConsume && !HasBufferedJump()) {
        return;
    }
    if (_ground.grounded || _flight.flying || CanUseCoyote()) {
        NormalJump();
    } else if (_jump.toConsume && CanAirJump()) {
        AirJump();
    }
    // The press is spent even if no jump came of it, but `frameWasPressed` remains, so a landing
    // within the buffer can still turn it into a jump.
    _jump.toConsume = false;
}

void CharacterMotor::NormalJump() {
    // Closes the buffer, so the same press can't set off another jump.
    _jump.frameWasPressed = Never;
    _jump.bufferedUsable = _jump.endedEarly = _jump.coyoteUsable = false;
    ToggleFly(false);
    _speed.y = _stats.JumpPower;
    Jumped();
}

void CharacterMotor::AirJump() {
    // Otherwise an earlier release would go on altering the gravity of this new rise.
    _jump.endedEarly = false;
    --_jump.airJumpsRemaining;
    _currentExternalVelocity.y = 0;
    _speed.y = _stats.JumpPower;
    AirJumped();
}

void CharacterMotor::ResetJump() {
    _jump.bufferedUsable = _jump.coyoteUsable = true;
    _jump.endedEarly = false;
    ResetAirJumps();
}

void CharacterMotor::ResetAirJumps() {
    _jump.airJumpsRemaining = _stats.MaxAirJumps;
}

// The dash.

void CharacterMotor::HandleDash() {
    // `std::exchange` clears the request even when the dash is refused, so it can't fire later
    // when the cooldown ends.
    if (std::exchange(_dash.toConsume, false) && _dash.canDash && Time::Now() > _dash.nextDashTime) {
        // Downward input is discarded: (1, -1) dashes level as (1, 0), and straight down gives no
        // direction, hence no dash.
        const Vec2 direction = Vec2{_frameInput.Move.x, std::max(_frameInput.Move.y, 0.0f)}.Normalized();
        if (direction != Vec2{}) {
            StartDash(direction);
        }
    }
    if (!_dash.dashing) {
        return;
    }
    _speed = _dash.velocity;
    // The comparison is strict: a dash begun at step 100 with a duration of 10 ends at step 111.
    if (_fixedFrame > _dash.startedDashing + _stats.DashDurationFrames) {
        _dash.dashing = false;
        DashingChanged(false, {});
        _speed = {_speed.x * _stats.DashEndHorizontalMultiplier, std::min(_speed.y, 0.0f)};
        // A dash along the ground may never leave it, so no landing would follow to renew the
        // dash.
        if (_ground.grounded) {
            ResetDash();
        }
    }
}

void CharacterMotor::StartDash(Vec2 direction) {
    // Replaces the whole struct. `canDash` isn't named, so it falls back to false, and that is
    // what uses up the dash until `ResetDash`.
    _dash = {.dashing = true,
             .velocity = direction * _stats.DashVelocity,
             .startedDashing = _fixedFrame,
             .nextDashTime = Time::Now() + _stats.DashCooldown};
    _currentExternalVelocity = {};
    DashingChanged(true, direction);
}

void CharacterMotor::ResetDash() {
    _dash.canDash = true;
}

// The speed.

bool CharacterMotor::HorizontalInputPressed() const {
    return std::abs(_frameInput.Move.x) > _stats.HorizontalDeadzoneThreshold;
}

void CharacterMotor::HandleHorizontal() {
    // Horizontal speed is set afresh, with no acceleration: releasing the stick stops the
    // character in the same step.
    _speed.x = 0;
    if (!HorizontalInputPressed()) {
        return;
    }
    if (!_touches.wall) {
        _speed.x = _frameInput.Move.x * _stats.MaxSpeed * (_flight.flying ? _stats.FlyingSpeed : 1);
    }
    // Pushing against a wall still counts as activity and puts off the drop, though the speed is
    // zero.
    if (_flight.flying) {
        PutOffFlyDrop();
    }
}

void CharacterMotor::HandleVertical() {
    if (_flight.flying) {
        _speed.y = _frameInput.Move.y * _stats.FlyingSpeed * _stats.MaxSpeed;
        if (_frameInput.Move.y != 0) {
            PutOffFlyDrop();
        }
    } else if (_ground.grounded && _speed.y <= 0) {
        // The body follows slopes by itself.
        _speed.y = _stats.GroundingForce;
        TryGetGroundNormal();
    } else {
        // A grounded character with upward speed, as right after `NormalJump`, also comes here, so
        // the grounding force can't cancel the jump.
        const bool cutsRise = _jump.endedEarly && _speed.y > 0;
        const float gravity = _stats.FallAcceleration * (cutsRise ? _stats.JumpEndEarlyGravityModifier : 1);
        // Approaches the fall limit without passing it: with gravity 50 and a step of 0.02 s, the
        // speed changes by at most 1 per step.
        _speed.y = MoveTowards(_speed.y, -_stats.MaxFallSpeed, gravity * Time::FixedDelta);
        // Called in each falling step, not just when the fall begins.
        if (_speed.y < 0) {
            Falling();
        }
    }
}

} // namespace solvarin
