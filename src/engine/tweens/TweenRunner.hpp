#pragma once

#include "engine/base/Callback.hpp"
#include "engine/base/Math.hpp"
#include "engine/tweens/Ease.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace solvarin {

/// A tween or a sequence while it runs. Times are in microseconds.
struct TweenState {
    struct Member {
        std::int64_t start = 0;
        std::shared_ptr<TweenState> tween;
    };

    /// Negative and absurd durations are brought into range.
    static std::int64_t Micros(float seconds);

    bool IsPlaying() const;
    std::int64_t Length() const { return delay + duration; }

    /// Shows the state at `elapsed` after the start, and completes if that is the end.
    void Seek(std::int64_t elapsed);
    void Kill();

    /// Each is absent when the tween was made without one.
    std::optional<Ref<const Object>> owner;
    std::optional<Ref<const Object>> target;

    std::int64_t scaledStart = 0;
    std::int64_t realStart = 0;
    std::int64_t delay = 0;
    std::int64_t duration = 0;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool ended = false;
    bool isMember = false; ///< Its sequence drives it, not the runner.

    std::function<void(float)> apply;
    Callback<> onUpdate;
    Callback<> onComplete;

    std::vector<Member> members;
    std::optional<Vec2> restingPlace; ///< Of a shake.
};

/// Keeps the running tweens and advances them once a frame, oldest first.
class TweenRunner : public Object {
public:
    TweenRunner();

    std::shared_ptr<TweenState> Start(const Object* owner, const Object* target, float seconds);
    const std::vector<std::shared_ptr<TweenState>>& Running() const { return _running; }

private:
    void Advance();

    std::vector<std::shared_ptr<TweenState>> _running;
};

} // namespace solvarin
