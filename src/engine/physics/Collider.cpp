/*
 * Gives each kind of collider its convex pieces in the world and tells the body and the index when
 * something they rely on changes. `PieceNow` takes the node's transform, shifts it by the offset
 * and hands it to the kind's own `BuildPiece`. A setter stores its value first and then calls
 * `Reshape`, which has the pieces built again by the next search. Enabling joins a collider to its
 * body and the world, and disabling undoes both.
 */
#include "engine/physics/Collider.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/Node.hpp"
#include "engine/templates/Element.hpp"

#include <cstddef>
#include <sstream>

namespace solvarin {

void ContactEvent::MarkListened() {
    // Only the first listener makes the index list anew; the flag stays set afterwards, even if
    // the listeners go.
    if (!std::exchange(_collider._isListened, true)) {
        Service<PhysicsWorld>().Colliders().ListenersChanged();
    }
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    Reshape();
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    if (_body) {
        // `FindHull` reads `_isTrigger`, so the new value must be in place: a hull that becomes a
        // trigger gives way to the next solid collider.
        _body->FindHull();
    }
    Reshape();
}

Rect Collider::Bounds() const {
    if (PieceCount() == 0) {
        return Rect::FromCenter(GetNode().Position(), {});
    }
    // Starts from a real piece, since an empty rectangle to begin with would pull its own corner
    // into the union.
    Rect bounds = PieceNow(0).Bounds();
    for (int i = 1; i < PieceCount(); ++i) {
        bounds = bounds.Union(PieceNow(i).Bounds());
    }
    return bounds;
}

void Collider::Configure(const Element& element) {
    _offset = element.Vector("offset", _offset);
    _isTrigger = element.Bool("trigger", _isTrigger);
    _isOneWay = element.Bool("oneWay", _isOneWay);
}

void Collider::OnEnable() {
    _layer = GetNode().GetLayer();
    _body = GetNode().GetComponentInParent<Body>();
    if (_body) {
        // The order of enabling decides which solid collider is the hull.
        _body->_colliders.push_back(this);
        _body->FindHull();
    }
    Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (_body) {
        std::erase(_body->_colliders, this);
        _body->FindHull();
    }
    Service<PhysicsWorld>().Remove(*this);
}

void Collider::Reshape() {
    // While disabled there is nothing to replace: the pieces are built from the current values
    // after `OnEnable` has added the collider.
    if (IsRunning()) {
        ColliderIndex& index = Service<PhysicsWorld>().Colliders();
        index.Replace(*this);
        index.Invalidate();
    }
}

void Collider::OnLayerChanged() {
    _layer = GetNode().GetLayer();
    Reshape();
}

ConvexShape Collider::PieceNow(int index) const {
    // A collider begins a line, as every component does, so the offsets say which line a field lies on.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Collider, _offset) + sizeof(_offset) <= 64, "what a step reads lies on the first line");
#pragma clang diagnostic pop
    Affine toWorld = GetNode().WorldTransform();
    // The offset passes through the whole transform, so it turns and scales with the node: at (10,
    // 0) with scale 2, an offset of (1, 0) gives the origin (12, 0).
    toWorld.origin = toWorld.Point(_offset);
    return BuildPiece(index, toWorld);
}

void SizedCollider::SetSize(Vec2 size) {
    _size = size;
    Reshape();
}

void SizedCollider::Configure(const Element& element) {
    Collider::Configure(element);
    _size = element.Vector("size", _size);
}

ConvexShape BoxCollider::BuildPiece(int, const Affine& toWorld) const {
    const auto [x, y] = _size / 2;
    return {{toWorld.Point({-x, -y}), toWorld.Point({x, -y}), toWorld.Point({x, y}), toWorld.Point({-x, y})}, 4};
}

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void CircleCollider::Configure(const Element& element) {
    Collider::Configure(element);
    _radius = element.Float("radius", _radius);
}

ConvexShape CircleCollider::BuildPiece(int, const Affine& toWorld) const {
    // A circle stays a circle under uneven scale and takes the longer axis: radius 0.5 at scale 2
    // by 1 becomes 1.
    return ConvexShape::Circle(toWorld.origin, _radius * std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length()));
}

ConvexShape CapsuleCollider::BuildPiece(int, const Affine& toWorld) const {
    // Only the lengths of the axes are used, which drops the node's rotation and keeps its scale.
    return ConvexShape::Capsule(toWorld.origin, _size * Vec2{toWorld.xAxis.Length(), toWorld.yAxis.Length()});
}

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    Reshape();
}

void EdgeCollider::Configure(const Element& element) {
    Collider::Configure(element);
    std::istringstream list{std::string(element.Text("points"))};
    for (std::string entry; std::getline(list, entry, ',');) {
        std::istringstream numbers(entry);
        Vec2 point;
        // Exactly two numbers make an entry: "1" and "1 2 3" both fail, as does the empty entry
        // between two commas.
        if (std::string extra; !(numbers >> point.x >> point.y) || numbers >> extra) {
            element.Fail("points must read \"x y, x y, ...\"");
        }
        _points.push_back(point);
    }
}

int EdgeCollider::PieceCount() const {
    // The cast comes before the subtraction, because an unsigned size of 0 would wrap around; no
    // points give -1 and so 0 pieces.
    return std::max(0, static_cast<int>(_points.size()) - 1);
}

ConvexShape EdgeCollider::BuildPiece(int index, const Affine& toWorld) const {
    return ConvexShape::Segment(toWorld.Point(_points[index]), toWorld.Point(_points[index + 1]));
}

} // namespace solvarin
