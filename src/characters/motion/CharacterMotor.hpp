#pragma once
#include "characters/input/InputCodec.hpp"
#include "characters/motion/IPlayerController.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Layer.hpp"

namespace solvarin {

class Body;
class CapsuleCollider;

/// The rules of walking, jumping, flying and dashing, counted in fixed steps. Each step looks at the input and the
/// scenery and decides a speed; `ApplySpeed` hands it to the `Body` on the same node, whose origin is at the feet.
class CharacterMotor : public Component, public IPlayerController {
public:
    MovementStats& Stats() { return _stats; }
    /// `ratio` times the base speed.
    void ChangeMaxSpeed(float ratio);

    /// Where the body is. Between fixed steps its node is drawn a little behind.
    Vec2 Position() const;
    void PlaceAt(Vec2 position);
    /// Whether the body is moving.
    bool CheckMove() const;
    bool HasControl() const { return _hasControl; }
    bool IsStandingPosClear(Vec2 position) const;
    Rect GetWallDetectionBounds() const;

    /// Takes off if need be, and puts off the drop of a hovering flyer.
    void RenewFly();
    void StopFly() { ToggleFly(false); }

    const MovementStats& PlayerStats() const override { return _stats; }
    Vec2 Input() const override { return _frameInput.Move; }
    Vec2 Speed() const override { return _speed; }
    Vec2 Velocity() const override;
    Vec2 GroundNormal() const override { return _groundNormal; }
    bool IsGrounded() const override { return _ground.grounded; }
    bool IsFlying() const override { return _flight.flying; }
    void ApplyVelocity(Vec2 velocity, PlayerForce force) override;
    void SetVelocity(Vec2 velocity, PlayerForce force) override;
    void TakeAwayControl(bool resetVelocity = true) override;
    void ReturnControl() override;

protected:
    void OnCreate() override;
    virtual void OnFlyToggled() {}

    /// Forgets everything but the count of steps.
    void ResetMotion();
    /// Takes a frame from a player: snaps its axes and remembers its presses.
    void TakeInput(const FrameInput& input);
    /// Moves as though `direction` were held, unsnapped.
    void Steer(Vec2 direction) { _frameInput = {.Move = direction}; }
    void ApplySpeed();
    /// As `PlaceAt`, for a correction that shouldn't be seen as a jump.
    void NudgeTo(Vec2 position);

    std::int64_t FixedFrame() const { return _fixedFrame; }
    bool StandsOnPlatform() const { return _touches.oneway; }
    void DropThroughPlatform();
    /// Whether a flyer has been still for as long as it can hover.
    bool HoverHasRunOut() const;

private:
    static constexpr std::int64_t Never = -1'000'000;

    /// What the casts of this step have found.
    struct Touches {
        bool ground = false;
        bool oneway = false;
        bool ceiling = false;
        bool wall = false;
    };

    struct Ground {
        bool grounded = false;
        std::int64_t frameLeftGrounded = Never;
    };

    struct Jump {
        bool toConsume = false;
        bool bufferedUsable = false;
        bool endedEarly = false;
        bool coyoteUsable = false;
        std::int64_t frameWasPressed = Never;
        int airJumpsRemaining = 0;
    };

    struct Flight {
        bool flying = false;
        FlyState state = FlyState::None;
        std::int64_t timeFlyDrop = 0;
    };

    struct Dash {
        bool toConsume = false;
        bool canDash = false;
        bool dashing = false;
        Vec2 velocity;
        std::int64_t startedDashing = 0;
        double nextDashTime = -1;
    };

    void OnFixedStep() override;

    Body& OwnBody() const;
    CapsuleCollider& OwnCapsule() const;

    /// Where the body's capsule stands, in the world.
    struct Capsule {
        Vec2 center;
        Vec2 size;
    };

    void CheckCollisions();
    bool Probe(const Capsule& capsule, Vec2 direction, LayerMask layers) const;
    void TryGetGroundNormal();
    void HandleCollisions();
    void HandleDropOneway();

    bool CanEnterFly() const;
    bool ShouldMountFly() const;
    bool ShouldDismountFly() const;
    void HandleFly();
    void ToggleFly(bool on);
    void PutOffFlyDrop();
    void UpdateGravity();

    bool HasBufferedJump() const;
    bool CanUseCoyote() const;
    bool CanAirJump() const;
    void HandleJump();
    void NormalJump();
    void AirJump();
    void ResetJump();
    void ResetAirJumps();

    void HandleDash();
    void StartDash(Vec2 direction);
    void ResetDash();

    bool HorizontalInputPressed() const;
    void HandleHorizontal();
    void HandleVertical();

    /// On this node, so they go only with this motor: handles to them could only check their own lives, which are
    /// this one's, and every step would read their slots to do so. Missing, they throw as a dead handle does.
    Body* _rb = nullptr;
    CapsuleCollider* _col = nullptr;
    LayerMask _solidLayers;
    LayerMask OnewayLayer;
    LayerMask _wallLayer;

    MovementStats _stats;
    FrameInput _frameInput;
    Vec2 _speed;
    Vec2 _currentExternalVelocity;
    Vec2 _groundNormal{0, 1};
    std::int64_t _fixedFrame = 0;
    bool _hasControl = true;
    Touches _touches;
    Ground _ground;
    Jump _jump;
    Flight _flight;
    Dash _dash;
};

} // namespace solvarin
