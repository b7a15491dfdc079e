/*
 * Works out where a drawable stands in the painting order, whether the renderer lists it, and
 * which rectangle of the world it covers. The sorting fields and the serial that the renderer
 * hands out are packed into one integer, so painting order is plain integer order. Running and
 * blankness together decide listing: a drawable is added when it runs and is not blank. Bounds are
 * measured when asked for and kept until the node's transform stamp differs or the known flag is
 * cleared.
 */
#include "engine/render/Drawable.hpp"

#include "engine/Engine.hpp"
#include "engine/assets/AssetPath.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Node.hpp"
#include "engine/templates/Element.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <optional>

namespace solvarin {
namespace {

constexpr std::string_view LayerNames[] = {
    "Sky",  "Background", "Backdrop",     "Default",     "Ground",     "NPC",        "Boss", "Enemy",
    "Drop", "Pet",        "RemotePlayer", "LocalPlayer", "Projectile", "Foreground", "Text", "Overlay"};

// This checks the count alone. The names must also stand in the order of `SortingLayer`, because
// `FindLayer` turns a position straight into the enum value.
static_assert(std::size(LayerNames) == static_cast<size_t>(SortingLayer::Overlay) + 1);

constexpr int OrderLimit = 1 << 23;

std::size_t measurements = 0;

std::optional<SortingLayer> FindLayer(std::string_view name) {
    const auto* found = std::ranges::find(LayerNames, name);
    if (found == std::end(LayerNames)) {
        return std::nullopt;
    }
    return static_cast<SortingLayer>(found - LayerNames);
}

} // namespace

SortingLayer SortingLayerNamed(std::string_view name) {
    return FindLayer(name).value_or(SortingLayer::Default);
}

Sorted::Sorted() {
    BringToFront();
}

void Sorted::SetSorting(SortingLayer layer, int order) {
    _layer = layer;
    _order = order;
}

void Sorted::BringToFront() {
    _serial = Service<Renderer>().NextSerial();
}

uint64_t Sorted::SortKey() const {
    // The shift by `OrderLimit` makes negative orders sort below positive ones in 24 unsigned
    // bits: order -1 becomes 8388607 and order 0 becomes 8388608. Without the clamp a larger order
    // would spill into the layer's bits above 56. The serial fills the low 32 bits, so it decides
    // only between equal layers and orders.
    const auto order = static_cast<uint64_t>(std::clamp(_order, -OrderLimit, OrderLimit - 1) + OrderLimit);
    return static_cast<uint64_t>(_layer) << 56 | order << 32 | _serial;
}

void Sorted::Configure(const Element& element) {
    _order = element.Int("order", _order);
    if (element.Has("sortingLayer")) {
        const std::optional<SortingLayer> layer = FindLayer(element.Text("sortingLayer"));
        if (!layer) {
            // The dereference below relies on `Fail` not returning.
            element.Fail(fmt::format("there is no sorting layer \"{}\"", element.Text("sortingLayer")));
        }
        _layer = *layer;
    }
}

void SortingGroup::OnEnable() {
    Service<Renderer>().Add(*this);
}

void SortingGroup::OnDisable() {
    Service<Renderer>().Remove(*this);
}

Drawable::Drawable() = default;

Drawable::~Drawable() {
    // The lookup may give null here, so a drawable can be destroyed when there is no renderer.
    Renderer* renderer = Engine::Current().FindService<Renderer>();
    if (renderer && _listIndex != Unlisted) {
        renderer->Remove(*this);
    }
}

void Drawable::OnRunningChanged() {
    if (IsRunning()) {
        // A group enabled or disabled above it while it did not run may not have been told.
        _groupKnown = false;
        if (!_blank) {
            Service<Renderer>().Add(*this);
        }
    } else if (Renderer* renderer = Engine::Current().FindService<Renderer>()) {
        renderer->Remove(*this);
    }
}

void Drawable::SetBlank(bool blank) {
    if (blank == _blank) {
        return;
    }
    // The flag is stored even while the drawable does not run. `OnRunningChanged` reads it later
    // and then leaves a blank one off the list.
    _blank = blank;
    if (!IsRunning()) {
        return;
    }
    Renderer& renderer = Service<Renderer>();
    if (blank) {
        renderer.Remove(*this);
    } else {
        renderer.Add(*this);
    }
}

void Drawable::Configure(const Element& element) {
    Sorted::Configure(element);
    _paint.color = element.Colour("color", _paint.color);
    _paint.blend = element.Choice("blend", {{"normal", Blend::Normal}, {"additive", Blend::Additive}}, _paint.blend);
}

void Drawable::SetDrawnUpTo(const void* end) {
    constexpr std::ptrdiff_t Line = 64;
    const std::ptrdiff_t bytes = static_cast<const std::byte*>(end) - reinterpret_cast<const std::byte*>(this);
    // Rounds up to whole lines: an end 130 bytes into the object gives 3. The clamp keeps the
    // count within the byte that stores it.
    _drawnLines = static_cast<std::uint8_t>(std::clamp<std::ptrdiff_t>((bytes + Line - 1) / Line, 1, UINT8_MAX));
}

const Affine& Drawable::Transform() const {
    return GetNode().WorldTransform();
}

Rect Drawable::WorldBounds() const {
    // A drawable begins a line, as its kinds do, so the offsets say which line a field lies on.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Drawable, _group) % 64 == 0 &&
                      offsetof(Drawable, _drawnLines) < offsetof(Drawable, _group) + 64 &&
                      offsetof(Drawable, _paint) + sizeof(_paint) <= offsetof(Drawable, _group) + 64,
                  "what the collection reads lies on the line of the paint");
#pragma clang diagnostic pop
    if (!_keepsBounds) {
        ++measurements;
        return MeasureBounds();
    }
    // The count at which the transform last changed, and not the transform itself, which would not fit on the line.
    const Node& node = GetNode();
    const std::uint32_t changedAt = node.TransformChangedAt();
    // However many moves or `BoundsChanged` calls came since the last request, they cost one
    // measurement here.
    if (!_boundsKnown || changedAt != _boundsAt) {
        ++measurements;
        _bounds = MeasureBounds();
        _boundsAt = changedAt;
        _boundsKnown = true;
        node.KeepTransformStamp();
    }
    return _bounds;
}

std::size_t Drawable::Measurements() {
    return measurements;
}

Asset<Sprite> SpriteAttribute(const Element& element, std::string_view name) {
    const std::string_view path = element.Text(name);
    if (path.empty()) {
        return nullptr;
    }
    // With a file known, the path is resolved against it; otherwise it is loaded as written.
    const std::string* file = element.FileOf(name);
    Asset<Sprite> sprite = Assets::TryLoad<Sprite>(file ? AssetPath::Resolve(*file, path) : std::string(path));
    if (!sprite) {
        element.Fail(fmt::format("there is no sprite \"{}\"", path));
    }
    return sprite;
}

void Drawable::YieldWith(Drawable& whole) {
    whole.SetYieldsToPanels(true);
    _yieldsToPanels = true;
    // A drawable that is its own whole keeps no reference to itself. `YieldingWhole` follows one
    // step only, so `whole` should be the one that decides and not a part of something else.
    _yieldsWith = &whole == this ? nullptr : &whole;
    _yieldsWithWhole = &whole != this;
}

} // namespace solvarin
