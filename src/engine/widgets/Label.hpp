#pragma once

#include "engine/text/TextLayout.hpp"
#include "engine/widgets/UiComponent.hpp"

namespace solvarin {

/// A text. It is markup (engine/text/Markup.hpp), so what another player wrote goes in through `SetPlainText` or
/// `Markup::Format`.
class Label : public Graphic {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string_view markup);

    /// Shows the text letter for letter.
    void SetPlainText(std::string_view text);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetGradient(std::optional<TextGradient> gradient) { _paint.gradient = gradient; }
    void SetOutline(float width, Color color);

    /// Takes the text attributes of an element, such as the button that the label is the caption of.
    void ReadLook(const Element& element);

    /// The id of the `<link=id>` at a point in canvas coordinates.
    std::optional<std::string> LinkAt(Vec2 canvasPoint);

    std::string VisibleText() const override;

    /// Whether the text, laid out in the label's present box, does not fit even at its smallest size.
    bool IsCut();

protected:
    void Configure(const Element& element) override;
    void Draw(DrawList& list, const Affine& transform, const Rect& rect) override;
    float NaturalWidth() override;
    float NaturalHeight(float width) override;

private:
    std::string _text;
    TextStyle _style;
    TextPaint _paint;
    TextLayout _layout;
};

} // namespace solvarin
