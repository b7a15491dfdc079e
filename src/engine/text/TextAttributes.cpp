/*
 * Copies an element's attributes into a text's style and paint. The value already there serves as
 * the fallback for each attribute, so the caller fills in its defaults first, and elements read in
 * turn into the same object override one another.
 */
#include "engine/text/TextAttributes.hpp"

#include "engine/templates/Element.hpp"

namespace solvarin {

void ReadTextStyle(const Element& element, TextStyle& style) {
    style.size = element.Float("fontSize", style.size);
    style.minSize = element.Float("minFontSize", style.minSize);
    style.bold = element.Bool("bold", style.bold);
    style.align = element.Choice(
        "align", {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}, style.align);
    style.verticalAlign = element.Choice(
        "valign", {{"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle}, {"bottom", VerticalAlign::Bottom}},
        style.verticalAlign);
    style.wrap = element.Bool("wrap", style.wrap);
    style.ellipsis = element.Bool("ellipsis", style.ellipsis);
    style.markup = element.Bool("markup", style.markup);
    style.lineSpacing = element.Float("lineSpacing", style.lineSpacing);
}

void ReadTextPaint(const Element& element, TextPaint& paint) {
    paint.color = element.Colour("color", paint.color);
    paint.outlineWidth = element.Float("outline", paint.outlineWidth);
    paint.outlineColor = element.Colour("outlineColor", paint.outlineColor);
    // Without any words the gradient stays as it was, so an empty attribute doesn't remove one set
    // before.
    if (const std::vector<std::string_view> words = element.Words("gradient"); !words.empty()) {
        const std::optional<Color> top = Color::Parse(words.front());
        const std::optional<Color> bottom = Color::Parse(words.back());
        // The words are counted as well as parsed: a single one would be both front and back, and
        // the middle one of three would go unnoticed.
        if (words.size() != 2 || !top || !bottom) {
            element.Fail("\"gradient\" needs two colours");
        }
        paint.gradient = TextGradient{*top, *bottom};
    }
}

} // namespace solvarin
