#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Math.hpp"
#include "engine/tweens/Tween.hpp"

#include <functional>
#include <optional>
#include <type_traits>

namespace solvarin {

class Node;

/// Starts tweens. One ends silently as soon as its `owner` or its target is destroyed or returned to a pool; it goes on
/// while they are merely inactive. It reads its starting value when its delay is over.
///
///     _slide = Tweens::LocalMove(this, panel, {0, 40}, 0.5f).SetEase(Ease::Linear).OnComplete({this, &Bar::Hide});
///     Tweens::Property(this, *image, &Image::GetColor, &Image::SetColor, Colors::Clear, 0.3f);
namespace Tweens {

/// The base of all others: calls `apply` every frame with the eased progress, at last with exactly 1.
Tween Run(const Object* owner, const Object* target, float seconds, std::function<void(float)> apply);

/// Changes a `float`, `Vec2` or `Color` that `get` reads and `set` writes.
template <class Getter, class Setter, class T = std::remove_cvref_t<std::invoke_result_t<Getter>>>
Tween Value(const Object* owner, Getter get, Setter set, std::type_identity_t<T> to, float seconds,
            const Object* target = nullptr) {
    return Run(owner, target, seconds, [=, from = std::optional<T>()](float progress) mutable {
        if (!from) {
            from = get();
        }
        set(progress == 1 ? to : Lerp(*from, to, progress));
    });
}

/// Changes a property of `target` through its two methods.
template <class Target, class Getter, class Setter>
Tween Property(const Object* owner, Target& target, Getter get, Setter set,
               std::remove_cvref_t<std::invoke_result_t<Getter, Target&>> to, float seconds) {
    return Value(
        owner, [&target, get] { return (target.*get)(); }, [&target, set](auto value) { (target.*set)(value); }, to,
        seconds, &target);
}

/// To a position in the world.
Tween Move(const Object* owner, Node& node, Vec2 to, float seconds);

/// The same in a straight line at `speed` units a second, from where the node stands now.
Tween MoveAtSpeed(const Object* owner, Node& node, Vec2 to, float speed);

/// To an x in the world; y stays free.
Tween MoveX(const Object* owner, Node& node, float x, float seconds);

Tween LocalMove(const Object* owner, Node& node, Vec2 to, float seconds);

/// To a position in the world in one arc, `height` above the straight line.
Tween Jump(const Object* owner, Node& node, Vec2 to, float height, float seconds);

Tween Scale(const Object* owner, Node& node, Vec2 to, float seconds);

/// To a local angle in degrees, the short way round.
Tween Rotate(const Object* owner, Node& node, float degrees, float seconds);

/// Throws the node about by up to `strength`, `vibrato` times a second and ever less, and puts it back.
/// Shakes that overlap share one resting place.
Tween Shake(const Object* owner, Node& node, float strength, float seconds, int vibrato = 10);

/// Calls back after a time. The callback's owner owns it.
Tween DelayedCall(float seconds, Callback<> callback);

TweenSequence Sequence(const Object* owner);

/// Kills every tween that `object` owns or is the target of.
void KillAll(const Object* object);

} // namespace Tweens
} // namespace solvarin
