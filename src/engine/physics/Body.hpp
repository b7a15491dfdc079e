#pragma once

#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"

#include <optional>
#include <vector>

namespace solvarin {

class Collider;

enum class BodyKind {
    /// Falls, and slides along the scenery with its first solid collider.
    Dynamic,
    /// Follows its velocity through everything.
    Kinematic,
};

/// Moves its node in each fixed step. It never turns, bounces or meets another body; it stands still on a slope,
/// keeps its horizontal speed up and down one, and stays on the ground over a brow.
///
/// To place it, set its node's position. During fixed steps the node stands where the body is; for the rest of the
/// frame it stands between the last two steps, so that motion looks smooth. That goes for small moves made in
/// `OnFixedStep` too, which is reason enough to give a kinematic body to whatever moves that way.
///
/// Add it before its colliders. Template attributes: `kind="dynamic|kinematic"`, `gravityScale`.
class Body : public Component {
public:
    BodyKind Kind() const { return _kind; }
    void SetKind(BodyKind kind) { _kind = kind; }

    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }

    /// In units a second. It is zero again whenever the body is enabled.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);

    /// Where the body is after the last step, or where its node has been put since.
    Vec2 Position() const;

    /// The normal of the floor on which the last step ended, if it did.
    std::optional<Vec2> FloorNormal() const { return _floor; }

protected:
    void Configure(const Element& element) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    /// The first solid collider, or null.
    const Collider* Hull() const;
    /// To be called when a collider of this body is enabled, disabled or made a trigger or not.
    void FindHull();

    /// Adopts a position that someone else gave the node. Up to `longestGlide` away, it is drawn on its way there.
    void FollowNode(float longestGlide);
    void Place(Vec2 position);

    // What a step reads, the hull too, lies on the line after the engine's own fields; the list of colliders, which
    // only a change of them reads, ends on the next.
    BodyKind _kind = BodyKind::Dynamic;
    float _gravityScale = 1;
    Vec2 _velocity;
    Vec2 _position;
    Vec2 _previous;
    Vec2 _placedAt; ///< Where this body last left its node.
    std::optional<Vec2> _floor;
    /// The first of `_colliders` that is solid, kept because every step reads it.
    Collider* _hull = nullptr;
    std::vector<Collider*> _colliders;
};

} // namespace solvarin
