#include "engine/render/Renderer.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/Node.hpp"

#include <algorithm>
#include <utility>

namespace solvarin {
namespace {

/// How many drawables ahead a walk fetches: their objects lie scattered, and so do their nodes.
constexpr std::size_t FetchAhead = 8;

Color Background() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Background() : Colors::Black;
}

} // namespace

Renderer::Renderer() : _window(Service<Window>()), _measurements(Drawable::Measurements()) {
    Engine::Current().On(Phase::Render).Add(this, &Renderer::RenderFrame);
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

void Renderer::Add(Drawable& drawable) {
    if (drawable._listIndex == Drawable::Unlisted) {
        drawable._groupKnown = false;
        drawable._listIndex = _drawables.size();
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
    for (std::size_t i = 0; i < _visible.size(); ++i) {
        if (i + FetchAhead < _visible.size()) {
            Prefetch(_visible[i + FetchAhead].drawable);
        }
        Drawable& drawable = *_visible[i].drawable;
        Guarded("drawing", [&] { drawable.Draw(_list); });
    }
    _list.SetView({});
    drawOverlay(&_list);

    const std::size_t measurements = Drawable::Measurements();
    _statistics = {.drawCalls = _list.Batches().size(),
                   .triangles = _list.Indices().size() / 3,
                   .drawables = _visible.size(),
                   .looked = _drawables.size(),
                   .measured = measurements - std::exchange(_measurements, measurements),
                   .regrouped = std::exchange(_regrouped, 0)};
}

void Renderer::CollectVisible(const Rect& view) {
    _visible.clear();
    const Affine toWindow = ViewToWindow(view);
    const auto isScreened = [&](const Drawable& drawable) {
        const Rect bounds = toWindow.Bounds(drawable.YieldingWhole().WorldBounds());
        return std::ranges::any_of(_screens, [&](const Rect& screen) { return screen.Overlaps(bounds); });
    };
    // Only those that run are listed; the order of the list is not that of painting, which the sort gives.
    for (std::size_t i = 0; i < _drawables.size(); ++i) {
        // The drawable ahead, and the node of the one half as far ahead, whose drawable has arrived by now.
        if (i + FetchAhead < _drawables.size()) {
            const auto* ahead = reinterpret_cast<const std::byte*>(_drawables[i + FetchAhead]);
            Prefetch(ahead);
            Prefetch(ahead + 64);
        }
        if (i + FetchAhead / 2 < _drawables.size()) {
            Prefetch(&_drawables[i + FetchAhead / 2]->GetNode());
        }
        Drawable* drawable = _drawables[i];
        if (drawable->WorldBounds().Overlaps(view) && !(drawable->YieldsToPanels() && isScreened(*drawable))) {
            const SortingGroup* group = GroupOf(*drawable);
            const uint64_t key = drawable->SortKey();
            _visible.push_back({group ? group->SortKey() : key, key, drawable});
        }
    }
    std::sort(_visible.begin(), _visible.end(), [](const Entry& a, const Entry& b) {
        return a.groupKey != b.groupKey ? a.groupKey < b.groupKey : a.key < b.key;
    });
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
