#pragma once
#include "characters/visual/overhead/PlateStack.hpp"
#include "engine/base/Math.hpp"
#include "engine/base/Object.hpp"
#include "engine/text/WorldText.hpp"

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

/// Keeps what stands over the heads of units close together readable. Once the units have moved in a frame, each name
/// plate (with its chat bubble) that would cover a name or a plate before it glides up until it clears them. Names of
/// NPCs and monsters stay where they are; the local character's plate comes next, and the others keep the order in
/// which they appeared, so that two players walking past each other do not swap heights. A plate or name that the edge
/// of the screen would cut moves inward, by at most its width, so that it still reaches over its unit.
class PlateSpacing final : public Object, private TextWatcher {
public:
    /// Around each name and plate, so that two which only touch, as a disciple's under its master's, are still told
    /// apart: half of the least room between two, in world units, across and up.
    static constexpr Vec2 Room{0.08f, 0.05f};
    /// What the spacing keeps of a name or plate that paints `painted`.
    static Rect WithRoom(const Rect& painted);

    PlateSpacing();
    ~PlateSpacing() override;

    void Add(NamePlate& plate);
    void Remove(const NamePlate& plate);
    /// A name that plates keep clear of, for as long as it lives; it is skipped while hidden. The spacing watches it,
    /// in place of any other watcher, so that it hears of its end and need not ask in every frame.
    void AddFixed(WorldText& name);

    /// Once a frame, after the units' late frame.
    void Arrange();

    /// Where the names and plates stood when they were last arranged, with their room, in world units.
    const std::vector<Rect>& Taken() const { return _stack.Taken(); }
    /// How many names and plates it keeps, shown or not: each until it goes.
    std::size_t NameCount() const { return _fixed.size(); }
    std::size_t PlateCount() const { return _plates.size(); }
    /// The same, kept by columns.
    const PlateStack& Stack() const { return _stack; }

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
    };

    void Forget(const WorldText& name) override;

    /// Moves the name in from the edge of the view where it would be cut, and gives what it then paints.
    Rect KeepOnScreen(Fixed& fixed, const Rect& view);

    std::vector<Fixed> _fixed;
    // Kept between frames, so that a steady frame allocates nothing.
    std::vector<Rect> _fixedBounds;
    /// The local character's plate, which rises first.
    std::vector<Resting> _mine;
    /// The others, which rise after it in the order in which they came.
    std::vector<Resting> _others;
    PlateStack _stack;
};

} // namespace solvarin
