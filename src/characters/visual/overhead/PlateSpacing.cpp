#include "characters/visual/overhead/PlateSpacing.hpp"

#include "characters/visual/overhead/NamePlate.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Prefetch.hpp"
#include "engine/base/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Node.hpp"
#include "engine/text/WorldText.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>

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

void PlateSpacing::AddFixed(WorldText& name, bool isTownsperson) {
    AddFixed(name, name.GetNode(), isTownsperson);
}

void PlateSpacing::AddFixed(WorldText& name, const Node& unit, bool isTownsperson) {
    if (std::ranges::find(_fixed, &name, &Fixed::name) == _fixed.end()) {
        // Beside the unit's other names, if it has any.
        const Fixed fixed{.name = &name, .node = &name.GetNode(), .unit = &unit, .isTownsperson = isTownsperson};
        const auto last = std::ranges::find(_fixed | std::views::reverse, &unit, &Fixed::unit);
        _fixed.insert(last == _fixed.rend() ? _fixed.end() : last.base(), fixed);
        name.SetWatcher(this);
    }
}

void PlateSpacing::SetTarget(const Node* unit, const Drawable* bar) {
    _targetUnit = unit;
    _targetBar = bar;
    for (Fixed& fixed : _fixed) {
        fixed.isTarget = unit && fixed.node->IsInside(*unit);
    }
}

void PlateSpacing::Forget(const WorldText& name) {
    std::erase_if(_fixed, [&name](const Fixed& fixed) { return fixed.name == &name; });
}

const PlateStack& PlateSpacing::Stack() {
    Know(_placedStack, _placedKnown, _placed);
    return _placedStack;
}

const PlateStack& PlateSpacing::BeforeNumbers() {
    Know(_beforeNumbersStack, _beforeNumbersKnown, _beforeNumbers);
    return _beforeNumbersStack;
}

const PlateStack& PlateSpacing::MustRead() {
    Know(_mustReadStack, _mustReadKnown, _mustRead);
    return _mustReadStack;
}

void PlateSpacing::Know(PlateStack& stack, bool& known, const std::vector<Rect>& rects) const {
    if (!known) {
        stack.Begin(_left, _right, rects.size());
        stack.TakeAll(rects);
        known = true;
    }
}

void PlateSpacing::Place(const Rect& rect, bool mustRead) {
    _stack.Take(rect);
    _placed.push_back(rect);
    if (!_numbersPlaced) {
        _beforeNumbers.push_back(rect);
    }
    if (mustRead) {
        _mustRead.push_back(rect);
    }
}

void PlateSpacing::PlaceNames(const Shown& names) {
    const bool hidden = _stack.Meets(names.bounds);
    if (!hidden) {
        Place(names.bounds, false);
    }
    for (std::size_t i = names.first; i < names.end; ++i) {
        Show(_fixed[i], !hidden);
    }
}

void PlateSpacing::Show(Fixed& fixed, bool shown) {
    if (shown == fixed.hidden) {
        fixed.hidden = !shown;
        fixed.name->SetEnabled(shown);
    }
}

void PlateSpacing::PlacePlate(const Resting& resting, const Rect& view, bool mustShow) {
    NamePlate& plate = *resting.plate;
    const float shift = EdgeShift(resting.bounds, view);
    // Room that frees below a plate is taken back a little at a time, so that a tower settles rather than jumps.
    const float from = std::max(0.0f, plate.Lift() - SettleSpeed * Time::Delta());
    const Rect start{resting.bounds.min + Vec2{shift, from}, resting.bounds.max + Vec2{shift, from}};
    const std::optional<Rect> risen =
        _stack.Lift(start, mustShow ? std::numeric_limits<float>::infinity() : Reach - from);
    // A plate does not climb over the name of a unit high above its own, such as one on a platform: there it would
    // seem to be that unit's. One that must show may lie on it.
    if (risen && (mustShow || !_stack.Meets(*risen))) {
        Place(*risen, mustShow);
        plate.SetHidden(false);
        plate.PlaceAt(risen->min.y - resting.bounds.min.y, shift);
    } else {
        plate.SetHidden(true);
        plate.PlaceAt(0, shift);
    }
}

void PlateSpacing::Arrange() {
    _fixedBounds.clear();
    _placed.clear();
    _beforeNumbers.clear();
    _mustRead.clear();
    _numbersPlaced = false;
    _placedKnown = false;
    _beforeNumbersKnown = false;
    _mustReadKnown = false;
    const Rect view = VisibleWorld();

    // The target's name and bar, where no plate carries them, stand together as one.
    std::optional<Rect> target;
    if (_targetUnit && _targetBar && _targetBar->GetNode().IsActiveInHierarchy()) {
        target = _targetBar->WorldBounds();
    }
    for (std::size_t i = 0; i < _fixed.size(); ++i) {
        if (i + FetchAhead < _fixed.size()) {
            const Fixed& ahead = _fixed[i + FetchAhead];
            Prefetch(ahead.node);
            Prefetch(reinterpret_cast<const std::byte*>(ahead.node) + 64);
            ahead.name->PrefetchHasText();
        }
        Fixed& fixed = _fixed[i];
        if (fixed.node->IsActiveInHierarchy() && fixed.name->HasText()) {
            const Rect bounds = KeepOnScreen(fixed, view);
            if (fixed.isTarget) {
                target = target ? target->Union(bounds) : bounds;
                Show(fixed, true);
            } else if (!_fixedBounds.empty() && _fixedBounds.back().end == i &&
                       _fixed[_fixedBounds.back().first].unit == fixed.unit) {
                _fixedBounds.back().end = i + 1;
                _fixedBounds.back().bounds = _fixedBounds.back().bounds.Union(WithRoom(bounds));
            } else {
                _fixedBounds.push_back(
                    {.first = i, .end = i + 1, .bounds = WithRoom(bounds), .isTownsperson = fixed.isTownsperson});
            }
        }
    }

    // Sorted by what the player must read first, each kind in the order in which they came, in one pass over them.
    _mine.clear();
    _target.clear();
    _party.clear();
    _others.clear();
    _othersHidden.clear();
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
            std::vector<Resting>& kind = plate->IsMine()     ? _mine
                                         : plate->Carries()  ? _target
                                         : plate->IsParty()  ? _party
                                         : plate->IsHidden() ? _othersHidden
                                                             : _others;
            kind.push_back({plate, WithRoom(*bounds)});
        }
    }

    _ownNumbers.clear();
    _otherNumbers.clear();
    _otherNumberIndices.clear();
    const std::span<const Rect> numbers = _numbers ? _numbers->ShownBounds() : std::span<const Rect>();
    for (std::uint32_t i = 0; i < numbers.size(); ++i) {
        if (_numbers->IsOwn(i)) {
            _ownNumbers.push_back(numbers[i]);
        } else {
            _otherNumbers.push_back(numbers[i]);
            _otherNumberIndices.push_back(i);
        }
    }

    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    const auto widen = [&](const Rect& rect) {
        left = std::min(left, rect.min.x);
        right = std::max(right, rect.max.x);
    };
    if (target) {
        widen(*target);
    }
    std::ranges::for_each(_fixedBounds, widen, &Shown::bounds);
    for (const std::vector<Resting>* plates : {&_mine, &_target, &_party, &_others, &_othersHidden}) {
        std::ranges::for_each(*plates, widen, &Resting::bounds);
    }
    std::ranges::for_each(numbers, widen);
    _left = left;
    _right = right;

    _stack.Begin(left, right,
                 _fixedBounds.size() + _mine.size() + _target.size() + _party.size() + _others.size() +
                     _othersHidden.size() + numbers.size() + 1);
    const auto placeAll = [this, &view](const std::vector<Resting>& plates, bool mustShow) {
        for (std::size_t i = 0; i < plates.size(); ++i) {
            // A rise reads a good many rectangles, and the plate's own fields and node are out of the caches again.
            if (i + FetchAhead < plates.size()) {
                plates[i + FetchAhead].plate->Prefetch();
            }
            if (i + FetchAhead / 2 < plates.size()) {
                plates[i + FetchAhead / 2].plate->PrefetchParts();
            }
            PlacePlate(plates[i], view, mustShow);
        }
    };
    const auto placeNames = [this](bool townspeople) {
        for (const Shown& names : _fixedBounds) {
            if (names.isTownsperson == townspeople) {
                PlaceNames(names);
            }
        }
    };

    _stack.TakeAll(_ownNumbers);
    if (target) {
        Place(WithRoom(*target), true);
    }
    placeNames(true);
    placeAll(_mine, true);
    placeAll(_target, true);
    placeAll(_party, false);

    // A number that lies on something the player must read is hidden while it does; the rest stand as they are.
    _hiddenNumbers.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _otherNumbers.size(); ++i) {
        if (_stack.Meets(_otherNumbers[i])) {
            _hiddenNumbers.push_back(_otherNumberIndices[i]);
        } else {
            _otherNumbers[kept++] = _otherNumbers[i];
        }
    }
    _otherNumbers.resize(kept);
    _stack.TakeAll(_otherNumbers);
    _numbersPlaced = true;

    placeNames(false);
    placeAll(_others, false);
    placeAll(_othersHidden, false);

    if (_numbers) {
        _numbers->Hide(_hiddenNumbers);
    }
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
