#include "engine/text/WorldText.hpp"

#include "engine/templates/Element.hpp"
#include "engine/text/TextAttributes.hpp"

#include <cstddef>
#include <utility>

namespace solvarin {

WorldText::WorldText() : _style{.size = 0.3f, .align = TextAlign::Center} {
    SetSortingLayer(SortingLayer::Text);
    SetYieldsToPanels(true);
    SetDrawnUpTo(_layout.EndOfDrawn());
}

WorldText::~WorldText() {
    if (_watcher) {
        _watcher->Forget(*this);
    }
}

void WorldText::SetText(std::string_view text) {
    _text = text;
    _hasText = !_text.empty();
    _stale = true;
    _reach.min.x = Unmeasured;
    BoundsChanged();
}

void WorldText::SetStyle(const TextStyle& style) {
    _style = style;
    _stale = true;
    _reach.min.x = Unmeasured;
    BoundsChanged();
}

void WorldText::SetOutline(float width, Color color) {
    _textPaint.outlineWidth = width;
    _textPaint.outlineColor = color;
}

Rect WorldText::LocalBounds() const {
    KnowExtent();
    return _local;
}

Rect WorldText::MeasureBounds() const {
    // A text begins a line, as every drawable does, so the offsets say which line a field lies on.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(WorldText, _local) + sizeof(_local) <= offsetof(WorldText, _reach) + 64 &&
                      offsetof(WorldText, _style) + sizeof(_style.size) <= offsetof(WorldText, _reach) + 64,
                  "what measuring reads lies on one line");
#pragma clang diagnostic pop
    KnowExtent();
    return Transform().Bounds(_reach);
}

void WorldText::KnowExtent() const {
    // Measured again too if the style's size is not a number, which draws nothing anyway.
    if (std::isnan(_reach.min.x)) {
        const Vec2 size = Layout().Size();
        _local = Rect::FromSize(-size * Anchor(), size);
        _reach = _local.Expanded(_style.size);
    }
}

void WorldText::Draw(DrawList& list) {
    Vec2 box = Layout().Size();
    if (std::isfinite(_width)) {
        box.x = _width;
    }
    // The colour seldom changes, and a line written is one that goes back to memory.
    if (const Color color = GetColor(); _textPaint.color != color) {
        _textPaint.color = color;
    }
    Layout().Draw(list, Transform(), -box * Anchor(), _textPaint);
}

void WorldText::Configure(const Element& element) {
    Drawable::Configure(element);
    ReadTextStyle(element, _style);
    ReadTextPaint(element, _textPaint);
    _width = element.Float("width", _width);
    SetText(element.Text("text"));
}

const TextLayout& WorldText::Layout() const {
    if (std::exchange(_stale, false)) {
        _layout.Set(_text, _style, {_width, TextLayout::Unbounded});
    }
    return _layout;
}

Vec2 WorldText::Anchor() const {
    return {static_cast<float>(_style.align) / 2, 1 - static_cast<float>(_style.verticalAlign) / 2};
}

} // namespace solvarin
