#include "characters/visual/overhead/PlateSpacing.hpp"

#include "characters/visual/overhead/NamePlate.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/base/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/text/WorldText.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace solvarin {

namespace {

/// How many names or plates ahead the walks over them ask for what they will read.
constexpr std::size_t FetchAhead = 8;

/// Between a name and the edge of the screen, in world units.
constexpr float EdgeRoom = 0.1f;

/// How far a box must move sideways for the view to hold it whole: at most its width, so that it still reaches over its
/// unit. One that cannot come in so far goes just out of sight, rather than show cut off; one out of sight stays.
float EdgeShift(const Rect& box, const Rect& view) {
    // What stands nowhere, or stretches without end, stays where it is.
    if (!box.Overlaps(view) || !std::isfinite(box.min.x) || !std::isfinite(box.max.x)) {
        return 0;
    }
    const float most = box.Width();
    if (box.min.x < view.min.x + EdgeRoom) {
        const float in = view.min.x + EdgeRoom - box.min.x;
        return in <= most ? in : view.min.x - box.max.x;
    }
    if (box.max.x > view.max.x - EdgeRoom) {
        const float in = view.max.x - EdgeRoom - box.max.x;
        return -in <= most ? in : view.max.x - box.min.x;
    }
    return 0;
}

} // namespace

Rect PaintedBounds(const Drawable& drawable) {
    if (const auto* text = dynamic_cast<const WorldText*>(&drawable)) {
        return PaintedBounds(*text);
    }
    return drawable.WorldBounds();
}

Rect PaintedBounds(const WorldText& text) {
    return PaintedBounds(text, text.GetNode());
}

Rect PaintedBounds(const WorldText& text, const Node& node) {
    return node.WorldTransform().Bounds(text.LocalBounds());
}

Vec2 LocalOffset(const Node& node, Vec2 world) {
    // No move needs no parent: most plates are never moved aside, and their parents need not be read.
    if (world == Vec2{}) {
        return world;
    }
    const Node* parent = node.Parent();
    if (!parent) {
        return world;
    }
    // A parent squeezed flat has no inverse; the move is then taken as it is.
    const Vec2 local = parent->WorldTransform().Inverse().Direction(world);
    return std::isfinite(local.x) && std::isfinite(local.y) ? local : world;
}

Rect PlateSpacing::WithRoom(const Rect& painted) {
    return {painted.min - Room, painted.max + Room};
}

PlateSpacing::PlateSpacing() {
    Engine::Current().On(Phase::Layout).Add(this, &PlateSpacing::Arrange);
}

PlateSpacing::~PlateSpacing() {
    for (const Fixed& fixed : _fixed) {
        fixed.name->SetWatcher(nullptr);
    }
}

void PlateSpacing::Add(NamePlate& plate) {
    if (std::ranges::find(_plates, &plate) == _plates.end()) {
        _plates.push_back(&plate);
    }
}

void PlateSpacing::Remove(const NamePlate& plate) {
    std::erase(_plates, &plate);
}

void PlateSpacing::AddFixed(WorldText& name) {
    if (std::ranges::find(_fixed, &name, &Fixed::name) == _fixed.end()) {
        _fixed.push_back({.name = &name, .node = &name.GetNode()});
        name.SetWatcher(this);
    }
}

void PlateSpacing::Forget(const WorldText& name) {
    std::erase_if(_fixed, [&name](const Fixed& fixed) { return fixed.name == &name; });
}

void PlateSpacing::Arrange() {
    _fixedBounds.clear();
    const Rect view = VisibleWorld();
    for (std::size_t i = 0; i < _fixed.size(); ++i) {
        if (i + FetchAhead < _fixed.size()) {
            const Fixed& ahead = _fixed[i + FetchAhead];
            Prefetch(ahead.node);
            Prefetch(reinterpret_cast<const std::byte*>(ahead.node) + 64);
            ahead.name->PrefetchHasText();
        }
        Fixed& fixed = _fixed[i];
        if (fixed.node->IsActiveInHierarchy() && fixed.name->HasText()) {
            _fixedBounds.push_back(WithRoom(KeepOnScreen(fixed, view)));
        }
    }

    // The local character's plate first, then the others in the order in which they came, in one pass over them.
    _mine.clear();
    _others.clear();
    for (std::size_t i = 0; i < _plates.size(); ++i) {
        if (i + FetchAhead < _plates.size()) {
            _plates[i + FetchAhead]->Prefetch();
        }
        if (i + FetchAhead / 2 < _plates.size()) {
            _plates[i + FetchAhead / 2]->PrefetchParts();
        }
        if (i + FetchAhead / 4 < _plates.size()) {
            _plates[i + FetchAhead / 4]->PrefetchDrawn();
        }
        NamePlate* plate = _plates[i];
        if (const std::optional<Rect> bounds = plate->RestingBounds()) {
            (plate->IsMine() ? _mine : _others).push_back({plate, WithRoom(*bounds)});
        }
    }

    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    const auto widen = [&](const Rect& rect) {
        left = std::min(left, rect.min.x);
        right = std::max(right, rect.max.x);
    };
    std::ranges::for_each(_fixedBounds, widen);
    std::ranges::for_each(_mine, widen, &Resting::bounds);
    std::ranges::for_each(_others, widen, &Resting::bounds);

    _stack.Begin(left, right, _fixedBounds.size() + _mine.size() + _others.size());
    _stack.TakeAll(_fixedBounds);
    // The two lists in turn, rather than the others copied after the local character's.
    const auto rise = [this, &view](const std::vector<Resting>& plates) {
        for (std::size_t i = 0; i < plates.size(); ++i) {
            // A rise reads a good many rectangles, and the plate's own fields and node are out of the caches again.
            if (i + FetchAhead < plates.size()) {
                plates[i + FetchAhead].plate->Prefetch();
            }
            if (i + FetchAhead / 2 < plates.size()) {
                plates[i + FetchAhead / 2].plate->PrefetchParts();
            }
            const auto& [plate, resting] = plates[i];
            const Rect risen = _stack.Rise(resting);
            plate->GlideTo(risen.min.y - resting.min.y, EdgeShift(risen, view), Time::Delta());
        }
    };
    rise(_mine);
    rise(_others);
}

Rect PlateSpacing::KeepOnScreen(Fixed& fixed, const Rect& view) {
    Node& node = *fixed.node;
    if (node.LocalPosition() != fixed.placed) {
        fixed.shift = 0;
    }
    const Rect painted = PaintedBounds(*fixed.name, node);
    Rect box = painted;
    box.min.x -= fixed.shift;
    box.max.x -= fixed.shift;
    const float shift = EdgeShift(box, view);
    if (shift == fixed.shift) {
        fixed.placed = node.LocalPosition();
        return painted;
    }
    node.SetLocalPosition(node.LocalPosition() + LocalOffset(node, {shift - fixed.shift, 0}));
    fixed.shift = shift;
    fixed.placed = node.LocalPosition();
    return PaintedBounds(*fixed.name, node);
}

} // namespace solvarin
