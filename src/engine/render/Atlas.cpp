#include "engine/render/Atlas.hpp"

#include "engine/base/ParallelFor.hpp"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace solvarin {
namespace {

constexpr int SharedWidth = 4096;
constexpr int SharedHeight = 2048;
constexpr int TallestShared = 640;
constexpr int LargestSharedArea = 512 * 512;
constexpr int Gutter = 1;
constexpr int ShelfStep = 8;

constexpr uint64_t IdleFramesBeforeRelease = 300;

/// Pages that fill up this soon after a fresh start are really needed; starting afresh again would only thrash.
constexpr uint64_t SettlingFrames = 120;

/// The pictures unpacked for a fresh page leave megabytes free in the heap, at its top and between blocks that live
/// on, which the C library keeps for later: it hands back only what lies free at the top beyond a few megabytes.
void HandBackFreeHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

void Atlas::BeginFrame() {
    ++_frame;
    const ptrdiff_t sharedPages = std::ranges::count_if(_pages, &Page::shared);
    if (_frame - _freshSince < SettlingFrames) {
        _sharedPagesNeeded = std::max(_sharedPagesNeeded, sharedPages);
    }
    const bool forgetting = std::exchange(_forget, false);
    const bool afresh = forgetting || sharedPages > _sharedPagesNeeded;
    if (afresh) {
        _paintedSinceFresh = false;
        _freshSince = _frame;
        _sharedPagesNeeded = 1;
    }
    const bool settlingAfterForgetting = _frame - _forgottenSince < SettlingFrames;

    for (uint32_t index = 0; index < _pages.size(); ++index) {
        const Page& page = _pages[index];
        const uint64_t idleFrames = _frame - page.lastUsed;
        // What was still on show when the atlas was told to forget, a loading screen's backdrop above all, is mostly on
        // its way out: for a while such a page goes as soon as it is not drawn, rather than after the idle frames.
        const bool outgoing = settlingAfterForgetting && page.generation <= _lastForgottenGeneration;
        const uint64_t idleLimit = afresh || outgoing ? 1 : IdleFramesBeforeRelease;
        const bool spent = page.shared ? afresh : idleFrames > idleLimit;
        if (page.generation != 0 && spent) {
            Release(index);
        }
    }
}

const AtlasSlot& Atlas::White() {
    if (!Holds(_white)) {
        _white = Add(Pixels(2, 2, {255, 255, 255, 255}));
    }
    return _white;
}

AtlasSlot Atlas::Add(Pixels pixels) {
    const Vec2 extent{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    const std::size_t work = pixels.data.size();
    return Place(extent, [kept = std::move(pixels)] { return kept.Extruded(); }, work);
}

AtlasSlot Atlas::Add(const Sprite& sprite, int level, bool silhouette) {
    const Vec2 extent{std::ldexp(static_cast<float>(sprite.ImageWidth()), -level),
                      std::ldexp(static_cast<float>(sprite.ImageHeight()), -level)};
    const auto work = static_cast<std::size_t>(sprite.ImageWidth()) * static_cast<std::size_t>(sprite.ImageHeight());
    return Place(
        extent,
        [source = sprite._source, level, silhouette] {
            Pixels pixels = (*source)();
            for (int step = 0; step < level; ++step) {
                pixels = pixels.Halved();
            }
            if (silhouette) {
                pixels.Whiten();
            }
            pixels.Extrude();
            return pixels;
        },
        work);
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    return std::exchange(_uploads, {});
}

void Atlas::PaintUploads(const std::function<void(const Painted&)>& take, const std::function<void()>& meanwhile) {
    // Below this much, painting on other threads costs more than it spares; above the other, in memory at once.
    constexpr std::size_t WorthSharing = 1 << 16;
    constexpr std::size_t MostAtOnce = 1 << 21;
    constexpr std::size_t PaintingThreads = 8;

    const std::vector<Upload> uploads = TakeUploads();
    if (uploads.empty() && meanwhile) {
        meanwhile();
    }
    std::vector<Painted> painted;
    for (std::size_t first = 0; first < uploads.size();) {
        std::size_t work = uploads[first].work;
        std::size_t end = first + 1;
        for (; end < uploads.size() && work + uploads[end].work <= MostAtOnce; ++end) {
            work += uploads[end].work;
        }
        painted.clear();
        for (std::size_t index = first; index < end; ++index) {
            painted.push_back({.upload = uploads[index]});
        }
        const auto paint = [&painted](std::size_t index) {
            try {
                painted[index].pixels = painted[index].upload.paint();
            } catch (...) {
                painted[index].failure = std::current_exception();
            }
        };
        const std::size_t threads = work >= WorthSharing ? PaintingThreads : 1;
        if (first == 0 && meanwhile) {
            ParallelEachMeanwhile(painted.size(), threads, paint, meanwhile);
        } else {
            ParallelEach(painted.size(), threads, paint);
        }
        for (const Painted& picture : painted) {
            take(picture);
        }
        first = end;
    }
    if (!uploads.empty() && !std::exchange(_paintedSinceFresh, true)) {
        painted.clear();
        HandBackFreeHeap();
    }
}

AtlasSlot Atlas::Place(Vec2 extent, std::function<Pixels()> paint, std::size_t work) {
    const int width = static_cast<int>(std::ceil(extent.x)) + 2 * Gutter;
    const int height = static_cast<int>(std::ceil(extent.y)) + 2 * Gutter;

    std::optional<Upload> upload;
    if (width > SharedWidth || height > TallestShared || width * height > LargestSharedArea) {
        upload = Upload{OpenPage(width, height, false), 0, 0};
    }
    // The shared pages in the order in which they opened, wherever a page that went before left a gap in the list: a
    // newer page that was tried first would split a frame's sprites between pages, and its draw calls with them.
    for (std::optional<uint32_t> page = OldestSharedAfter(0); !upload && page;
         page = OldestSharedAfter(_pages[*page].generation)) {
        upload = FindRoom(*page, width, height);
    }
    if (!upload) {
        upload = FindRoom(OpenPage(SharedWidth, SharedHeight, true), width, height);
    }

    const Page& page = _pages[upload->page];
    const Vec2 pageSize{static_cast<float>(page.width), static_cast<float>(page.height)};
    const Vec2 corner{static_cast<float>(upload->x + Gutter), static_cast<float>(upload->y + Gutter)};
    const AtlasSlot slot{.generation = page.generation,
                         .page = upload->page,
                         .left = corner.x / pageSize.x,
                         .top = corner.y / pageSize.y,
                         .right = (corner.x + extent.x) / pageSize.x,
                         .bottom = (corner.y + extent.y) / pageSize.y};
    upload->paint = std::move(paint);
    upload->work = work;
    _uploads.push_back(std::move(*upload));
    return slot;
}

std::optional<uint32_t> Atlas::OldestSharedAfter(uint32_t generation) const {
    std::optional<uint32_t> oldest;
    for (uint32_t index = 0; index < _pages.size(); ++index) {
        const Page& page = _pages[index];
        if (page.shared && page.generation > generation && (!oldest || page.generation < _pages[*oldest].generation)) {
            oldest = index;
        }
    }
    return oldest;
}

std::optional<Atlas::Upload> Atlas::FindRoom(uint32_t page, int width, int height) {
    if (!_pages[page].shared) {
        return std::nullopt;
    }
    std::vector<Shelf>& shelves = _pages[page].shelves;

    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= SharedWidth;
        if (fits && (!lowest || shelf.height < lowest->height)) {
            lowest = &shelf;
        }
    }

    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    const int newHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    const bool wasteful = !lowest || lowest->height > 2 * newHeight;
    if (wasteful && top + newHeight <= SharedHeight) {
        lowest = &shelves.emplace_back(Shelf{top, newHeight, 0});
    }
    if (!lowest) {
        return std::nullopt;
    }
    return Upload{page, std::exchange(lowest->used, lowest->used + width), lowest->top};
}

uint32_t Atlas::OpenPage(int width, int height, bool shared) {
    auto vacant = std::ranges::find(_pages, 0u, &Page::generation);
    if (vacant == _pages.end()) {
        vacant = _pages.emplace(vacant);
    }
    *vacant = {.generation = ++_lastGeneration, .width = width, .height = height, .shared = shared, .lastUsed = _frame};
    return static_cast<uint32_t>(vacant - _pages.begin());
}

void Atlas::Release(uint32_t page) {
    _pages[page] = {};
    std::erase_if(_uploads, [page](const Upload& upload) { return upload.page == page; });
}

} // namespace solvarin
