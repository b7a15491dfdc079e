#pragma once

#include "engine/widgets/Widget.hpp"

#include <string>

namespace solvarin {

/// A component that lives on a widget, which it adds to its node if need be.
class UiComponent : public Component {
public:
    Widget& GetWidget() const { return *_widget; }

    /// Shows or hides the whole node.
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    bool IsVisible() const { return GetNode().IsActiveSelf(); }

    /// The words that the player can read here, without tags.
    virtual std::string VisibleText() const { return {}; }

protected:
    friend class Widget;

    void OnAttach() override;

    /// Paints below the widget's children. `rect` is the widget's, in the coordinates that `transform` starts from.
    virtual void Draw(DrawList& /*list*/, const Affine& /*transform*/, const Rect& /*rect*/) {}

    /// Paints above the widget's children.
    virtual void DrawAbove(DrawList& /*list*/, const Affine& /*transform*/, const Rect& /*rect*/) {}

    /// The size of what is painted, without the padding. Call `GetWidget().Invalidate()` when it changes.
    virtual float NaturalWidth() { return 0; }
    virtual float NaturalHeight(float /*width*/) { return 0; }

    /// Paints this before the node's other components.
    void SendToBack();

private:
    Widget* _widget = nullptr;
};

/// The base of whatever paints itself on a canvas: override `Draw`. Disabling the component hides only its own picture.
class Graphic : public UiComponent {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    Color _color;
};

} // namespace solvarin
