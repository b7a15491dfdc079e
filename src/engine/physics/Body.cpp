/*
 * Keeps a body's own position apart from its node's, which may stand elsewhere between steps.
 * `_placedAt` links the two: while the node is still there, `_position` holds; once it differs,
 * someone else has moved the node and the node's position wins. Enabling starts all of them at the
 * node, with no velocity and no floor.
 */
#include "engine/physics/Body.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/Node.hpp"
#include "engine/templates/Element.hpp"

#include <cstddef>

namespace solvarin {

void Body::SetVelocity(Vec2 velocity) {
    constexpr float TopSpeed = 100;
    // Each axis is limited by itself: (250, -3) becomes (100, -3). One coordinate that is not
    // finite makes the whole velocity zero.
    _velocity = velocity.IsFinite()
                    ? Vec2{std::clamp(velocity.x, -TopSpeed, TopSpeed), std::clamp(velocity.y, -TopSpeed, TopSpeed)}
                    : Vec2{};
}

Vec2 Body::Position() const {
    const Vec2 node = GetNode().Position();
    return IsRunning() && node == _placedAt ? _position : node;
}

void Body::Configure(const Element& element) {
    _kind = element.Choice("kind", {{"dynamic", BodyKind::Dynamic}, {"kinematic", BodyKind::Kinematic}}, _kind);
    _gravityScale = element.Float("gravityScale", _gravityScale);
}

void Body::OnEnable() {
    _position = _previous = _placedAt = GetNode().Position();
    _velocity = {};
    _floor.reset();
    Service<PhysicsWorld>().Add(*this);
}

void Body::OnDisable() {
    Service<PhysicsWorld>().Remove(*this);
}

const Collider* Body::Hull() const {
    // A body begins a line, as every component does, so the offsets say which line a field lies on.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Body, _velocity) >= 64 && offsetof(Body, _hull) + sizeof(_hull) <= 128,
                  "what a step reads lies on one line");
#pragma clang diagnostic pop
    // An edge with fewer than two points has no pieces, and so counts as no hull.
    return _hull && _hull->PieceCount() > 0 ? _hull : nullptr;
}

void Body::FindHull() {
    const auto solid = std::ranges::find(_colliders, false, &Collider::IsTrigger);
    _hull = solid != _colliders.end() ? *solid : nullptr;
}

void Body::FollowNode(float longestGlide) {
    const Vec2 node = GetNode().Position();
    if (node == _placedAt) {
        return;
    }
    if (const bool glides = Distance(_position, node) <= longestGlide; !glides) {
        // With `_previous` moved along, no way is left to draw; a nearer move keeps both it and
        // the floor.
        _previous = node;
        _floor.reset();
    }
    _position = _placedAt = node;
}

void Body::Place(Vec2 position) {
    if (position != _placedAt && position.IsFinite()) {
        GetNode().SetPosition(position);
        // Read back instead of copied from `position`: `FollowNode` compares exactly, and a
        // rounded coordinate would pass for a move by someone else.
        _placedAt = GetNode().Position();
    }
}

} // namespace solvarin
