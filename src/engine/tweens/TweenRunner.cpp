/*
 * Drives the running tweens once in each animation phase. A new state is stamped with both clocks
 * and joins the list; from then on a pass works out how long it has run and hands that to its
 * seek, which sets the value, passes the time on to members and reports the end. A state is taken
 * off the list after the pass, once it is marked as ended.
 */
#include "engine/tweens/TweenRunner.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"

namespace solvarin {

std::int64_t TweenState::Micros(float seconds) {
    // The cap of a year keeps the product far inside 64 bits. 0.25 seconds become 250000; zero,
    // negative and NaN inputs give 0.
    constexpr double Longest = 365.0 * 24 * 60 * 60;
    return seconds > 0 ? std::llround(std::min<double>(seconds, Longest) * 1e6) : 0;
}

bool TweenState::IsPlaying() const {
    // An absent owner or target does not count as lost; one that was given and is gone does.
    return !ended && (!owner || *owner) && (!target || *target);
}

void TweenState::Seek(std::int64_t elapsed) {
    const std::int64_t time = elapsed - delay;
    if (time < 0 || !IsPlaying()) {
        return;
    }
    // A duration of 0 is over at once, so the division below never sees it.
    const bool isOver = time >= duration;
    if (apply) {
        apply(isOver ? 1 : Eased(ease, Fraction(static_cast<double>(time), static_cast<double>(duration))));
    }
    // Any callback may kill this tween or add to it.
    for (std::size_t i = 0; i < members.size() && IsPlaying(); ++i) {
        // A copy, because a callback may grow the list and move its elements.
        const Member member = members[i];
        // In a sequence at 700000, a member that starts at 500000 is at 200000; one not yet due
        // gets a negative time and returns.
        member.tween->Seek(time - member.start);
    }
    if (IsPlaying()) {
        onUpdate();
    }
    if (isOver && IsPlaying()) {
        // Set before the callback, so that seeking again from inside it cannot complete the tween
        // twice.
        ended = true;
        onComplete();
    }
}

void TweenState::Kill() {
    ended = true;
    for (const Member& member : members) {
        member.tween->Kill();
    }
}

TweenRunner::TweenRunner() {
    Engine::Current().On(Phase::Animation).Add(this, &TweenRunner::Advance);
}

std::shared_ptr<TweenState> TweenRunner::Start(const Object* owner, const Object* target, float seconds) {
    const Engine::Clock& clock = Engine::Current().GetClock();
    auto tween = std::make_shared<TweenState>();
    if (owner) {
        tween->owner = owner;
    }
    if (target) {
        tween->target = target;
    }
    tween->scaledStart = clock.scaled;
    tween->realStart = clock.real;
    tween->duration = TweenState::Micros(seconds);
    _running.push_back(tween);
    return tween;
}

void TweenRunner::Advance() {
    const Engine::Clock& clock = Engine::Current().GetClock();
    // Tweens started by a callback wait for the next frame, so that one which restarts itself cannot hang this one.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        // The reference is to the state, not to the list's element, so it outlives a growth of the
        // list during a callback.
        TweenState& tween = *_running[i];
        const std::int64_t elapsed = tween.realTime ? clock.real - tween.realStart : clock.scaled - tween.scaledStart;
        if (!tween.isMember && !Guarded("a tween", [&] { tween.Seek(elapsed); })) {
            tween.Kill();
        }
    }
    for (const auto& tween : _running) {
        // Losing an owner or target does not set `ended`; killing does, for members too, and the
        // removal below goes by that flag.
        if (!tween->IsPlaying()) {
            tween->Kill();
        }
    }
    std::erase_if(_running, [](const auto& tween) { return tween->ended; });
}

} // namespace solvarin
