#pragma once

#include "engine/base/Event.hpp"
#include "engine/physics/ConvexShape.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Layer.hpp"

#include <utility>
#include <vector>

namespace solvarin {

class Body;
class Collider;

/// An event of a collider's contacts. A collider is looked at for contacts in each fixed step only once it has been
/// given a listener: nearly none ever is, and reading every collider's events in each step would cost a miss or two
/// a collider.
class ContactEvent : public Event<Collider&> {
public:
    explicit ContactEvent(Collider& collider) : _collider(collider) {}

    void Add(const Listener& listener) {
        Event::Add(listener);
        MarkListened();
    }

    template <class Owner, class Target>
    void Add(Owner* owner, Target target) {
        Event::Add(owner, std::move(target));
        MarkListened();
    }

    void AddOnce(const Listener& listener) {
        Event::AddOnce(listener);
        MarkListened();
    }

private:
    void MarkListened();

    Collider& _collider;
};

/// A shape that queries find, on its node's layer. It follows its node, and belongs to the `Body` on that node or
/// above it. A solid collider without a body is scenery, which stops bodies.
///
/// Template attributes: `offset`, `trigger`, `oneWay`.
class Collider : public Component {
public:
    /// From the node's origin to the shape's, in the node's own units.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    /// A trigger stops nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// Stops only what comes down on it from above.
    bool IsOneWay() const { return _isOneWay; }
    void SetOneWay(bool isOneWay) { _isOneWay = isOneWay; }

    /// In the world, where the node stands now.
    Rect Bounds() const;

    Body* AttachedBody() const { return _body.Get(); }

protected:
    void Configure(const Element& element) override;
    void OnEnable() override;
    void OnDisable() override;

    /// To be called when a measure of the shape has changed.
    void Reshape();

private:
    void OnLayerChanged() override;

    friend class Body;
    friend class ColliderIndex;
    friend class ContactEvent;
    friend class PhysicsWorld;

    virtual int PieceCount() const { return 1; }

    /// One convex piece; `toWorld` includes the offset.
    virtual ConvexShape BuildPiece(int index, const Affine& toWorld) const = 0;
    ConvexShape PieceNow(int index) const;

    /// A piece as the index last saw it.
    struct Piece {
        Collider* collider = nullptr;
        ConvexShape shape;
        int proxy = 0;
        /// Where the piece may move without being moved in its tree.
        Rect room;
    };

    // What a body's step and a character's probes read of their collider lies on its first line, in what the
    // engine's own fields leave of it: each unit's step reads that line anyway, and the events come last.
    /// Its node's, kept here so that a step need not read the node's first line for it.
    Layer _layer;
    bool _isTrigger = false;
    bool _isOneWay = false;
    Vec2 _offset;

    // What the index keeps about this collider.
    Affine _indexedAt;
    std::vector<Piece> _pieces;
    int _partition = -1; ///< In no tree while negative.

    bool _isListened = false;
    /// Only a collider that has ever been given a listener touches anything.
    std::vector<Collider*> _touching;
    LastingRef<Body> _body;

public:
    /// Raised after a fixed step for each collider that overlaps this one, if one of the two is a trigger, one has a
    /// body and their layers collide. Every entry has its exit, at the latest when either collider is disabled.
    ContactEvent TriggerEntered{*this};
    ContactEvent TriggerStayed{*this};
    ContactEvent TriggerExited{*this};
};

/// A shape that its width and height give. Template attribute: `size`.
class SizedCollider : public Collider {
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

protected:
    explicit SizedCollider(Vec2 size) : _size(size) {}

    void Configure(const Element& element) override;

    Vec2 _size;
};

class BoxCollider : public SizedCollider {
public:
    BoxCollider() : SizedCollider({1, 1}) {}

private:
    ConvexShape BuildPiece(int index, const Affine& toWorld) const override;
};

/// Template attribute: `radius`.
class CircleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void Configure(const Element& element) override;

private:
    ConvexShape BuildPiece(int index, const Affine& toWorld) const override;

    float _radius = 0.5f;
};

/// Round at its two narrow ends; it does not turn with its node.
class CapsuleCollider : public SizedCollider {
public:
    CapsuleCollider() : SizedCollider({0.5f, 1}) {}

private:
    ConvexShape BuildPiece(int index, const Affine& toWorld) const override;
};

/// A line through points, solid from both sides unless it is one-way. Template attribute: `points="x y, x y, ..."`.
class EdgeCollider : public Collider {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void Configure(const Element& element) override;

private:
    int PieceCount() const override;
    ConvexShape BuildPiece(int index, const Affine& toWorld) const override;

    std::vector<Vec2> _points;
};

} // namespace solvarin
