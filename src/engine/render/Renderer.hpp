#pragma once

#include "engine/base/Event.hpp"
#include "engine/render/Atlas.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderDevice.hpp"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace solvarin {

class Drawable;
class Node;
class SortingGroup;
class Window;

struct DrawStatistics {
    size_t drawCalls = 0;
    size_t triangles = 0;
    size_t listBytes = 0; ///< Written into the draw list's buffers.
    size_t drawables = 0; ///< Those that were in view.
    size_t looked = 0;    ///< Those that the frame looked at to find them.
    size_t measured = 0;  ///< The drawables' bounds worked out afresh since the frame before, by anyone.
    size_t regrouped = 0; ///< Drawables in view whose sorting group was looked for again.
    size_t resorted = 0;  ///< Drawables in view that were out of the last frame's order, and had to be sorted anew.
};

/// Draws a frame in every `Phase::Render`, first the world and then the overlay: `Service<Renderer>()`.
/// For a headless window it builds the batches all the same, but rasterises them only for a screenshot.
class Renderer : public Object {
public:
    Renderer();
    ~Renderer() override;

    /// Raised after the world has been drawn, for the UI. The listener sets its own view.
    Event<DrawList*> drawOverlay;

    /// Of the last frame.
    const DrawStatistics& Statistics() const { return _statistics; }

    /// The window's rectangles of the panels over the world, which the overlay gives for the next frame. A label of the
    /// world that reaches under one is not drawn: it would read through the glass as if it were the panel's.
    void SetScreens(std::span<const Rect> windowRects);

    /// Draws the scene as it is now and returns the picture.
    Pixels Capture();

    /// What the last frame shown handed the driver.
    RenderDevice::Recording RecordFrame();

    /// Frees the textures of what is no longer drawn. What still is gets unpacked again, so do it behind a loading
    /// screen. Every change of scene does it.
    void ReleaseUnused() { _atlas.Forget(); }

private:
    friend class Drawable;
    friend class Sorted;
    friend class SortingGroup;

    struct Entry {
        uint64_t groupKey;
        uint64_t key;
        Drawable* drawable;
        /// The drawable's lines that drawing reads, copied while the collection has them at hand.
        uint32_t drawnLines;
    };

    uint32_t NextSerial() { return ++_serial; }
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void Add(SortingGroup& group);
    void Remove(SortingGroup& group);

    void RenderFrame();
    void BuildList();
    /// Starts fetching the lines of a drawable's object that drawing reads.
    static void PrefetchObject(const Entry& entry);
    /// Once they have arrived: what drawing reads beyond them.
    static void PrefetchElsewhere(const Drawable& drawable);
    void CollectVisible(const Rect& view);
    /// Whether a window rectangle reaches under a panel.
    bool IsUnderScreen(const Rect& bounds) const;
    /// Sorts `_visible` by painting order. The list is nearly sorted already, since it was collected in the last
    /// frame's order: what is out of order is sorted alone and merged in.
    void SortVisible();
    /// Lists those that run in the order just painted, the visible first, so that the next frame collects them
    /// nearly sorted.
    void KeepOrder();
    const SortingGroup* GroupOf(Drawable& drawable);
    /// The drawables on the node and under it look for their groups again.
    static void Regroup(Node& node);
    RenderDevice& Device();

    Window& _window; ///< Asked for first, so that it outlives the device.
    Atlas _atlas;
    DrawList _list{_atlas};
    std::unique_ptr<RenderDevice> _device;
    /// Those that run and are not blank: those visible in the last frame in painting order, then the rest.
    std::vector<Drawable*> _drawables;
    /// Those that run but were out of view, in the frame's collection.
    std::vector<Drawable*> _hidden;
    /// Those enabled; each is also on its node.
    std::size_t _groupCount = 0;
    std::vector<Entry> _visible;
    /// Entries of `_visible` that were out of order, while it is sorted.
    std::vector<Entry> _outOfOrder;
    /// The panels' rectangles, edge by edge in blocks so that a label is tested against a block at once. What is left
    /// of the last block is not a number, which overlaps nothing.
    struct Screens {
        static constexpr std::size_t Width = 8;
        std::array<float, Width> minX, minY, maxX, maxY;
    };
    std::vector<Screens> _screens;
    /// What holds them all, for those far from every panel.
    Rect _screensUnion;
    DrawStatistics _statistics;
    std::size_t _measurements = 0;
    std::size_t _regrouped = 0;
    uint32_t _serial = 0;
};

} // namespace solvarin
