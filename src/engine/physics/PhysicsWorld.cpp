/*
 * Carries bodies through the frame and reports trigger contacts, hooked into four engine phases.
 * BeginFrame puts nodes back where the last fixed step left their bodies, Step moves the bodies
 * and then looks for contacts, and Interpolate places the nodes between the last two positions. A
 * node therefore holds a blended position after Interpolate and the stepped one during the steps,
 * while the body's own two positions link the phases. Step and Interpolate invalidate the collider
 * index after moving nodes, so that searches see the new places.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/base/Time.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Node.hpp"

namespace solvarin {
namespace {

/// A node that is moved further than this in one fixed step has jumped there, and is not drawn on the way.
constexpr float LongestGlide = 0.5f;

template <class Range, class Value>
bool Holds(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

/// Fetches nothing more than the body and its node.
struct FetchNothingMore {
    void operator()(const Body&) const {}
};

/// The bodies and their nodes lie scattered: a walk over them fetches a few ahead, so that their misses overlap.
/// `fetchMore` starts fetching what else the visit will read of a body whose node is being fetched.
template <class Visit, class FetchMore = FetchNothingMore>
void ForEachBody(const std::vector<Body*>& bodies, Visit visit, FetchMore fetchMore = {}) {
    // A node can be reached only through its body, so the body is fetched eight places ahead and
    // its node four: while body 0 is visited, body 8 and the node of body 4 are on their way.
    constexpr std::size_t FetchAhead = 8;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (i + FetchAhead < bodies.size()) {
            Prefetch(bodies[i + FetchAhead]);
        }
        if (i + FetchAhead / 2 < bodies.size()) {
            bodies[i + FetchAhead / 2]->GetNode().FetchTransformForWriting();
            fetchMore(*bodies[i + FetchAhead / 2]);
        }
        visit(*bodies[i]);
    }
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    _collidesWith.fill(LayerMask::All());
    Engine& engine = Engine::Current();
    engine.On(Phase::Input).Add(this, &PhysicsWorld::BeginFrame);
    engine.On(Phase::Physics).Add(this, &PhysicsWorld::Step);
    engine.On(Phase::Interpolation).Add(this, &PhysicsWorld::Interpolate);
    engine.On(Phase::EndOfFrame).Add(this, [this] { _colliders.Invalidate(); });
}

void PhysicsWorld::Add(Body& body) {
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(Body& body) {
    std::erase(_bodies, &body);
}

void PhysicsWorld::Add(Collider& collider) {
    _colliders.Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    _colliders.Remove(collider);

    // A listener may enable and disable colliders, so the contacts are listed before any is told.
    std::vector<Contact> ended;
    for (Collider* other : collider._touching) {
        ended.emplace_back(&collider, other);
    }
    // A contact is recorded only in its listener's list, so the lists of the others must be
    // searched as well.
    for (Collider* listener : _colliders.Listened()) {
        if (Holds(listener->_touching, &collider)) {
            ended.emplace_back(listener, &collider);
        }
    }
    // A listener told here may already have ended a later pair; EndContact then finds nothing to
    // erase and stays silent.
    for (const auto& [listener, other] : ended) {
        EndContact(*listener, *other);
    }
}

void PhysicsWorld::SetLayersCollide(Layer a, Layer b, bool collide) {
    // Both rows change because a search reads only the row of the collider that asks: for layers 2
    // and 5, row 2 holds the bit of 5 and row 5 that of 2.
    for (const auto& [row, column] : {std::pair{a, b}, std::pair{b, a}}) {
        std::uint32_t& bits = _collidesWith[row.index].bits;
        bits = collide ? bits | LayerMask::Of(column).bits : bits & ~LayerMask::Of(column).bits;
    }
}

void PhysicsWorld::BeginFrame() {
    // During the fixed steps a node stands where its body's last step left it.
    ForEachBody(_bodies, [](Body& body) {
        body.FollowNode(0);
        body.Place(body._position);
    });
}

void PhysicsWorld::Step() {
    _colliders.Invalidate();
    ForEachBody(_bodies, [this](Body& body) { Move(body); }, [](const Body& body) { Prefetch(body._hull); });
    _colliders.Invalidate();

    _contacts.clear();
    _endedContacts.clear();
    for (Collider* collider : _colliders.Listened()) {
        if (!collider->TriggerEntered.Empty() || !collider->TriggerStayed.Empty() || !collider->TriggerExited.Empty()) {
            FindContacts(*collider);
        }
    }
    // Told only after all searching is done, since a listener may change the very colliders being
    // searched.
    ReportContacts();
}

void PhysicsWorld::Interpolate() {
    const float alpha = Time::FixedAlpha();
    ForEachBody(_bodies, [alpha](Body& body) {
        body.FollowNode(0);
        // From 2 to 3 with an alpha of 0.25, the node is placed at 2.25.
        body.Place(Lerp(body._previous, body._position, alpha));
    });
    _colliders.Invalidate();
}

void PhysicsWorld::Move(Body& body) {
    body._previous = body._position;
    body.FollowNode(LongestGlide);

    const bool isDynamic = body._kind == BodyKind::Dynamic;
    if (isDynamic) {
        // Gravity is added before the move, so a body at rest starts to fall within this very
        // step: at scale 1 and steps of 0.02, it adds -0.1962 to y.
        body.SetVelocity(body._velocity + Physics::Gravity * (body._gravityScale * Time::FixedDelta));
    }
    if (const Collider* hull = body.Hull(); hull && isDynamic) {
        body._position += SlideAlongScenery(body, *hull);
    } else {
        body._position += body._velocity * Time::FixedDelta;
        body._floor.reset();
    }
    body.Place(body._position);
}

Vec2 PhysicsWorld::SlideAlongScenery(Body& body, const Collider& hull) {
    const ConvexShape shape = hull.PieceNow(0);
    if (!shape.IsSane()) {
        return {};
    }
    _obstacles.clear();
    // One search serves all sweeps of the step, the ground probe included. With a velocity of {5,
    // -10} and steps of 0.02 the motion is {0.1, -0.2}, and the bounds grow by 0.2 + 0.1 * 1.74 +
    // 0.02 = 0.394.
    _colliders.Search(
        shape.Bounds().Expanded(Slide::Range(body._velocity)), _collidesWith[hull._layer.index], ColliderKind::Scenery,
        [this](Collider& scenery, const ConvexShape& piece) { _obstacles.push_back({piece, scenery.IsOneWay()}); });

    Slide slide(shape, body._velocity, _obstacles);
    // The order matters: PushOut measures the gaps that the first sweep of Advance may reuse, and
    // FollowGround probes from where Advance ended, with the floor of the step before, which is
    // overwritten only afterwards.
    slide.PushOut();
    slide.Advance();
    if (body._floor && body._gravityScale > 0) {
        slide.FollowGround(*body._floor);
    }
    body._velocity = slide.Velocity();
    body._floor = slide.Floor();
    return slide.Travelled();
}

void PhysicsWorld::FindContacts(Collider& listener) {
    const std::ptrdiff_t first = std::ssize(_contacts);
    const auto isFound = [&](Collider* other) {
        return Holds(std::span(_contacts).subspan(first), Contact{&listener, other});
    };

    for (int i = 0; i < listener.PieceCount(); ++i) {
        const ConvexShape shape = listener.PieceNow(i);
        if (!shape.IsSane()) {
            continue;
        }
        _colliders.Search(shape.Bounds(), _collidesWith[listener._layer.index], ColliderKind::Any,
                          [&](Collider& other, const ConvexShape& piece) {
                              // Two bodiless colliders have the same body too: none.
                              const bool matters = other.AttachedBody() != listener.AttachedBody() &&
                                                   (listener.IsTrigger() || other.IsTrigger());
                              if (matters && Separate(shape, piece).distance <= 0 && !isFound(&other)) {
                                  _contacts.emplace_back(&listener, &other);
                              }
                          });
    }
    // If A and B were touching and B and C are found now, A has ended; ReportContacts will then
    // call B stayed and C entered.
    for (Collider* other : listener._touching) {
        if (!isFound(other)) {
            _endedContacts.emplace_back(&listener, other);
        }
    }
}

// Listeners may disable anything, but nothing is deleted before the end of the frame.
void PhysicsWorld::ReportContacts() {
    for (const auto& [listener, other] : _endedContacts) {
        EndContact(*listener, *other);
    }
    for (const auto& [listener, other] : _contacts) {
        // A listener told earlier may have disabled either one; going on would revive a contact
        // that has already ended.
        if (!listener->IsRunning() || !other->IsRunning()) {
            continue;
        }
        if (Holds(listener->_touching, other)) {
            listener->TriggerStayed(*other);
        } else {
            // Recorded before the call, so that a listener which disables either collider at once
            // still gets its exit.
            listener->_touching.push_back(other);
            listener->TriggerEntered(*other);
        }
    }
}

void PhysicsWorld::EndContact(Collider& listener, Collider& other) {
    if (std::erase(listener._touching, &other) > 0) {
        listener.TriggerExited(other);
    }
}

} // namespace solvarin
