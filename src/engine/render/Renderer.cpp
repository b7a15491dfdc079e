#include "engine/render/Renderer.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Scenes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace solvarin {
namespace {

/// How many drawables ahead a walk fetches: their objects lie scattered, and so do their nodes.
constexpr std::size_t FetchAhead = 8;
/// How many ahead the collection fetches a drawable. It fetches in three stages, each from the lines that the one
/// before brought: the drawable, then half as far ahead its node and its group, then a quarter as far ahead the node's
/// parent, whose transform working out the node's reads.
constexpr std::size_t CollectAhead = 12;
constexpr std::size_t CacheLine = 64;

/// Of the drawables kept in the last frame's order, so many before one that precedes them all are taken to have
/// left their places, rather than it.
constexpr std::size_t MostJumped = 4;

Color Background() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Background() : Colors::Black;
}

} // namespace

Renderer::Renderer() : _window(Service<Window>()), _measurements(Drawable::Measurements()) {
    Engine::Current().On(Phase::Render).Add(this, &Renderer::RenderFrame);
    // A new scene shows nothing of the one before: its pictures are unpacked afresh, onto pages that hold only them.
    Scenes::Loaded().Add(this, &Renderer::ReleaseUnused);
    if (_window.IsShown()) {
        // A machine that can't draw should fail at start, not log it in every frame.
        Device();
    }
}

Renderer::~Renderer() = default;

Pixels Renderer::Capture() {
    BuildList();
    const Vec2 size = _window.Size();
    return Device().Capture(_list, Background(), static_cast<int>(size.x), static_cast<int>(size.y));
}

RenderDevice::Recording Renderer::RecordFrame() {
    return Device().Record(_list, Background());
}

void Renderer::Add(Drawable& drawable) {
    if (drawable._listIndex == Drawable::Unlisted) {
        drawable._listIndex = static_cast<std::uint32_t>(_drawables.size());
        _drawables.push_back(&drawable);
    }
}

void Renderer::Remove(Drawable& drawable) {
    if (drawable._listIndex == Drawable::Unlisted) {
        return;
    }
    _drawables.back()->_listIndex = drawable._listIndex;
    _drawables[drawable._listIndex] = _drawables.back();
    _drawables.pop_back();
    drawable._listIndex = Drawable::Unlisted;
}

void Renderer::Add(SortingGroup& group) {
    Node& node = group.GetNode();
    if (!node._sortingGroup) {
        ++_groupCount;
    }
    node._sortingGroup = &group;
    Regroup(node);
}

void Renderer::Remove(SortingGroup& group) {
    Node& node = group.GetNode();
    if (node._sortingGroup) {
        --_groupCount;
    }
    node._sortingGroup = nullptr;
    Regroup(node);
}

void Renderer::Regroup(Node& node) {
    for (Drawable* drawable : node.GetComponentsInChildren<Drawable>()) {
        drawable->_groupKnown = false;
    }
}

void Renderer::RenderFrame() {
    _atlas.BeginFrame();
    BuildList();
    if (_window.IsShown()) {
        Device().Present(_list, Background());
    }
}

void Renderer::BuildList() {
    const Rect view = VisibleWorld();
    CollectVisible(view);

    _list.Begin(_window.Size());
    _list.SetView(ViewToWindow(view));
    // Each drawable is fetched `FetchAhead` places before it is drawn, and asked to fetch what it reads elsewhere half
    // as far ahead; the first ones as drawing begins.
    const std::size_t count = _visible.size();
    for (std::size_t i = 0; i < std::min(FetchAhead, count); ++i) {
        PrefetchObject(_visible[i]);
    }
    for (std::size_t i = 0; i < std::min(FetchAhead / 2, count); ++i) {
        PrefetchElsewhere(*_visible[i].drawable);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i + FetchAhead < count) {
            PrefetchObject(_visible[i + FetchAhead]);
        }
        if (i + FetchAhead / 2 < count) {
            PrefetchElsewhere(*_visible[i + FetchAhead / 2].drawable);
        }
        Drawable& drawable = *_visible[i].drawable;
        Guarded("drawing", [&] { drawable.Draw(_list); });
    }
    _list.SetView({});
    drawOverlay(&_list);

    const std::size_t measurements = Drawable::Measurements();
    _statistics = {.drawCalls = RenderDevice::DrawCount(_list),
                   .triangles = _list.TriangleCount(),
                   .listBytes = _list.BytesWritten(),
                   .drawables = _visible.size(),
                   .looked = _drawables.size(),
                   .measured = measurements - std::exchange(_measurements, measurements),
                   .regrouped = std::exchange(_regrouped, 0),
                   .resorted = _outOfOrder.size()};
}

void Renderer::PrefetchObject(const Entry& entry) {
    // Drawing reads the object's first line, and its paint and its own fields from the third on.
    const auto* object = reinterpret_cast<const std::byte*>(entry.drawable);
    Prefetch(object);
    for (std::size_t line = 2; line < entry.drawnLines; ++line) {
        Prefetch(object + line * CacheLine);
    }
}

void Renderer::PrefetchElsewhere(const Drawable& drawable) {
    // The transform of its node, which the collection read long ago, and what it reads beyond its object.
    drawable.GetNode().FetchTransform();
    drawable.PrefetchDrawing();
}

void Renderer::CollectVisible(const Rect& view) {
    _visible.clear();
    _hidden.clear();
    const Affine toWindow = ViewToWindow(view);
    const auto isScreened = [&](const Drawable& drawable) {
        const Rect bounds = toWindow.Bounds(drawable.YieldingWhole().WorldBounds());
        return _screensUnion.Overlaps(bounds) && IsUnderScreen(bounds);
    };
    for (std::size_t i = 0; i < _drawables.size(); ++i) {
        // The drawable ahead, the node of the one half as far ahead, whose drawable has arrived by now, and the parent
        // of the node a quarter as far ahead. In a large crowd a unit's nodes have left the caches between its
        // drawables in the painting order, and working out a node's transform reads its parent's line first.
        if (i + CollectAhead < _drawables.size()) {
            const Drawable* ahead = _drawables[i + CollectAhead];
            Prefetch(ahead);
            Prefetch(&ahead->_group);
        }
        if (i + CollectAhead / 2 < _drawables.size()) {
            const Drawable& ahead = *_drawables[i + CollectAhead / 2];
            ahead.GetNode().FetchTransform();
            // And its sorting group, whose key the drawable's entry takes: a player's parts share one, read cold.
            if (ahead._groupKnown && ahead._group) {
                Prefetch(ahead._group);
            }
        }
        if (i + CollectAhead / 4 < _drawables.size()) {
            if (const Node* parent = _drawables[i + CollectAhead / 4]->GetNode()._parent) {
                parent->FetchTransform();
            }
        }
        Drawable* drawable = _drawables[i];
        if (drawable->WorldBounds().Overlaps(view) && !(drawable->YieldsToPanels() && isScreened(*drawable))) {
            const SortingGroup* group = GroupOf(*drawable);
            const uint64_t key = drawable->SortKey();
            // Written field by field: an entry made aside and copied in whole is read back before its parts have
            // been stored.
            Entry& entry = _visible.emplace_back();
            entry.groupKey = group ? group->SortKey() : key;
            entry.key = key;
            entry.drawable = drawable;
            entry.drawnLines = drawable->_drawnLines;
        } else {
            _hidden.push_back(drawable);
        }
    }
    SortVisible();
    KeepOrder();
}

void Renderer::SetScreens(std::span<const Rect> windowRects) {
    constexpr float Nothing = std::numeric_limits<float>::quiet_NaN();
    _screens.assign((windowRects.size() + Screens::Width - 1) / Screens::Width, {});
    for (Screens& block : _screens) {
        block.minX.fill(Nothing);
        block.minY.fill(Nothing);
        block.maxX.fill(Nothing);
        block.maxY.fill(Nothing);
    }
    // The union skips what is not a number: a rectangle with such an edge overlaps nothing anyway.
    constexpr float Far = std::numeric_limits<float>::infinity();
    _screensUnion = {{Far, Far}, {-Far, -Far}};
    for (std::size_t i = 0; i < windowRects.size(); ++i) {
        const Rect& screen = windowRects[i];
        Screens& block = _screens[i / Screens::Width];
        const std::size_t lane = i % Screens::Width;
        block.minX[lane] = screen.min.x;
        block.minY[lane] = screen.min.y;
        block.maxX[lane] = screen.max.x;
        block.maxY[lane] = screen.max.y;
        _screensUnion.min = {std::fmin(_screensUnion.min.x, screen.min.x),
                             std::fmin(_screensUnion.min.y, screen.min.y)};
        _screensUnion.max = {std::fmax(_screensUnion.max.x, screen.max.x),
                             std::fmax(_screensUnion.max.y, screen.max.y)};
    }
}

bool Renderer::IsUnderScreen(const Rect& bounds) const {
    // As `Rect::Overlaps` tests, for a whole block at once and without a branch.
    for (const Screens& block : _screens) {
        int any = 0;
        for (std::size_t lane = 0; lane < Screens::Width; ++lane) {
            any |= static_cast<int>(block.minX[lane] <= bounds.max.x) &
                   static_cast<int>(bounds.min.x <= block.maxX[lane]) &
                   static_cast<int>(block.minY[lane] <= bounds.max.y) &
                   static_cast<int>(bounds.min.y <= block.maxY[lane]);
        }
        if (any != 0) {
            return true;
        }
    }
    return false;
}

void Renderer::SortVisible() {
    // No two drawables share a place in the order, so any sort gives the same result.
    const auto before = [](const Entry& a, const Entry& b) {
        return a.groupKey != b.groupKey ? a.groupKey < b.groupKey : a.key < b.key;
    };
    // Those in order close up, and the others are set aside. Where an entry comes before a few of the last ones kept,
    // it is they that jumped ahead of their places, as the drawables brought to the front do; where it comes before
    // more, it is the entry that is out of place.
    _outOfOrder.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _visible.size(); ++i) {
        const Entry entry = _visible[i];
        std::size_t after = 0;
        while (after < MostJumped && after < kept && before(entry, _visible[kept - 1 - after])) {
            ++after;
        }
        if (after == MostJumped) {
            _outOfOrder.push_back(entry);
            continue;
        }
        for (; after > 0; --after) {
            _outOfOrder.push_back(_visible[--kept]);
        }
        _visible[kept++] = entry;
    }
    if (_outOfOrder.empty()) {
        return;
    }
    std::sort(_outOfOrder.begin(), _outOfOrder.end(), before);
    // Merged from the back, into the room that those set aside left at the end.
    std::size_t from = kept;
    std::size_t aside = _outOfOrder.size();
    std::size_t to = _visible.size();
    while (aside > 0) {
        if (from > 0 && before(_outOfOrder[aside - 1], _visible[from - 1])) {
            _visible[--to] = _visible[--from];
        } else {
            _visible[--to] = _outOfOrder[--aside];
        }
    }
}

void Renderer::KeepOrder() {
    // A drawable that keeps its place keeps its index, and is not written to.
    std::size_t place = 0;
    const auto list = [&](Drawable* drawable) {
        if (_drawables[place] != drawable) {
            _drawables[place] = drawable;
            drawable->_listIndex = static_cast<std::uint32_t>(place);
        }
        ++place;
    };
    for (const Entry& entry : _visible) {
        list(entry.drawable);
    }
    for (Drawable* drawable : _hidden) {
        list(drawable);
    }
}

const SortingGroup* Renderer::GroupOf(Drawable& drawable) {
    // Kept, since the way up is out of the caches by now: a group enabled or disabled, or a node moved under another
    // parent, makes the drawables under it look again.
    if (drawable._groupKnown) {
        return drawable._group;
    }
    const SortingGroup* outermost = nullptr;
    for (const Node* node = &drawable.GetNode(); node && _groupCount > 0; node = node->Parent()) {
        if (node->_sortingGroup) {
            outermost = node->_sortingGroup;
        }
    }
    ++_regrouped;
    drawable._group = outermost;
    drawable._groupKnown = true;
    return outermost;
}

RenderDevice& Renderer::Device() {
    if (!_device) {
        _device = std::make_unique<RenderDevice>(_window.Native());
    }
    return *_device;
}

} // namespace solvarin
