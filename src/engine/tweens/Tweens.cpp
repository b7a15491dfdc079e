/*
 * Builds the ready-made tweens out of closures that read and write a node. They are registered
 * with the runner, which calls the closure with eased progress in later frames. Most movements
 * read their start in the first such call, after any delay, while a shake fixes its resting place
 * and its whole path when it is made. The closures hold the node by reference, so it is also
 * passed as the target, whose loss ends the tween before the closure runs again.
 */
#include "engine/tweens/Tweens.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/Node.hpp"
#include "engine/tweens/TweenRunner.hpp"

namespace solvarin::Tweens {
namespace {

// During a shake the node's own position is displaced, so a second shake takes the place that the
// first recorded. A state with a resting place also has a target, as `Shake` sets both.
Vec2 RestingPlace(const Node& node) {
    for (const auto& tween : Service<TweenRunner>().Running()) {
        if (tween->restingPlace && tween->IsPlaying() && tween->target->Get() == &node) {
            return *tween->restingPlace;
        }
    }
    return node.LocalPosition();
}

/// Offsets that begin and end at zero. Each swings back roughly against the one before, and less far.
std::vector<Vec2> ShakePath(float strength, int swings) {
    constexpr float Scatter = 90;
    // One point more than there are swings; the first and last stay zero.
    std::vector<Vec2> path(swings + 1);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i) {
        // With 4 swings the lengths are 0, all of the strength, three quarters, half, and 0.
        path[i] = Vec2{strength * (1 - Fraction(i - 1, swings)), 0}.Rotated(angle);
        // Turns by 90 to 270 degrees, so the next offset never points to the same side.
        angle += 180 + Random::Range(-Scatter, Scatter);
    }
    return path;
}

} // namespace

Tween Run(const Object* owner, const Object* target, float seconds, std::function<void(float)> apply) {
    const auto tween = Service<TweenRunner>().Start(owner, target, seconds);
    // A null function is allowed: the tween then merely lets time pass, as `DelayedCall` needs.
    tween->apply = std::move(apply);
    return Tween(tween);
}

Tween Move(const Object* owner, Node& node, Vec2 to, float seconds) {
    return Property(owner, node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween MoveAtSpeed(const Object* owner, Node& node, Vec2 to, float speed) {
    // The duration is fixed here: 300 units at a speed of 150 take 2 seconds. A speed of zero or
    // less gives no duration, so the node arrives in the first step.
    return Move(owner, node, to, speed > 0 ? Distance(node.Position(), to) / speed : 0).SetEase(Ease::Linear);
}

Tween MoveX(const Object* owner, Node& node, float x, float seconds) {
    const auto get = [&node] { return node.Position().x; };
    // Reads y afresh at every step, so that something else may move the node vertically meanwhile.
    const auto set = [&node](float value) { node.SetPosition({value, node.Position().y}); };
    return Value(owner, get, set, x, seconds, &node);
}

Tween LocalMove(const Object* owner, Node& node, Vec2 to, float seconds) {
    return Property(owner, node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Jump(const Object* owner, Node& node, Vec2 to, float height, float seconds) {
    return Run(owner, &node, seconds, [&node, to, height, from = std::optional<Vec2>()](float progress) mutable {
        if (!from) {
            from = node.Position();
        }
        // A parabola that is 0 at both ends and `height` at the middle: 4 * 0.5 * 0.5 is 1.
        const Vec2 lift{0, 4 * height * progress * (1 - progress)};
        // The last step sets the goal itself, free of rounding.
        node.SetPosition(progress == 1 ? to : Lerp(*from, to, progress) + lift);
    });
}

Tween Scale(const Object* owner, Node& node, Vec2 to, float seconds) {
    return Property(owner, node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Rotate(const Object* owner, Node& node, float degrees, float seconds) {
    const auto nearestStart = [&node, degrees] {
        // The remainder lies within 180 degrees either way. From 350 to 10 it is -20, so the turn
        // runs from -10 up to 10 instead of back through 180.
        return degrees + std::remainder(node.LocalRotation() - degrees, 360.0f);
    };
    const auto set = [&node](float value) { node.SetLocalRotation(value); };
    return Value(owner, nearestStart, set, degrees, seconds, &node);
}

Tween Shake(const Object* owner, Node& node, float strength, float seconds, int vibrato) {
    constexpr int MostSwings = 1000;
    // At least 2, because the path needs a point between its two zero ends; the upper limit bounds
    // its memory. Half a second at 10 gives 5 swings.
    const int swings = std::clamp(Truncate(seconds * static_cast<float>(vibrato)), 2, MostSwings);
    const Vec2 rest = RestingPlace(node);

    const auto tween = Service<TweenRunner>().Start(owner, &node, seconds);
    tween->ease = Ease::Linear;
    tween->restingPlace = rest;
    tween->apply = [&node, rest, swings, path = ShakePath(strength, swings)](float progress) {
        const float along = Clamp01(progress) * static_cast<float>(swings);
        // At progress 1 `along` equals `swings`; the limit keeps `swing + 1` on the path, and a
        // share of 1 then lands on the final zero offset.
        const int swing = std::min(static_cast<int>(along), swings - 1);
        const float share = Eased(Ease::OutQuad, along - static_cast<float>(swing));
        node.SetLocalPosition(rest + Lerp(path[swing], path[swing + 1], share));
    };
    return Tween(tween);
}

Tween DelayedCall(float seconds, Callback<> callback) {
    return Run(callback.Owner(), nullptr, seconds, nullptr).OnComplete(callback);
}

TweenSequence Sequence(const Object* owner) {
    return TweenSequence(Service<TweenRunner>().Start(owner, nullptr, 0));
}

void KillAll(const Object* object) {
    const auto isObject = [object](const auto& handle) { return handle && handle->Get() == object; };
    for (const auto& tween : Service<TweenRunner>().Running()) {
        if (isObject(tween->owner) || isObject(tween->target)) {
            // Killing only marks the state, so the list does not change under this loop.
            tween->Kill();
        }
    }
}

} // namespace solvarin::Tweens
