#include "characters/visual/overhead/PlateSpacing.hpp"

#include "characters/visual/overhead/NamePlate.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Time.hpp"
#include "engine/text/WorldText.hpp"

#include <algorithm>
#include <limits>
#include <optional>

namespace solvarin {

Rect PaintedBounds(const Drawable& drawable) {
    if (const auto* text = dynamic_cast<const WorldText*>(&drawable)) {
        return text->GetNode().WorldTransform().Bounds(text->LocalBounds());
    }
    return drawable.WorldBounds();
}

PlateSpacing::PlateSpacing() {
    Engine::Current().On(Phase::Layout).Add(this, &PlateSpacing::Arrange);
}

void PlateSpacing::Add(NamePlate& plate) {
    if (std::ranges::find(_plates, &plate, &LastingRef<NamePlate>::Get) == _plates.end()) {
        _plates.emplace_back(&plate);
    }
}

void PlateSpacing::Remove(const NamePlate& plate) {
    std::erase_if(_plates, [&plate](const LastingRef<NamePlate>& listed) { return listed.Get() == &plate; });
}

void PlateSpacing::AddFixed(WorldText& name) {
    _fixed.emplace_back(&name);
}

void PlateSpacing::Arrange() {
    std::erase_if(_plates, [](const LastingRef<NamePlate>& plate) { return !plate; });
    std::erase_if(_fixed, [](const LastingRef<WorldText>& name) { return !name; });

    _fixedBounds.clear();
    for (const LastingRef<WorldText>& name : _fixed) {
        if (name->GetNode().IsActiveInHierarchy() && !name->Text().empty()) {
            _fixedBounds.push_back(PaintedBounds(*name));
        }
    }
    _resting.clear();
    for (const bool mine : {true, false}) {
        for (const LastingRef<NamePlate>& plate : _plates) {
            if (plate->IsMine() != mine) {
                continue;
            }
            if (const std::optional<Rect> bounds = plate->RestingBounds()) {
                _resting.push_back({plate.Get(), *bounds});
            }
        }
    }

    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    const auto widen = [&](const Rect& rect) {
        left = std::min(left, rect.min.x);
        right = std::max(right, rect.max.x);
    };
    std::ranges::for_each(_fixedBounds, widen);
    std::ranges::for_each(_resting, widen, &Resting::bounds);

    _stack.Begin(left, right, _fixedBounds.size() + _resting.size());
    for (const Rect& name : _fixedBounds) {
        _stack.Take(name);
    }
    for (const auto& [plate, resting] : _resting) {
        const Rect risen = _stack.Rise(resting);
        plate->GlideTo(risen.min.y - resting.min.y, Time::Delta());
    }
}

} // namespace solvarin
