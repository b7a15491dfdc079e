#include "characters/visual/overhead/PlateSpacing.hpp"

#include "characters/visual/overhead/NamePlate.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Time.hpp"
#include "engine/text/WorldText.hpp"

#include <algorithm>
#include <optional>

namespace solvarin {

namespace {

// In world units.
/// Between a plate and what it clears.
constexpr float Gap = 0.04f;
/// A plate rises over what begins about as low as it does, not over the name of a unit higher up, such as one on a
/// platform above: climbing past that would only make the plate seem to be that unit's.
constexpr float Level = 0.3f;

} // namespace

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

    // The lists are kept between frames, so that a steady frame allocates nothing.
    _taken.clear();
    for (const LastingRef<WorldText>& name : _fixed) {
        if (name->GetNode().IsActiveInHierarchy() && !name->Text().empty()) {
            _taken.push_back(PaintedBounds(*name));
        }
    }
    for (const bool mine : {true, false}) {
        for (const LastingRef<NamePlate>& plate : _plates) {
            if (plate->IsMine() == mine) {
                Stack(*plate);
            }
        }
    }
}

void PlateSpacing::Stack(NamePlate& plate) {
    const std::optional<Rect> resting = plate.RestingBounds();
    if (!resting) {
        return;
    }
    Rect box = *resting;
    // A plate only rises, so what it can meet shares its columns and does not end below it; in a crowd that is far
    // fewer than all that is taken.
    _beside.clear();
    for (const Rect& other : _taken) {
        if (box.min.x <= other.max.x && other.min.x <= box.max.x && box.min.y <= other.max.y) {
            _beside.push_back(other);
        }
    }
    // Each rise clears one rectangle for good, since the next ones are met only higher up.
    for (std::size_t rise = 0; rise <= _beside.size(); ++rise) {
        const auto covered = std::ranges::find_if(
            _beside, [&box](const Rect& other) { return box.Overlaps(other) && other.min.y <= box.min.y + Level; });
        if (covered == _beside.end()) {
            break;
        }
        const float up = covered->max.y + Gap - box.min.y;
        box.min.y += up;
        box.max.y += up;
    }
    plate.GlideTo(box.min.y - resting->min.y, Time::Delta());
    _taken.push_back(box);
}

} // namespace solvarin
