#pragma once

#include "engine/physics/ColliderIndex.hpp"
#include "engine/physics/Slide.hpp"
#include "engine/scene/Node.hpp"

#include <array>
#include <utility>
#include <vector>

namespace solvarin {

/// Steps the bodies and tells the triggers. The game speaks to it through `Physics`, `Body` and `Collider`.
class PhysicsWorld : public Object {
public:
    PhysicsWorld();

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

    ColliderIndex& Colliders() { return _colliders; }
    void SetLayersCollide(Layer a, Layer b, bool collide);

private:
    /// A collider with listeners, and one that overlaps it.
    using Contact = std::pair<Collider*, Collider*>;

    void BeginFrame();
    void Step();
    void Interpolate();

    void Move(Body& body);
    Vec2 SlideAlongScenery(Body& body, const Collider& hull);
    void FindContacts(Collider& listener);
    void ReportContacts();
    static void EndContact(Collider& listener, Collider& other);

    ColliderIndex _colliders;
    std::vector<Body*> _bodies;
    std::array<LayerMask, 32> _collidesWith;

    // Kept between steps only for their capacity.
    std::vector<Obstacle> _obstacles;
    std::vector<Contact> _contacts;
    std::vector<Contact> _endedContacts;
};

} // namespace solvarin
