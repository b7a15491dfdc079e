#pragma once

#include "engine/base/Callback.hpp"
#include "engine/tweens/Ease.hpp"

#include <memory>

namespace solvarin {

struct TweenState;

/// A handle to a change over time, made by the functions of `Tweens`. Dropping it leaves the tween running, and every
/// operation is harmless on one that is empty or has ended.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// The default is `Ease::OutQuad`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;

    /// Runs whatever the time scale.
    Tween InRealTime() const;

    /// Called in every frame of the tween, after its value is set.
    Tween OnUpdate(Callback<> callback) const;

    /// Called once at the end; not when the tween is killed or loses its owner or target.
    Tween OnComplete(Callback<> callback) const;

    /// True from its making, through its delay, until it completes or is killed.
    bool IsPlaying() const;

    /// Stops it where it is.
    void Kill() const;

    /// Jumps to the end and runs the completion.
    void Complete() const;

protected:
    friend class TweenSequence;

    std::weak_ptr<TweenState> _state;
};

/// Tweens and calls on one time line. Give a tween its ease and delay before adding it.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// Starts `tween` when all before it has ended.
    TweenSequence Append(const Tween& tween) const;

    /// Starts `tween` together with the one appended last.
    TweenSequence Join(const Tween& tween) const;

    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Callback<> callback) const;
};

} // namespace solvarin
