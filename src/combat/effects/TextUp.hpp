#pragma once

#include "characters/visual/overhead/PlateSpacing.hpp"
#include "characters/visual/overhead/PlateStack.hpp"
#include "core/catalogues/EffectType.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/text/WorldText.hpp"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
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
    bool IsMiss() const { return _miss; }
    /// Not drawn, while it lies on what the player must read.
    void SetHidden(bool hidden);
    bool IsHidden() const { return _hidden; }
    /// What it paints now, in world units.
    Rect Bounds() const;

    /// For walks over the numbers, which lie scattered in memory, each step a few numbers after the one before, once
    /// what it reads has come: asks for the number's own fields; then for its node, its text's node and the parts
    /// that show, which `UpdatePosition` and `Bounds` read; then, once it fades, for the parts' colours.
    void Prefetch() const;
    void PrefetchParts() const;
    void PrefetchPaint() const;

protected:
    void OnCreate() override;

private:
    /// Keeps what the text paints around its node, as it now reads.
    void KnowTextExtent();

    // What a number reads as it rises comes first, on the first two lines of the object, before the parts' bindings,
    // which it reads only for a part that shows or while it fades.
    /// The opacity that the parts were last given, so that a number writes its parts' colours only while it fades;
    /// not a number until the first move after `Init`.
    float _alpha = std::numeric_limits<float>::quiet_NaN();
    /// Whether the sprite and the burst show, kept here: a number touches only the parts that it shows as it rises.
    bool _miss = false;
    bool _crit = false;
    bool _hidden = false;
    /// The text's extent around its node, and the node: the text changes only in `Init`, and a number reads nothing of
    /// it to know what it paints as it rises.
    Rect _textExtent;
    const Node* _textNode = nullptr;
    Bound<WorldText> _text{this, "text"};
    Bound<SpriteRenderer> _sprite{this, "miss"};
    Bound<SpriteRenderer> _burst{this, "burst"};
};

/// Where a new floating number begins: clear of the names and plates over the heads, by at most a little, and of the
/// numbers still rising, one row above another; where the column above is full, beside it. The numbers are kept by
/// columns, as the plates are, so that a new one looks only at what stands about where it goes.
class NumberPlaces {
public:
    /// Forgets the numbers. Those to come lie mostly between `left` and `right`.
    void Begin(float left, float right);
    /// A number still rising, which stands where `bounds` are while new ones find their places.
    void Add(const Rect& bounds);
    /// As many, in their order.
    void AddAll(std::span<const Rect> bounds);

    /// How far from its start a number that would paint `start` must begin, clear of `plates` and of the numbers.
    Vec2 Clear(const Rect& start, const PlateStack& plates);
    /// The same, where the number then meets nothing on its way up, a space apart from the numbers beside it; none
    /// where no such place lies within its reach.
    std::optional<Vec2> Place(const Rect& start, const PlateStack& plates);
    /// Into `found`, the numbers, by their order of adding, that a number placed `by` from `start` would meet.
    void Meeting(const Rect& start, Vec2 by, std::vector<std::uint32_t>& found) const;

    /// How many rectangles the numbers placed since `Begin` have looked at.
    std::size_t Looks() const { return _looks; }

private:
    /// How far a number painted over `start` must begin higher; none where it would go too high.
    std::optional<float> LiftClear(const Rect& start, const PlateStack& plates);

    /// The heights within `MostStack` over a number's start, cut into bands a little taller than the gap, each known
    /// full once some rectangle meets the number at every lift that ends in it. All full, no lift can clear the
    /// number, and it need not climb; a band not known full proves nothing.
    class Bands {
    public:
        void Begin(const Rect& start);
        /// Counts full what `other` meets, as it meets the number or, for a plate, the way the number rises `above`
        /// its top.
        void Cover(const Rect& other, float above);
        bool Full() const { return _full == ~std::uint64_t{0}; }

    private:
        static constexpr int Count = 64;
        /// A start that is not a number is left to the climb.
        bool _usable = false;
        float _left = 0;
        float _right = 0;
        double _bottom = 0;
        double _top = 0;
        /// How far inside a band what covers it must reach, in bands.
        double _margin = 0;
        std::uint64_t _full = 0;
    };

    PlateStack _numbers;
    std::size_t _looks = 0;
    Bands _full;
    // Kept, so that a steady frame allocates nothing.
    std::vector<std::uint32_t> _nearPlates;
    std::vector<std::uint32_t> _nearNumbers;
    /// Of those, what may yet stop the number being placed.
    std::vector<std::uint32_t> _keptPlates;
    std::vector<std::uint32_t> _keptNumbers;
};

/// The floating numbers: each rises and shrinks for a second, and then returns to the pool. A new one begins clear
/// of the names and plates over the heads and of the numbers still rising, one row above another, and where it finds
/// no room within its reach it is not shown. The local character's own numbers, which the player must read, are
/// placed clear only of its plate, the target's and one another, letting go of the other numbers in their way, and
/// one that finds no room even so waits until it does.
class TextUpManager final : public FloatingNumbers {
public:
    TextUpManager() = default;
    TextUpManager(const TextUpManager&) = delete;
    TextUpManager& operator=(const TextUpManager&) = delete;
    ~TextUpManager();

    /// Over the unit whose feet are at `position`; `own` for one that the local character dealt or took. Null for one
    /// that is not shown, or waits.
    TextUp* AddTextUp(Vec2 position, std::int64_t amount, EffectType kind, bool own = false);
    void CallJob(float deltaTime);
    /// The local character's numbers that wait for room.
    std::size_t Waiting() const { return _waiting.size(); }

    std::span<const Rect> ShownBounds() const override { return LiveBounds(); }
    bool IsOwn(std::size_t index) const override { return _own[index]; }
    void Hide(std::span<const std::uint32_t> indices) override;

    /// Oldest first.
    const std::vector<Ref<TextUp>>& Live() const { return _cacheTextUp; }
    /// What each of `Live` paints, as the new numbers see it: worked out as they rise. Empty before they first rise.
    std::span<const Rect> LiveBounds() const {
        return _boundsKnown ? std::span<const Rect>(_liveBounds) : std::span<const Rect>();
    }

private:
    /// The plain data of one number, for the parallel job.
    struct TextUpJob {
        void Execute(float deltaTime);

        Vec2 position;
        float scale = 0;
        float timer = 0;
    };

    struct WaitingNumber {
        Vec2 position;
        std::int64_t amount;
        EffectType kind;
    };

    void DisposeText(TextUp& number);
    /// How far from its start the number must begin to clear what stands there; none where it finds no room.
    std::optional<Vec2> PlaceClear(const TextUp& number, bool own);
    /// Keeps the numbers' places, as they stand until they next rise.
    void KnowPlaces();
    /// Lets go at once of those at `indices` of `Live`, in rising order.
    void Drop(std::span<const std::uint32_t> indices);

    // Side by side.
    std::vector<Ref<TextUp>> _cacheTextUp;
    std::vector<TextUpJob> _jobs;
    std::vector<bool> _own;
    /// Those of `_cacheTextUp`, which stand still while new numbers find their places, until they next rise; and of
    /// them, the local character's own.
    NumberPlaces _places;
    NumberPlaces _ownPlaces;
    bool _placesKept = false;
    std::vector<WaitingNumber> _waiting;
    /// A number that found no room, kept to be shown next, rather than handed back to the pool and taken again.
    Ref<TextUp> _spare;
    std::vector<std::uint32_t> _met;
    /// What each of `_cacheTextUp` paints, side by side with it once known: from the numbers' last rise on, as they
    /// stand still until the next. Kept, so that a steady frame allocates nothing.
    std::vector<Rect> _liveBounds;
    bool _boundsKnown = false;
};

} // namespace solvarin
