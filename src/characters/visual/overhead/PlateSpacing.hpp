#pragma once
#include "characters/visual/overhead/PlateStack.hpp"
#include "engine/base/Math.hpp"
#include "engine/base/Object.hpp"
#include "engine/text/WorldText.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace solvarin {

class Drawable;
class Node;
class NamePlate;
class WorldText;

/// What `drawable` paints, without the margin around a text that keeps it from being culled too soon.
Rect PaintedBounds(const Drawable& drawable);
Rect PaintedBounds(const WorldText& text);
/// The same, for a walk that keeps the text's node beside it and need not read it from the text.
Rect PaintedBounds(const WorldText& text, const Node& node);
/// The move of the node in its parent's measures that moves it by `world` in the world.
Vec2 LocalOffset(const Node& node, Vec2 world);

/// What floats over the heads on a course of its own: the floating numbers. The plates keep clear of them, and a number
/// that lies on a text the player must read is not drawn while it does.
class FloatingNumbers {
public:
    /// What each number paints now, oldest first.
    virtual std::span<const Rect> ShownBounds() const = 0;
    /// Whether the one at `index` of `ShownBounds` is the local character's own: dealt or taken by it.
    virtual bool IsOwn(std::size_t index) const = 0;
    /// Hides those at `indices` of `ShownBounds`, in rising order, and shows all others.
    virtual void Hide(std::span<const std::uint32_t> indices) = 0;

protected:
    ~FloatingNumbers() = default;
};

/// Keeps every text over the heads of units apart, so that each reads on its own. Once the units have moved in a
/// frame, they are placed one after another, each clear of all placed before it, in the order of what the player must
/// read first: the local character's own numbers; the target's name and bar, where no plate carries them; the names of
/// townspeople; the local character's plate and then the target's, which climb as high as they must; the plates of
/// the party; the other numbers; the names of monsters; and the other plates, those shown in the frame before first,
/// each kind in the order in which they came, so that two players walking past each other do not swap heights. A name
/// keeps its place, and a plate climbs over what it meets, at most `Reach` above its place; what finds no room is not
/// drawn until it finds room again. A plate sinks back toward its unit as room frees below it.
/// A plate or name that the edge of the screen would cut moves inward, by at most its width, so that it still reaches
/// over its unit.
class PlateSpacing final : public Object, private TextWatcher {
public:
    /// Around each name and plate, so that two which only touch, as a disciple's under its master's, are still told
    /// apart: half of the least room between two, in world units, across and up.
    static constexpr Vec2 Room{0.08f, 0.05f};
    /// How far a plate may climb over those placed before it, in world units: about five names. The local
    /// character's and the target's climb as far as they must.
    static constexpr float Reach = 2.5f;
    /// World units a second at which a plate sinks back toward its unit: quick enough to keep up with a walk, slow
    /// enough to read as a move.
    static constexpr float SettleSpeed = 6;

    /// What the spacing keeps of a name or plate that paints `painted`.
    static Rect WithRoom(const Rect& painted);

    PlateSpacing();
    ~PlateSpacing() override;

    void Add(NamePlate& plate);
    void Remove(const NamePlate& plate);
    /// A name that keeps its place, for as long as it lives; it is skipped while hidden. A townsperson's name is read
    /// before the plates of strangers and the numbers. The spacing watches it, in place of any other watcher, so that
    /// it hears of its end and need not ask in every frame.
    void AddFixed(WorldText& name, bool isTownsperson = false);
    /// The same for each name of one `unit`, such as a townsperson's name and title, which show or hide together.
    void AddFixed(WorldText& name, const Node& unit, bool isTownsperson);
    /// The unit that the player has chosen, whose name and plate are always shown, and `bar`, its bar of hit points
    /// where no plate carries it, else null. Null for none.
    void SetTarget(const Node* unit, const Drawable* bar);
    /// The numbers to keep clear of; null for none.
    void SetNumbers(FloatingNumbers* numbers) { _numbers = numbers; }

    /// Once a frame, after the units' late frame.
    void Arrange();

    /// Where the names and plates that show stood when they were last arranged, with their room, in world units, in
    /// the order in which they were placed.
    const std::vector<Rect>& Taken() const { return _placed; }
    /// How many names and plates it keeps, shown or not: each until it goes.
    std::size_t NameCount() const { return _fixed.size(); }
    std::size_t PlateCount() const { return _plates.size(); }
    /// The same, kept by columns.
    const PlateStack& Stack();
    /// Of those, what a new number must keep clear of: what is placed before the numbers. The names of monsters and
    /// the plates of strangers give way to a number that finds no room clear of them.
    const PlateStack& BeforeNumbers();
    /// Of those, what the player must read: the local character's plate and the target's name, bar and plate.
    const PlateStack& MustRead();

private:
    struct Resting {
        NamePlate* plate;
        Rect bounds;
    };

    /// Those that run: a plate stops running before it is destroyed, by any path, and takes itself off as it stops, so
    /// that no frame need ask whether one still lives.
    std::vector<NamePlate*> _plates;
    struct Fixed {
        WorldText* name;
        /// The name's, to be fetched ahead and read while the name lives, without reading the name for it.
        Node* node = nullptr;
        /// How far it was moved from its place, in world units, and where that put it; elsewhere it has a new place.
        float shift = 0;
        Vec2 placed;
        /// What it is the name of, which it shows or hides with the unit's other names.
        const Node* unit = nullptr;
        bool isTownsperson = false;
        /// Of the target's unit.
        bool isTarget = false;
        /// Not drawn, for want of room.
        bool hidden = false;
    };
    /// A unit's names, which follow one another among the fixed names.
    struct Shown {
        std::size_t first;
        std::size_t end;
        Rect bounds;
        bool isTownsperson;
    };

    void Forget(const WorldText& name) override;

    /// Moves the name in from the edge of the view where it would be cut, and gives what it then paints.
    Rect KeepOnScreen(Fixed& fixed, const Rect& view);
    /// Places the names where they stand, or hides them where something placed before lies there.
    void PlaceNames(const Shown& names);
    static void Show(Fixed& fixed, bool shown);
    /// Places the plate as low as it finds room, from where it stood as far down as it may sink in a frame, within
    /// `Reach` unless it `mustShow`; hides it where it finds none.
    void PlacePlate(const Resting& resting, const Rect& view, bool mustShow);
    /// Takes a placed name or plate.
    void Place(const Rect& rect, bool mustRead);
    /// Rebuilds `stack` from `rects` when it is out of date.
    void Know(PlateStack& stack, bool& known, const std::vector<Rect>& rects) const;

    std::vector<Fixed> _fixed;
    Ref<const Node> _targetUnit;
    Ref<const Drawable> _targetBar;
    FloatingNumbers* _numbers = nullptr;
    // Kept between frames, so that a steady frame allocates nothing.
    std::vector<Shown> _fixedBounds;
    /// The local character's plate, the target's, the party's, and the others, shown in the last frame or not.
    std::vector<Resting> _mine;
    std::vector<Resting> _target;
    std::vector<Resting> _party;
    std::vector<Resting> _others;
    std::vector<Resting> _othersHidden;
    std::vector<Rect> _ownNumbers;
    std::vector<Rect> _otherNumbers;
    std::vector<std::uint32_t> _otherNumberIndices;
    std::vector<std::uint32_t> _hiddenNumbers;
    /// What has been placed in a frame, the numbers with the names and plates.
    PlateStack _stack;
    /// The names and plates alone; those placed before the numbers; and what the player must read; in the order of
    /// placing.
    std::vector<Rect> _placed;
    std::vector<Rect> _beforeNumbers;
    std::vector<Rect> _mustRead;
    bool _numbersPlaced = false;
    float _left = 0;
    float _right = 0;
    PlateStack _placedStack;
    bool _placedKnown = false;
    PlateStack _beforeNumbersStack;
    bool _beforeNumbersKnown = false;
    PlateStack _mustReadStack;
    bool _mustReadKnown = false;
};

} // namespace solvarin
