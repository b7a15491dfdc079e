#pragma once

#include "combat/effects/EffectType.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/text/WorldText.hpp"

#include <optional>
#include <vector>

namespace solvarin {

/// A number over a unit. Pool key: "TextUp".
class TextUp final : public Component {
public:
    /// An amount of 0 shows as a miss, whatever its kind.
    void Init(std::int64_t amount, EffectType kind);
    void UpdatePosition(Vec2 position, float scale, float timer);
    void Dispose();

    const std::string& Text() const { return _text->Text(); }
    bool IsMiss() const { return _sprite->IsEnabled(); }
    /// What it paints now, in world units.
    Rect Bounds() const;

private:
    Bound<WorldText> _text{this, "text"};
    Bound<SpriteRenderer> _sprite{this, "miss"};
    Bound<SpriteRenderer> _burst{this, "burst"};
};

/// The floating numbers: each rises and shrinks for a second, and then returns to the pool. A new one begins clear
/// of the names and plates over the heads and of the numbers still rising, one row above another.
class TextUpManager {
public:
    /// Over the unit whose feet are at `position`.
    TextUp& AddTextUp(Vec2 position, std::int64_t amount, EffectType kind);
    void CallJob(float deltaTime);

    /// Oldest first.
    const std::vector<Ref<TextUp>>& Live() const { return _cacheTextUp; }

private:
    /// The plain data of one number, for the parallel job.
    struct TextUpJob {
        void Execute(float deltaTime);

        Vec2 position;
        float scale = 0;
        float timer = 0;
    };

    void DisposeText(TextUp& number);
    /// How far from its start the number must begin to clear what stands there.
    Vec2 PlaceClear(const TextUp& number);
    /// How far a number painted over `start` must begin higher; none where it would go too high.
    std::optional<float> LiftClear(const Rect& start) const;

    // Side by side.
    std::vector<Ref<TextUp>> _cacheTextUp;
    std::vector<TextUpJob> _jobs;
    /// Those of `_cacheTextUp`, while a new number finds its place; kept, so that a steady frame allocates nothing.
    std::vector<Rect> _liveBounds;
};

} // namespace solvarin
