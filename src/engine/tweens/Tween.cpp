/*
 * Configures and controls tweens through handles that do not own their state: each call locks it
 * first, and once the state is gone the setters change nothing and still return the handle for
 * chaining. Sequences place member tweens at start times on their own timeline, growing their
 * duration as members are added.
 */
#include "engine/tweens/Tween.hpp"

#include "engine/tweens/TweenRunner.hpp"
#include "engine/tweens/Tweens.hpp"

namespace solvarin {
namespace {

void AddMember(TweenState& sequence, std::int64_t start, const std::shared_ptr<TweenState>& tween) {
    tween->isMember = true;
    sequence.members.push_back({start, tween});
    // The longest end wins: after appending 2 s and joining 3 s, the duration is 3 s, where the
    // next append starts. The length is read at the moment of adding.
    sequence.duration = std::max(sequence.duration, start + tween->Length());
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = _state.lock()) {
        state->ease = ease;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = _state.lock()) {
        state->delay = TweenState::Micros(seconds);
    }
    return *this;
}

Tween Tween::InRealTime() const {
    if (const auto state = _state.lock()) {
        state->realTime = true;
    }
    return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
    if (const auto state = _state.lock()) {
        state->onUpdate = std::move(callback);
    }
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (const auto state = _state.lock()) {
        state->onComplete = std::move(callback);
    }
    return *this;
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && state->IsPlaying();
}

void Tween::Kill() const {
    // The locked pointer keeps the state alive until the call returns, even if killing drops its
    // other owners.
    if (const auto state = _state.lock()) {
        state->Kill();
    }
}

void Tween::Complete() const {
    if (const auto state = _state.lock()) {
        state->Seek(state->Length());
    }
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
    if (const auto state = _state.lock(), member = tween._state.lock(); state && member) {
        AddMember(*state, state->duration, member);
    }
    return *this;
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    // Starts with the member added last, whether appended or joined, or at 0 in an empty sequence.
    if (const auto state = _state.lock(), member = tween._state.lock(); state && member) {
        AddMember(*state, state->members.empty() ? 0 : state->members.back().start, member);
    }
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    // The pause is a member too, so a following `Join` starts with it and not with the tween
    // before.
    return Append(Tweens::DelayedCall(seconds, nullptr));
}

TweenSequence TweenSequence::AppendCallback(Callback<> callback) const {
    return Append(Tweens::DelayedCall(0, std::move(callback)));
}

} // namespace solvarin
