/*
 * Shows markup text inside the widget's inner rectangle. Drawing, finding links and testing for a
 * cut each bring the shared layout up to date first, so none depends on another having run.
 * Natural sizes are measured apart from that layout, from text and style alone; changes to these
 * therefore invalidate the widget.
 */
#include "engine/widgets/Label.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/templates/Element.hpp"
#include "engine/text/Markup.hpp"
#include "engine/text/TextAttributes.hpp"

namespace solvarin {
namespace {

/// Asked for beyond the text's own size, so that rounding in a layout never makes it wrap or shrink.
constexpr float Slack = 0.5f;

} // namespace

void Label::Configure(const Element& element) {
    ReadLook(element);
    SetText(element.Text("text"));
}

void Label::ReadLook(const Element& element) {
    ReadTextStyle(element, _style);
    ReadTextPaint(element, _paint);
    // `Draw` copies the graphic's colour back into the paint, so the colour read here has to be
    // stored there to show.
    SetColor(_paint.color);
    GetWidget().Invalidate();
}

void Label::SetText(std::string_view markup) {
    if (_text != markup) {
        _text = markup;
        GetWidget().Invalidate();
    }
}

void Label::SetPlainText(std::string_view text) {
    // Escapes by the style of this moment, so set the style first: switching markup on or off
    // later does not convert the stored text.
    SetText(_style.markup ? Markup::Escape(text) : std::string(text));
}

void Label::SetStyle(const TextStyle& style) {
    // The exchange yields the old style, which is compared with the new one after it is stored.
    if (std::exchange(_style, style) != style) {
        GetWidget().Invalidate();
    }
}

void Label::SetFontSize(float size) {
    TextStyle style = _style;
    style.size = size;
    SetStyle(style);
}

void Label::SetOutline(float width, Color color) {
    // No new layout is needed, since the paint plays no part in measuring.
    _paint.outlineWidth = width;
    _paint.outlineColor = color;
}

std::optional<std::string> Label::LinkAt(Vec2 canvasPoint) {
    const Rect box = GetWidget().InnerRect();
    _layout.Set(_text, _style, box.Size());
    // The layout counts from the corner of the inner box, not from the widget's origin.
    const std::optional<std::string_view> link = _layout.LinkAt(GetWidget().ToLocal(canvasPoint) - box.min);
    return link ? std::optional(std::string(*link)) : std::nullopt;
}

std::string Label::VisibleText() const {
    return _style.markup ? Markup::Strip(_text) : _text;
}

bool Label::IsCut() {
    if (_text.empty()) {
        return false;
    }
    _layout.Set(_text, _style, GetWidget().InnerRect().Size());
    return _layout.IsCut();
}

void Label::Draw(DrawList& list, const Affine& transform, const Rect& /*rect*/) {
    if (_text.empty()) {
        return;
    }
    const Rect box = GetWidget().InnerRect();
    _layout.Set(_text, _style, box.Size());
    _paint.color = GetColor();
    _layout.Draw(list, transform, box.min, _paint);
}

float Label::NaturalWidth() {
    return TextLayout::Measure(_text, _style).x + Slack;
}

float Label::NaturalHeight(float width) {
    // Without wrapping the offered width has no influence on the height.
    return TextLayout::Measure(_text, _style, _style.wrap ? width : TextLayout::Unbounded).y + Slack;
}

} // namespace solvarin
