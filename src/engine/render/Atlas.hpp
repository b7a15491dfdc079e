#pragma once

#include "engine/render/Pixels.hpp"
#include "engine/render/Sprite.hpp"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace solvarin {

/// Gathers whatever is being drawn, sprites of any bundle and glyphs alike, on one large texture page, so that a frame
/// needs few draw calls. A sprite enters at the size at which it is seen. When the page runs over, the atlas starts
/// afresh, and so forgets what is no longer drawn. A big picture gets a page of its own for as long as it is in use.
///
/// This class only does the bookkeeping; images are decoded when a device asks for the uploads.
class Atlas {
public:
    struct Shelf {
        int top;
        int height;
        int used;
    };

    struct Page {
        uint32_t generation = 0; ///< Changes whenever the page is reused; zero while it is vacant.
        int width = 0;
        int height = 0;
        bool shared = false;
        uint64_t lastUsed = 0;
        std::vector<Shelf> shelves;

        /// The rows from the top that hold anything: a shared page fills downwards, shelf by shelf.
        int RowsInUse() const {
            if (!shared) {
                return height;
            }
            return shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        }

        /// The columns from the left that hold anything: each shelf fills rightwards.
        int ColumnsInUse() const {
            if (!shared) {
                return width;
            }
            int columns = 0;
            for (const Shelf& shelf : shelves) {
                columns = std::max(columns, shelf.used);
            }
            return columns;
        }
    };

    /// Pixels that are still to be copied to a page.
    struct Upload {
        uint32_t page;
        int x;
        int y;
        std::function<Pixels()> paint;
        /// About how many pixels painting goes through: those of the picture as it is stored.
        std::size_t work = 0;
    };

    /// Releases pages. Slots stay valid from one call to the next.
    void BeginFrame();

    /// Has the next frame start afresh: for moments when most of what was on show is gone. A picture of its own that is
    /// still drawn then, and stops being drawn in the frames that follow, is let go at once.
    void Forget() {
        _forget = true;
        _forgottenSince = _frame;
        _lastForgottenGeneration = _lastGeneration;
    }

    bool Holds(const AtlasSlot& slot) const {
        return slot.generation != 0 && slot.page < _pages.size() && _pages[slot.page].generation == slot.generation;
    }

    /// The sprite's image halved `level` times.
    const AtlasSlot& SlotOf(const Sprite& sprite, int level, bool silhouette) {
        const auto rendition = static_cast<uint8_t>(level + Sprite::LevelCount * static_cast<int>(silhouette));
        if (sprite._lastRendition == rendition && Holds(sprite._lastSlot)) {
            return sprite._lastSlot;
        }
        AtlasSlot& slot = sprite._slots[silhouette][static_cast<size_t>(level)];
        if (!Holds(slot)) {
            slot = Add(sprite, level, silhouette);
        }
        sprite._lastSlot = slot;
        sprite._lastRendition = rendition;
        return slot;
    }

    /// A white spot, for shapes of plain colour.
    const AtlasSlot& White();

    AtlasSlot Add(Pixels pixels);

    void MarkUsed(uint32_t page) { _pages[page].lastUsed = _frame; }

    const std::vector<Page>& Pages() const { return _pages; }
    std::vector<Upload> TakeUploads();

    /// An upload with its pixels, or with what went wrong as they were painted.
    struct Painted {
        const Upload& upload;
        Pixels pixels;
        std::exception_ptr failure;
    };

    /// Takes the uploads and paints them, several at once on other threads when there is much to paint, as a window's
    /// first opening unpacks dozens of pictures; then hands each to `take` on this thread, in their order. Only so many
    /// pixels are painted before they are handed over, so that few pictures are in memory at once. Given `meanwhile`,
    /// this thread does that first while other threads begin painting, and before anything is handed over. The first
    /// painting after the atlas has started afresh, a new scene's or map's, is the most it paints at once: what the
    /// heap keeps free after it is handed back to the system.
    void PaintUploads(const std::function<void(const Painted&)>& take, const std::function<void()>& meanwhile = {});

private:
    AtlasSlot Add(const Sprite& sprite, int level, bool silhouette);

    /// Finds room for an image, of which `extent` is to be shown, and queues its upload.
    AtlasSlot Place(Vec2 extent, std::function<Pixels()> paint, std::size_t work);
    /// The shared page that opened first of those that opened after the page of `generation`.
    std::optional<uint32_t> OldestSharedAfter(uint32_t generation) const;
    std::optional<Upload> FindRoom(uint32_t page, int width, int height);
    uint32_t OpenPage(int width, int height, bool shared);
    void Release(uint32_t page);

    std::vector<Page> _pages;
    std::vector<Upload> _uploads;
    AtlasSlot _white;
    uint32_t _lastGeneration = 0;
    uint64_t _frame = 0;
    uint64_t _freshSince = 0;
    uint64_t _forgottenSince = 0;
    /// The pages up to this generation were open when the atlas was last told to forget.
    uint32_t _lastForgottenGeneration = 0;
    ptrdiff_t _sharedPagesNeeded = 1;
    bool _forget = false;
    /// Whether anything has been painted since the atlas last started afresh.
    bool _paintedSinceFresh = true;
};

} // namespace solvarin
