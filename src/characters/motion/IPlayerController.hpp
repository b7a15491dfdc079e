#pragma once
#include "engine/base/Event.hpp"
#include "engine/base/Math.hpp"

namespace solvarin {

/// How a character moves. Speeds are world units a second; frames are fixed steps.
struct MovementStats {
    static constexpr float BaseSpeed = 7;

    void ResetStats() { *this = {}; }

    /// Makes each axis of the input -1, 0 or 1.
    bool SnapInput = true;
    float VerticalDeadzoneThreshold = 0.3f;
    float HorizontalDeadzoneThreshold = 0.1f;

    float MaxSpeed = BaseSpeed;
    /// The vertical speed on the ground.
    float GroundingForce = 0;
    /// How far the casts reach for the ground, a ceiling or a wall.
    float GrounderDistance = 0.05f;

    int MaxAirJumps = 1;
    float JumpPower = 15;
    float MaxFallSpeed = 40;
    float FallAcceleration = 30;
    /// Multiplies gravity for the rest of the rise once the jump button is let go.
    float JumpEndEarlyGravityModifier = 3;
    /// For so long after walking off a ledge, a jump still starts from the ground.
    int CoyoteFrames = 7;
    /// For so long a press is remembered before a landing.
    int JumpBufferFrames = 7;

    Vec2 WallDetectorSize{0.75f, 1.25f};

    bool AllowFly = true;
    /// Multiplies `MaxSpeed` in flight, on both axes.
    float FlyingSpeed = 1.2f;
    int FlyCooldownFrames = 8;
    /// For so long a flyer hovers after its last move.
    int HoldOnFly = 10;

    bool AllowDash = false;
    float DashVelocity = 50;
    int DashDurationFrames = 5;
    /// In seconds.
    float DashCooldown = 1.5f;
    float DashEndHorizontalMultiplier = 0.25f;
};

/// What a flyer is steered to do.
enum class FlyState { None, Rising, Level, Sinking };

/// Whether a velocity from outside joins the character's own, or is kept apart from it.
enum class PlayerForce { Burst, Decay };

/// A character's motion, as its visual sees it.
class IPlayerController {
public:
    virtual ~IPlayerController() = default;

    virtual const MovementStats& PlayerStats() const = 0;
    /// The direction being asked for.
    virtual Vec2 Input() const = 0;
    /// The velocity that the controller wants, and the one that the body has.
    virtual Vec2 Speed() const = 0;
    virtual Vec2 Velocity() const = 0;
    virtual Vec2 GroundNormal() const = 0;
    virtual bool IsGrounded() const = 0;
    virtual bool IsFlying() const = 0;

    virtual void ApplyVelocity(Vec2 velocity, PlayerForce force) = 0;
    virtual void SetVelocity(Vec2 velocity, PlayerForce force) = 0;
    /// Holds the body still until control is returned.
    virtual void TakeAwayControl(bool resetVelocity = true) = 0;
    virtual void ReturnControl() = 0;

    /// With the speed of the impact on landing.
    Event<bool, float> GroundedChanged;
    /// With the direction of the dash.
    Event<bool, Vec2> DashingChanged;
    Event<FlyState> FlyChanged;
    Event<> Jumped;
    /// At every step of a fall.
    Event<> Falling;
    Event<> AirJumped;
    /// The body has been shifted by so much at once; the eye should see it slide.
    Event<Vec2> Nudged;
};

} // namespace solvarin
